#pragma once

#include <string>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/base/Singleton.h"

namespace qb {

// The language that the device is set to. The tables LangControl and DeviceLanguage hold these
// numbers, so add new members at the end.
QB_ENUM(SystemLanguage, Unknown = 0, English = 1, Korean = 2, Japanese = 3, Chinese = 4,
        ChineseSimplified = 5, ChineseTraditional = 6, French = 7, German = 8, Spanish = 9,
        Portuguese = 10, Indonesian = 11, Thai = 12, Vietnamese = 13, Italian = 14, Russian = 15,
        Dutch = 16, Turkish = 17, Malay = 18);

// The language of a locale name such as "pt_BR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

// How much of each edge of the screen a notch or a system bar covers, in canvas pixels.
struct ScreenInsets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const ScreenInsets&) const = default;
};

// The machine that the game runs on, and the application as that machine sees it.
class Device : public Singleton<Device> {
 public:
  virtual ~Device() = default;

  // The game's own version, "a.b.c".
  static std::string_view ApplicationVersion();

  virtual SystemLanguage Language() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual bool HasNetwork() const = 0;
  virtual ScreenInsets SafeAreaInsets() const = 0;

  virtual void KeepScreenAwake(bool isAwake) = 0;
  // Hands an http, https or mailto address to the program that the player uses for those, and
  // drops anything else: the system would as readily run a file.
  void OpenUrl(const std::string& url);

  // Ends the application once the current frame is over.
  void RequestQuit() { _isQuitRequested = true; }
  bool IsQuitRequested() const { return _isQuitRequested; }

 private:
  virtual void LaunchUrl(const std::string& url) = 0;

  bool _isQuitRequested = false;
};

}  // namespace qb
