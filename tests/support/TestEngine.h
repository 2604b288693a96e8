#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainQueue.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Vibrator.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemoryStore.h"
#include "tests/support/FakeFonts.h"

namespace qb {

// 2026-03-02 10:00, a Monday.
inline constexpr std::int64_t kTestTicks = kUnixEpochTicks + 1'772'445'600 * kTicksPerSecond;

struct FakeDevice : Device {
  SystemLanguage Language() const override { return language; }
  std::string Model() const override { return "Test Phone"; }
  std::string OperatingSystem() const override { return "Test OS"; }
  bool HasNetwork() const override { return hasNetwork; }
  ScreenInsets SafeAreaInsets() const override { return insets; }
  void KeepScreenAwake(bool) override {}
  void LaunchUrl(const std::string& url) override { openedUrls.push_back(url); }

  SystemLanguage language = SystemLanguage::English;
  bool hasNetwork = true;
  ScreenInsets insets;
  std::vector<std::string> openedUrls;
};

struct FakeVibrator : Vibrator {
  void Play(const std::vector<int>& newPattern, bool repeats) override {
    pattern = newPattern;
    isRepeating = repeats;
  }

  std::vector<int> pattern;
  bool isRepeating = false;
};

// The whole engine on a platform that is all in memory, moving only when told to. Declare one, or
// derive a fixture from it. Built content is read from assets/.
class TestEngine {
 public:
  // Real fonts, if given, take the place of the fake ones.
  explicit TestEngine(Fonts* fonts = nullptr, std::uint64_t seed = 1,
                      std::string assetsDir = "assets")
      : engine({std::move(assetsDir), clock, device, vibrator, settings, mainQueue, store,
                fonts ? *fonts : fakeFonts},
               seed) {}

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(1.0 / kFramesPerSecond);
      engine.Step();
    }
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameTime))); }

  static Node& Root() { return Scene::Instance()->Root(); }

  // Puts into the scene what the text of a template describes.
  Node& Make(std::string xml) {
    const std::string address = "Templates/Test" + std::to_string(++_madeCount);
    AssetLoader::Instance()->Provide(address + ".xml", std::move(xml));
    return *Instantiate(address, Root());
  }

  ManualClock clock{kTestTicks};
  FakeDevice device;
  FakeVibrator vibrator;
  Settings settings;
  MainQueue mainQueue;
  MemoryStore store;
  FakeFonts fakeFonts;
  Engine engine;

 private:
  int _madeCount = 0;
};

}  // namespace qb
