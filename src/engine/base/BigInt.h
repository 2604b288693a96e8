#pragma once

#include <fmt/format.h>
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace qb {

// Money and costs. Arithmetic on it builds lazy expressions, so never hold a result in `auto`.
using BigInt = mpz_class;

// Reads an optional sign and decimal digits, and nothing else.
std::optional<BigInt> ParseBigInt(std::string_view text);

// The nearest value that a 32-bit integer can hold.
std::int32_t SaturateToInt(const BigInt& value);

}  // namespace qb

template <>
struct fmt::formatter<qb::BigInt> : fmt::formatter<std::string> {
  auto format(const qb::BigInt& value, format_context& context) const {
    return fmt::formatter<std::string>::format(value.get_str(), context);
  }
};
