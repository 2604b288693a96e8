#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/FinishPicture.h"
#include "engine/render/Drawing.h"
#include "platform/Options.h"
#include "tests/support/TestEngine.h"

namespace qb {
namespace {

constexpr int kCrowd = 30;
constexpr Vec2 kShopMiddle{0, 5};

// Only the looks of a template: the game's own components are left out.
Node& AddScenery(std::string_view address) {
  return *Instantiate(address, TestEngine::Root(), {.onUnknownComponent = [](const Element&) {}});
}

void ShowEverything(Node& node) {
  node.SetActive(true);
  for (const auto& child : node.Children()) ShowEverything(*child);
}

// One picture of a crowded shop with every part of it showing. It should take less than 16 ms; the
// CPU column adds up all the threads that stand in for a GPU.
void StagePicture(benchmark::State& state) {
  OffscreenRenderer renderer;
  TestEngine game(nullptr, 1, Options::DefaultAssetsDir());
  game.Make(R"(<Node><Camera size="8.5"/></Node>)").SetPosition(kShopMiddle);
  ShowEverything(AddScenery(fmt::format("Stages/Stage{:02}", state.range(0))));
  for (int i = 0; i < kCrowd; ++i) {
    AddScenery("Templates/Cats/Cat_Staff")
        .SetPosition(kShopMiddle + Vec2(i * 5 % 9 - 4, i % 11 - 5));
  }
  game.StepSeconds(1);
  Drawing::Instance()->resolutionFactor = state.range(1) ? 0.5f : 1;
  game.engine.Draw(renderer);

  for ([[maybe_unused]] auto iteration : state) {
    game.engine.Draw(renderer);
    FinishPicture(renderer);
  }
}
BENCHMARK(StagePicture)
    ->ArgNames({"stage", "lowSpec"})
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
