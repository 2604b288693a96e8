/*
 * Checks music, sound effects, loops and vibration against a fake audio device and a vibrator that
 * record what they are told. The device numbers each voice it starts and keeps it by that number,
 * so the numbers present show whether a call started a sound, left one running or stopped it.
 */
#include <gmock/gmock.h>

#include "core/CoreHooks.h"
#include "core/HapticManager.h"
#include "core/MakerAnimator.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "tests/support/FakeAudioDevice.h"
#include "tests/support/TestEngine.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::Key;

struct Sound : testing::Test, TestEngine {
  Sound() {
    SoundManager::InitLocal();
    sound = SoundManager::Instance();
  }

  // Throws if the last voice started is no longer kept.
  const FakeAudioDevice::Sound& Latest() const { return audio.voices.at(audio.lastVoice); }

  FakeAudioDevice audio;
  SoundManager* sound;
  Node* oven = &Root().AddChild("Oven");
  Node* fryer = &Root().AddChild("Fryer");
};

TEST(ScriptableAsset, IsAbsentUntilItsLoadEndsAndGoesWithTheGame) {
  {
    // Lives in an inner block so that the game is over before the last check.
    TestEngine game;
    game.Root().AddChild("Starter").AddComponent<Component>().StartRoutine(SoundManager::Init());
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    game.Step(2);
    EXPECT_NE(SoundManager::Instance(), nullptr);
  }
  EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST_F(Sound, EveryEffectHasItsOwnClipAndAnUnknownTuneIsNoted) {
  for (const EnumMember& effect : EnumMembers<SFXType>()) {
    sound->PlaySFX(static_cast<SFXType>(effect.value));
    // The value 0 is played too but is not tied to a clip; it must not leave a note either.
    if (effect.value != 0) EXPECT_EQ(Latest().address, "Audio/" + std::string(effect.name));
  }
  for (const char* key : {"BGM_Stage01", "BGM_Stage02", "BGM_Stage03", "Polka"})
    sound->PlayBGM(key, true);
  EXPECT_THAT(Log::Instance()->MissingSoFar(), ElementsAre("clip Polka"));
}

TEST_F(Sound, OverlappingEffectsGetSourcesThatAreUsedAgain) {
  sound->PlaySFX(SFXType::SFX_Cashier_Scan);
  sound->PlaySFX(SFXType::SFX_Cashier_Scan);
  EXPECT_THAT(audio.voices, ElementsAre(Key(1), Key(2)));
  StepSeconds(1);
  sound->PlaySFX(SFXType::SFX_Cashier_Scan);
  // The third play takes over the first source, now idle, which drops voice 1; voice 2 stays with
  // its own source.
  EXPECT_THAT(audio.voices, ElementsAre(Key(2), Key(3)));
}

TEST_F(Sound, ALoopRunsOncePerNode) {
  sound->PlayLoopSFX(SFXType::SFX_Walk, oven);
  StepSeconds(5);
  sound->PlayLoopSFX(SFXType::SFX_Walk, oven);
  sound->PlayLoopSFX(SFXType::SFX_Walk, fryer);
  EXPECT_THAT(audio.voices, ElementsAre(Key(1), Key(2)));
  sound->StopSFX(SFXType::SFX_Walk, fryer);
  EXPECT_THAT(audio.voices, ElementsAre(Key(1)));
}

TEST_F(Sound, AnIdleSourceOfTheSameEffectDoesNotHideTheLoop) {
  // Leaves an idle source with the same clip. A search that stopped at it would miss the oven's
  // loop and start voice 3.
  sound->PlaySFX(SFXType::SFX_Get_Money, fryer);
  sound->PlayLoopSFX(SFXType::SFX_Get_Money, oven);
  fryer->Destroy();
  StepSeconds(2);
  sound->PlayLoopSFX(SFXType::SFX_Get_Money, oven);
  EXPECT_EQ(audio.lastVoice, 2);
  sound->StopSFX(SFXType::SFX_Get_Money, oven);
  EXPECT_FALSE(audio.voices.contains(2));
}

TEST_F(Sound, APopupSilencesOnlyWhatAlreadyPlays) {
  sound->PlayLoopSFX(SFXType::SFX_Walk);
  // Acts on voices that exist now; the click started afterwards gets the normal volume.
  sound->SetSFXVolume(0);
  sound->PlaySFX(SFXType::SFX_UI_Button_Click);
  EXPECT_EQ(audio.voices.at(1).volume, 0);
  EXPECT_EQ(audio.voices.at(2).volume, sound->SFXVolume());
  sound->SetSFXVolume(1);
  EXPECT_EQ(audio.voices.at(1).volume, sound->SFXVolume());
}

TEST_F(Sound, TheSwitchHoldsEverythingBackAndRestartsTheMusic) {
  sound->PlayLoopSFX(SFXType::SFX_Walk);
  sound->SetSoundEnable(false);
  sound->PlaySFX(SFXType::SFX_VIP);
  // Starts nothing, but the tune and its loop flag are remembered and take effect when the switch
  // goes on.
  sound->PlayBGM("BGM_Stage02", true);
  sound->PauseBGM();
  sound->ResumeBGM();
  EXPECT_EQ(audio.lastVoice, 1);
  EXPECT_EQ(Latest().volume, 0);

  sound->SetSoundEnable(true);
  EXPECT_GT(audio.voices.at(1).volume, 0);
  EXPECT_EQ(Latest().address, "Audio/BGM_Stage02");
  EXPECT_TRUE(Latest().loop);
  sound->SetBGMVolume(0.5f);
  EXPECT_EQ(Latest().volume, 0.25f);
}

TEST_F(Sound, PausedMusicKeepsItsPlace) {
  const auto clip = AudioClip::Load("Audio/SFX_Get_Money");
  // The expected 0.99 rests on this length: a time of 7 is held just below the clip's end.
  ASSERT_EQ(clip->length, 1);
  sound->PlayBGM(clip, false);
  sound->PauseBGM();
  EXPECT_TRUE(Latest().isPaused);
  StepSeconds(3);
  sound->ResumeBGM();
  sound->SetBGMTime(7);
  EXPECT_FALSE(Latest().isPaused);
  EXPECT_DOUBLE_EQ(Latest().startSeconds, 0.99);
}

TEST_F(Sound, AMakersAnimationEventsSwitchItsLoop) {
  oven->AddComponent<MakerAnimator>();
  oven->Send("PlayLoopSFX", "SFX_Facility_DonutMaker");
  oven->Send("PlayLoopSFX", "SFX_Facility_DonutMaker");
  // A repeated event leaves voice 1 alone, while another effect replaces it with voice 2.
  oven->Send("PlayLoopSFX", "SFX_Walk");
  EXPECT_THAT(audio.voices, ElementsAre(Key(2)));
  oven->Send("StopSFX");
  EXPECT_THAT(audio.voices, ElementsAre());
}

TEST(Haptics, ThePatternYieldsToAdvertisementsAndToTheSwitch) {
  // Passed to nobody: being alive is enough for the manager to ask it.
  struct AdHooks : CoreHooks {
    bool IsAdPlaying() const override { return isAdPlaying; }
    bool isAdPlaying = true;
  } hooks;
  TestEngine game;
  HapticManager& haptics = game.Root().AddChild("Haptics").AddComponent<HapticManager>();
  haptics.Vibrate_Count();
  EXPECT_FALSE(haptics.IsRepeating());

  hooks.isAdPlaying = false;
  haptics.Vibrate_Count();
  EXPECT_THAT(game.vibrator.pattern, ElementsAre(10, 5, 10));
  EXPECT_TRUE(game.vibrator.isRepeating && haptics.IsRepeating());

  haptics.IOSVibrateCount();
  haptics.SetHapticEnable(false);
  // Ignored while the switch is off, which has also ended the running repetition.
  haptics.Vibrate_Pop();
  game.StepSeconds(1);
  EXPECT_THAT(game.vibrator.pattern, ElementsAre());
  EXPECT_FALSE(haptics.IsRepeating());
}

}  // namespace
}  // namespace qb
