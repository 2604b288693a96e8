#pragma once

#include <cstdint>
#include <memory>

#include "engine/Engine.h"

namespace qb {

struct Providers;

// One whole game on a platform. It owns everything that has an Instance(), so destroying it and
// making another is a restart of the application. The start-up chain begins with the first frame.
class Game {
 public:
  // Throws FatalError when the main scene cannot be built.
  Game(const Platform& platform, const Providers& providers, std::uint64_t seed);
  ~Game();

  Engine& GetEngine() { return _engine; }

 private:
  struct Parts;

  Engine _engine;
  std::unique_ptr<Parts> _parts;
};

}  // namespace qb
