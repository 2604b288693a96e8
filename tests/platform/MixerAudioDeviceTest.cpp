#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "platform/audio/MixerAudioDevice.h"
#include "tools/support/ScratchFolder.h"

namespace qb {
namespace {

// A tenth of a second in the mixer's own format: one level for its first half, then another.
AudioClip TwoLevels(std::int16_t first, std::int16_t second) {
  std::vector<std::int16_t> samples(4410, first);
  samples.resize(8820, second);
  std::string wav(
      "RIFF\x0C\x45\0\0WAVEfmt "
      "\x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0data\xE8\x44\0\0",
      44);
  wav.append(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
  static const ScratchFolder folder;
  const std::string name = std::to_string(first);
  WriteFile(folder / name, wav);
  return {"Audio/" + name, folder / name, 0.1};
}

// SDL's disk driver writes what would have been heard into a file.
struct MixerOnDisk : testing::Test {
  MixerOnDisk() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  }
  ~MixerOnDisk() override { std::filesystem::remove(path); }

  std::vector<std::int16_t> Heard() const {
    const std::string bytes = ReadFile(path).value_or("");
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
  }

  // Waits until the output has stood at a level for longer than the clip lasts.
  bool SettlesAt(std::int16_t level) const {
    constexpr int kRun = 10000;
    for (int tries = 0; tries < 2000; ++tries) {
      const std::vector<std::int16_t> heard = Heard();
      if (heard.size() >= kRun && std::count(heard.end() - kRun, heard.end(), level) == kRun)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  const std::string path =
      std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".raw";
};

TEST_F(MixerOnDisk, MixesLoopsAndObeysEachVoice) {
  MixerAudioDevice device;
  const AudioDevice::Voice low = device.Play(TwoLevels(1000, 1000), 1, true, 0);
  const AudioDevice::Voice high = device.Play(TwoLevels(8000, 8000), 0.5f, true, 0.03);
  ASSERT_TRUE(SettlesAt(5000));
  device.SetVolume(high, 0.25f);
  ASSERT_TRUE(SettlesAt(3000));
  device.SetPaused(low, true);
  ASSERT_TRUE(SettlesAt(2000));
  device.SetPaused(low, false);
  device.Stop(high);
  ASSERT_TRUE(SettlesAt(1000));

  // The next voice takes over the stopped one's channel, but not its orders.
  device.Play(TwoLevels(300, 300), 1, true, 0);
  device.Stop(high);
  EXPECT_TRUE(SettlesAt(1300));
}

TEST_F(MixerOnDisk, PlaysAClipOnceFromWhereItIsTold) {
  MixerAudioDevice device;
  device.Play(TwoLevels(1000, 2000), 1, false, 0.05);
  device.Play(TwoLevels(1, 1), 1, true, 0);
  ASSERT_TRUE(SettlesAt(1));
  const std::vector<std::int16_t> heard = Heard();
  EXPECT_EQ(std::ranges::count_if(heard, [](int sample) { return sample >= 1000; }), 4410);
  EXPECT_EQ(std::ranges::count_if(heard, [](int sample) { return sample >= 2000; }), 4410);
}

TEST(MixerAudioDevice, IsSilentWithoutASoundDevice) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  MixerAudioDevice device;
  EXPECT_EQ(device.Play(TwoLevels(1, 1), 1, false, 0), AudioDevice::kNoVoice);
}

}  // namespace
}  // namespace qb
