/*
 * Turns locale names into languages by a table searched from the top, and passes web and mail
 * addresses on to the platform's LaunchUrl.
 */
#include "engine/platform/Device.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace qb {
namespace {

// A name with a region stands before the one without.
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"zh_CN", SystemLanguage::ChineseSimplified},
    {"zh_SG", SystemLanguage::ChineseSimplified},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh_MO", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::Chinese},
    {"de", SystemLanguage::German},
    {"en", SystemLanguage::English},
    {"es", SystemLanguage::Spanish},
    {"fr", SystemLanguage::French},
    {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"ms", SystemLanguage::Malay},
    {"nl", SystemLanguage::Dutch},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},
    {"vi", SystemLanguage::Vietnamese},
    {"C", SystemLanguage::English},
    {"POSIX", SystemLanguage::English},
};

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // "pt_BR.UTF-8" gives "pt_BR" here and "pt" below; a name without a dot or an at sign stays
  // whole.
  const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view alone = withRegion.substr(0, withRegion.find('_'));
  for (const auto& [name, language] : kLocales) {
    // Either form may match, so "zh_TW" must meet its own row before that of "zh". "pt_BR" has no
    // row and is found as "pt".
    if (name == withRegion || name == alone) return language;
  }
  return SystemLanguage::Unknown;
}

void Device::OpenUrl(const std::string& url) {
  const std::string address = ToLower(url);
  for (const std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (address.starts_with(scheme)) return LaunchUrl(url);
  }
  // An empty address is dropped without a word.
  if (!url.empty()) Log::Warning("an address that is not for the web or for mail was not opened");
}

std::string_view Device::ApplicationVersion() { return QUILLBOX_VERSION; }

}  // namespace qb
