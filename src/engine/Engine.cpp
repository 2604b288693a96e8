/*
 * Builds the engine's systems and drives them frame by frame. Frames and the pause and quit events
 * run inside Transact, which commits the store when the work returns and rolls it back when it
 * throws.
 */
#include "engine/Engine.h"

#include "engine/animation/Animators.h"
#include "engine/assets/AssetLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/MainQueue.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasSystem.h"

namespace qb {

struct Engine::Systems {
  Systems(const Platform& platform, std::uint64_t seed)
      : random(seed), assets(platform.assetsDir), drawing(platform.fonts) {}

  Log log;
  Random random;
  AssetLoader assets;
  Input input;
  Drawing drawing;
  CanvasSystem canvases;
  Physics physics;
  Navigation navigation;
  Tweens tweens;
  Animators animators;
  // Last, so that its components go while the systems are still there.
  Scene scene;
};

Engine::Engine(const Platform& platform, std::uint64_t seed)
    : _platform(platform), _systems(std::make_unique<Systems>(platform, seed)) {}

// Defined here because unique_ptr needs the complete Systems to delete it.
Engine::~Engine() = default;

template <class Work>
void Engine::Transact(Work work) {
  try {
    work();
  } catch (...) {
    Store().Rollback();
    throw;
  }
  Store().Commit();
}

void Engine::Step() {
  Transact([this] { RunFrame(); });
}

// Input, completions, physics, the components and their routines, agents, tweens, animators,
// the end of the frame, and layout.
void Engine::RunFrame() {
  Systems& systems = *_systems;
  systems.scene.BeginFrame();
  systems.input.Step();
  systems.canvases.DeliverInput();

  // Completions run before the scene's update, so components see their effects in the same frame.
  _platform.mainQueue.Drain();
  systems.assets.Step();

  systems.physics.Step();
  systems.scene.Update();
  systems.navigation.Step();
  systems.tweens.Step();
  systems.animators.Step();

  systems.scene.EndFrame();
  systems.canvases.LayOut();
}

void Engine::Draw(Renderer& renderer) {
  // Several steps between two draws lead to a single Pose here.
  _systems->animators.Pose();
  _systems->drawing.Draw(renderer);
}

void Engine::SetPaused(bool isPaused) {
  // A repeated call with the same value raises no event.
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  Transact([&] { onPause.Raise(isPaused); });
  // The flush follows the commit, so it includes what the pause handlers wrote.
  if (isPaused) Store().Flush();
}

void Engine::Quit() {
  SetPaused(true);
  Transact([this] { onQuit.Raise(); });
  // The flush in SetPaused came before onQuit and is skipped if already paused, so the quit
  // handlers' writes need this one.
  Store().Flush();
}

}  // namespace qb
