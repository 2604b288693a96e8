#pragma once

#include <string>
#include <vector>

#include "engine/platform/Device.h"

namespace qb {

// This Linux machine as far as it can be told without a desktop: addresses are noted, not opened.
class SystemDevice : public Device {
 public:
  explicit SystemDevice(SystemLanguage language) : _language(language) {}

  // From LC_ALL, LC_MESSAGES or LANG, the first that is set.
  static SystemLanguage LanguageOfEnvironment();

  SystemLanguage Language() const override { return _language; }
  std::string Model() const override;
  std::string OperatingSystem() const override;
  // The local providers need no network, so only the setting "network" can take it away.
  bool HasNetwork() const override;
  ScreenInsets SafeAreaInsets() const override { return {}; }

  void KeepScreenAwake(bool) override {}
  void LaunchUrl(const std::string& url) override { _openedUrls.push_back(url); }
  const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

 private:
  SystemLanguage _language;
  std::vector<std::string> _openedUrls;
};

}  // namespace qb
