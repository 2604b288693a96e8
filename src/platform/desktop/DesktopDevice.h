#pragma once

#include "platform/SystemDevice.h"

namespace qb {

// The machine with a desktop on it: a screen saver to hold off and a browser to open.
class DesktopDevice : public SystemDevice {
 public:
  DesktopDevice() : SystemDevice(LanguageOfEnvironment()) {}

  void KeepScreenAwake(bool isAwake) override;
  void LaunchUrl(const std::string& url) override;
};

}  // namespace qb
