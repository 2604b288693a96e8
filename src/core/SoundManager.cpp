/*
 * Plays music through one source and effects through a pool of sources that are used again.
 * ReadFields fills the two tables before Awake applies the default volumes. Effects start in
 * StartSFX, which labels a source from IdleSource with its key and node; FindPlaying uses those
 * labels to find it again for looping and stopping. Music and effects have separate switches,
 * which SetSoundEnable sets together.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"

namespace qb {
namespace {

// The key and the clip's address of one entry of the asset.
template <class Key>
std::pair<Key, std::string> ReadSoundEntry(Fields& fields) {
  std::pair<Key, std::string> entry;
  fields.Require("soundKey", entry.first);
  fields.Require("audioData", entry.second);
  return entry;
}

}  // namespace

void SoundManager::ReadFields(Fields& fields) {
  fields.Read("defaultBGMVolume", _defaultBGMVolume);
  fields.Read("defaultSFXVolume", _defaultSFXVolume);
  fields.ForEach("BGMData",
                 [&](Fields& entry) { _bgmSoundData.insert(ReadSoundEntry<std::string>(entry)); });
  // In both tables the first entry of a repeated key stays and later ones are dropped.
  fields.ForEach("SFXData", [&](Fields& entry) {
    const auto [key, address] = ReadSoundEntry<SFXType>(entry);
    _sfxSoundData.emplace(key, AudioClip::Load(address));
  });
}

void SoundManager::Awake() {
  ScriptableBase::Awake();
  LoadPreferences();
}

void SoundManager::LoadPreferences() {
  SetBGMVolume(_defaultBGMVolume);
  _sfxVolume = _defaultSFXVolume;
}

void SoundManager::Reset() {
  cachedSources.clear();
  _bgmSource.SetClip(nullptr, false);
}

void SoundManager::PlaySFX(SFXType key, Node* tr) { StartSFX(key, tr, false); }

void SoundManager::PlayLoopSFX(SFXType key, Node* tr) {
  if (!FindPlaying(key, tr)) StartSFX(key, tr, true);
}

void SoundManager::StopSFX(SFXType key, Node* tr) {
  // Stops only the first match; if the effect overlaps itself, the other sources play on.
  if (CachedSource* source = FindPlaying(key, tr)) source->Audio.Stop();
}

void SoundManager::StartSFX(SFXType key, Node* tr, bool loop) {
  // An effect asked for while the switch is off is dropped, not started muted, so a loop must be
  // requested again after switching on.
  if (!_isSoundOn || key == SFXType::None) return;
  const auto entry = _sfxSoundData.find(key);
  if (entry == _sfxSoundData.end()) return Log::Missing("clip", EnumName(key));

  CachedSource& source = IdleSource();
  source.SoundKey = key;
  source.Tr = tr;
  source.Audio.SetClip(entry->second, loop);
  source.Audio.SetVolume(_sfxVolume);
  source.Audio.Play();
}

SoundManager::CachedSource& SoundManager::IdleSource() {
  for (CachedSource& source : cachedSources) {
    if (!source.Audio.IsUnderWay()) return source;
  }
  // Growing a deque at its end leaves references to its elements valid, so the returned one can be
  // filled in directly.
  return cachedSources.emplace_back();
}

SoundManager::CachedSource* SoundManager::FindPlaying(SFXType key, const Node* tr) {
  for (CachedSource& source : cachedSources) {
    // A source started without a node matches any node, but one started for a node is not found by
    // a null tr.
    const bool isForNode = !source.Tr || source.Tr == tr;
    if (source.SoundKey == key && isForNode && source.Audio.IsUnderWay()) return &source;
  }
  return nullptr;
}

void SoundManager::PauseAllSFX() {
  for (CachedSource& source : cachedSources) source.Audio.Pause();
}

void SoundManager::ResumeAllSFX() {
  for (CachedSource& source : cachedSources) source.Audio.UnPause();
}

void SoundManager::SetSFXVolume(float value) {
  // _sfxVolume itself stays as it is, so calls do not add up: 0.5 twice still gives half of it,
  // not a quarter.
  for (CachedSource& source : cachedSources) source.Audio.SetVolume(_sfxVolume * value);
}

void SoundManager::PlayBGM(std::string_view key, bool loop) {
  const auto entry = _bgmSoundData.find(key);
  const bool isKnown = entry != _bgmSoundData.end();
  if (!isKnown) Log::Missing("clip", key);
  // An unknown key replaces the previous tune with null instead of leaving it in place.
  _bgmSource.SetClip(isKnown ? AudioClip::Load(entry->second) : nullptr, loop);
  if (_isBGMOn) _bgmSource.Play();
}

void SoundManager::PlayBGM(std::shared_ptr<const AudioClip> clip, bool loop) {
  _bgmSource.SetClip(std::move(clip), loop);
  _bgmSource.Play();
}

void SoundManager::SetBGMTime(float seconds) {
  const AudioClip* clip = _bgmSource.Clip();
  // With a clip of 60 seconds, 75 becomes 59.99, just before the end; a negative time becomes 0.
  if (clip)
    _bgmSource.SetTime(std::max(0.0, seconds > clip->length ? clip->length - 0.01 : seconds));
}

void SoundManager::SetBGMVolume(float value) {
  _bgmVolume = value;
  // A value of 0.5 plays at 0.25, while BGMVolume still answers 0.5.
  _bgmSource.SetVolume(value * value);
}

void SoundManager::SetBGMEnable(bool value) {
  _isBGMOn = value;
  // Stopping comes first even when switching on, so a repeated call with true also restarts the
  // tune.
  _bgmSource.Stop();
  _bgmSource.SetMute(!value);
  if (value) _bgmSource.Play();
}

void SoundManager::SetSFXEnable(bool value) {
  _isSoundOn = value;
  for (CachedSource& source : cachedSources) source.Audio.SetMute(!value);
}

void SoundManager::SetSoundEnable(bool value) {
  SetBGMEnable(value);
  SetSFXEnable(value);
}

}  // namespace qb
