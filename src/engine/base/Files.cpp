/*
 * Reads and writes whole files as raw bytes, without newline translation.
 */
#include "engine/base/Files.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Errors.h"

namespace qb {

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A missing file ends here without an exception.
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // Reading fewer bytes than the size sets the fail state, so a partial file is not returned. An
  // empty file gives an empty string, not nothing.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code ignored;  // the write below fails too, and says so
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Writes are buffered, so a failure may show only at the flush; the destructor would hide it.
  if (!file.flush()) throw FatalError("cannot write " + path);
}

}  // namespace qb
