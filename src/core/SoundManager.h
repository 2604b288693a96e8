#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/SFXType.h"
#include "core/ScriptableBase.h"
#include "engine/audio/AudioSource.h"

namespace qb {

// Plays the music and the sound effects, by the player's sound switch. Effects have no position:
// the node that one is played for only tells two loops of the same effect apart.
class SoundManager : public ScriptableBase<SoundManager> {
 public:
  static constexpr std::string_view kAssetName = "SoundManager";

  void ReadFields(Fields& fields) override;
  void Awake() override;

  void PlaySFX(SFXType key, Node* tr = nullptr);
  // Nothing when that effect already plays for that node, or for no node in particular.
  void PlayLoopSFX(SFXType key, Node* tr = nullptr);
  void StopSFX(SFXType key, Node* tr = nullptr);
  void PauseAllSFX();
  void ResumeAllSFX();
  // Scales the effects that are playing now; later ones start at the full SFXVolume.
  void SetSFXVolume(float value);

  // With the music switched off it only chooses the tune.
  void PlayBGM(std::string_view key, bool loop);
  // Plays whatever the switch says.
  void PlayBGM(std::shared_ptr<const AudioClip> clip, bool loop);
  // The tune that was chosen last, or null.
  const AudioClip* BGMClip() const { return _bgmSource.Clip(); }
  void PauseBGM() { _bgmSource.Pause(); }
  void ResumeBGM() { _bgmSource.UnPause(); }
  void StopBGM() { _bgmSource.Stop(); }
  void SetBGMTime(float seconds);
  // The music plays at the square of the value, which makes a slider feel even.
  void SetBGMVolume(float value);

  // Switching the music on starts it from the beginning.
  void SetBGMEnable(bool value);
  void SetSFXEnable(bool value);
  void SetSoundEnable(bool value);

  bool IsSoundOn() const { return _isSoundOn; }
  bool IsBGMOn() const { return _isBGMOn; }
  float BGMVolume() const { return _bgmVolume; }
  float SFXVolume() const { return _sfxVolume; }

  // Goes back to the default volumes.
  void LoadPreferences();
  // Lets go of every source, and so of its sound.
  void Reset();

 private:
  struct CachedSource {
    SFXType SoundKey = SFXType::None;
    Ref<Node> Tr;
    AudioSource Audio;
  };

  void StartSFX(SFXType key, Node* tr, bool loop);
  CachedSource& IdleSource();
  CachedSource* FindPlaying(SFXType key, const Node* tr);

  float _defaultBGMVolume = 1;
  float _defaultSFXVolume = 1;
  // Music is large and is read when it is played; effects are kept.
  std::map<std::string, std::string, std::less<>> _bgmSoundData;
  std::map<SFXType, std::shared_ptr<const AudioClip>> _sfxSoundData;

  bool _isSoundOn = true;
  bool _isBGMOn = true;
  float _bgmVolume = 1;
  float _sfxVolume = 1;
  AudioSource _bgmSource;
  // Grows to the largest number of effects that have overlapped.
  std::deque<CachedSource> cachedSources;
};

}  // namespace qb
