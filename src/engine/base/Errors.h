#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qb {

// Something that the game cannot go on after. main() prints the message and exits non-zero, and
// what the unfinished frame wrote is not saved.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A mistake in a file under content/, reported as "file:line: cause".
class ContentError : public FatalError {
 public:
  ContentError(std::string_view file, int line, std::string_view cause)
      : FatalError(std::string(file) + ":" + std::to_string(line) + ": " + std::string(cause)) {}
};

}  // namespace qb
