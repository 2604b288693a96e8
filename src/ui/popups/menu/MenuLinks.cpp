/*
 * Builds the addresses behind the menu's links from the settings. The two pages depend on the
 * player's language at the moment of the call, so a result should not be kept across a language
 * change.
 */
#include "ui/popups/menu/MenuLinks.h"

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "save/UserData.h"

namespace qb {
namespace {

// For the page "terms" the key is url.terms.ko or url.terms.en.
std::string PageInPlayersLanguage(std::string_view page) {
  const bool isKorean = UserData::Instance()->userSettingData.UserLanguage() == Language::Ko;
  return Settings::Instance()->Get(fmt::format("url.{}.{}", page, isKorean ? "ko" : "en"));
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.~").find(c) != std::string_view::npos;
}

}  // namespace

std::string MenuLinks::SupportMail() {
  const std::string address = Settings::Instance()->Get("support.mail");
  // Without an address the whole link is empty, rather than a mail to nobody.
  if (address.empty()) return {};

  const Device& device = *Device::Instance();
  const std::string body = fmt::format(
      "이 곳에 내용을 작성해주세요.\n\n\n\n_______\n\n\n"
      "Device Model : {}\nDevice OS : {}\nUID : {}\nGame Version : {}\n\n\n_______",
      device.Model(), device.OperatingSystem(), UserData::GetUserInstanceID(),
      Device::ApplicationVersion());
  return fmt::format("mailto:{}?subject={}&body={}", address, EscapeURL("퀼박스 / 고객 문의"),
                     EscapeURL(body));
}

std::string MenuLinks::TermsOfService() { return PageInPlayersLanguage("terms"); }

std::string MenuLinks::PrivacyPolicy() { return PageInPlayersLanguage("privacy"); }

std::string MenuLinks::EscapeURL(std::string_view url) {
  std::string escaped;
  for (const char c : url) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Works byte by byte, so a Korean letter in UTF-8 becomes three escapes, and a space becomes
      // %20. The cast keeps bytes above 127 from being printed as negative numbers.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace qb
