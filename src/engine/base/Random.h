#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Singleton.h"

namespace qb {

// The one source of chance for the game's rules: the same seed gives the same game.
class Random : public Singleton<Random> {
 public:
  explicit Random(std::uint64_t seed);
  ~Random();

  // From min up to but not including max; min when that leaves nothing.
  static int Range(int min, int max);
  // From min to max, both included.
  static float Range(float min, float max);
  // A version 4 identifier in its usual 36 characters.
  static std::string NewGuid();

 private:
  struct Generator;
  std::unique_ptr<Generator> _generator;
};

}  // namespace qb
