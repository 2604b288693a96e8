#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "engine/platform/Platform.h"

namespace qb {

class Renderer;

// Owns the engine's systems, each of which is reached through its own Instance(), and runs them in
// a fixed order. The same seed and the same input give the same frames.
class Engine : public Singleton<Engine> {
 public:
  Engine(const Platform& platform, std::uint64_t seed);
  ~Engine();

  KeyValueStore& Store() const { return _platform.store; }

  // Runs one frame of kFrameTime seconds, and stores what it wrote in one transaction. A frame that
  // throws stores nothing.
  void Step();
  // Draws the scene as it stands; the caller presents the picture. The renderer is the same one
  // every time, and outlives the engine.
  void Draw(Renderer& renderer);

  // The application goes to the background, where no frames run, or comes back.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return _isPaused; }
  // The application ends: it pauses first, and then everything is made durable.
  void Quit();

  Event<bool> onPause;
  Event<> onQuit;

 private:
  struct Systems;

  void RunFrame();
  template <class Work>
  void Transact(Work work);

  Platform _platform;
  std::unique_ptr<Systems> _systems;
  bool _isPaused = false;
};

}  // namespace qb
