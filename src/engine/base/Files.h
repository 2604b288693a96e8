#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces a file, making its folder if need be. Throws FatalError when that fails.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace qb
