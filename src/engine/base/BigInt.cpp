/*
 * Converts between big integers and text or 32-bit values, without exceptions for bad text or
 * wrap-around for large numbers.
 */
#include "engine/base/BigInt.h"

#include <limits>

namespace qb {

std::optional<BigInt> ParseBigInt(std::string_view text) {
  const bool isNegative = text.starts_with('-');
  if (isNegative || text.starts_with('+')) text.remove_prefix(1);
  // Checked first because GMP throws on malformed text and skips spaces. Only one sign was
  // removed, so "+-5" fails here.
  if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;

  const BigInt magnitude(std::string(text), 10);
  return isNegative ? BigInt(-magnitude) : magnitude;
}

std::int32_t SaturateToInt(const BigInt& value) {
  using Limits = std::numeric_limits<std::int32_t>;
  if (value.fits_sint_p()) return static_cast<std::int32_t>(value.get_si());
  return value > 0 ? Limits::max() : Limits::min();
}

}  // namespace qb
