#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qb {

// Appends the low bytes of a number, the least first.
inline void AppendLittleEndian(std::string& bytes, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// The number that up to four bytes hold, the least first.
inline std::uint32_t FromLittleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    value = value << 8 | static_cast<unsigned char>(*byte);
  }
  return value;
}

}  // namespace qb
