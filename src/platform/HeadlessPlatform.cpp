#include "platform/HeadlessPlatform.h"

#include "engine/Engine.h"
#include "engine/scene/Routine.h"
#include "platform/graphics/OffscreenRenderer.h"

namespace qb {
namespace {

// The real seconds for which frames hold still for a server. After that game time runs on, and a
// silent server meets its time limit without anybody waiting for it.
constexpr double kServerPatience = 2;

}  // namespace

HeadlessPlatform::HeadlessPlatform(const Options& options, std::int64_t launchTicks,
                                   SystemLanguage language)
    : clock(launchTicks), device(language), _local(options) {}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::Step(Engine& engine) {
  clock.Advance(1.0 / kFramesPerSecond);
  if (engine.IsPaused()) return;
  _local.Http().WaitForAnswers(kServerPatience);
  engine.Step();
}

Bitmap HeadlessPlatform::Photograph(Engine& engine) {
  if (!_renderer) _renderer = std::make_unique<OffscreenRenderer>();
  engine.Draw(*_renderer);
  return _renderer->ReadPixels();
}

}  // namespace qb
