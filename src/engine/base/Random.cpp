/*
 * Draws from one seeded generator that the living instance holds, so results depend on the order
 * of calls: an extra draw anywhere shifts the later ones.
 */
#include "engine/base/Random.h"

#include <uuid/uuid.h>

#include <array>
#include <cmath>
#include <random>

namespace qb {

struct Random::Generator {
  std::mt19937_64 next;
};

Random::Random(std::uint64_t seed)
    : _generator(std::make_unique<Generator>(std::mt19937_64(seed))) {}

Random::~Random() = default;

int Random::Range(int min, int max) {
  // Returns without a draw, so an empty range does not advance the generator.
  if (max <= min) return min;
  return std::uniform_int_distribution(min, max - 1)(Instance()->_generator->next);
}

float Random::Range(float min, float max) {
  // A float holds every integer up to 2^24 exactly, so the quotient runs evenly from 0 to 1.
  constexpr int kSteps = 1 << 24;
  return std::lerp(min, max, static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

std::string Random::NewGuid() {
  uuid_t bytes;
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(Range(0, 256));
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // variant

  std::array<char, UUID_STR_LEN> text{};
  uuid_unparse_lower(bytes, text.data());
  return text.data();
}

}  // namespace qb
