/*
 * Compiles a folder of tables into another folder; exits with 1 on an exception and 2 on wrong
 * arguments.
 */
#include <fmt/core.h>

#include <exception>

#include "tools/table-compiler/TableCompiler.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: table-compiler SOURCE_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    qb::CompileTables(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
