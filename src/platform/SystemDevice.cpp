/*
 * Describes the machine from its environment, the kernel and the settings, with a fallback where
 * nothing is found.
 */
#include "platform/SystemDevice.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/platform/Settings.h"

namespace qb {

SystemLanguage SystemDevice::LanguageOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // LC_ALL outranks the others, as in POSIX, and an empty variable counts as unset.
    if (const char* locale = std::getenv(variable); locale && *locale) {
      return LanguageOfLocale(locale);
    }
  }
  return SystemLanguage::English;
}

std::string SystemDevice::Model() const {
  // The kernel ends the name with a newline, hence the trimming; a missing or blank name gives
  // "PC".
  const std::string name = ReadFile("/sys/class/dmi/id/product_name").value_or("");
  return Trim(name).empty() ? "PC" : std::string(Trim(name));
}

std::string SystemDevice::OperatingSystem() const {
  utsname system{};
  uname(&system);
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

bool SystemDevice::HasNetwork() const { return Settings::Instance()->Get("network") != "off"; }

}  // namespace qb
