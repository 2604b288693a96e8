#pragma once

#include <string>
#include <string_view>

namespace qb {

// Where the menu's links lead. Each is empty while its address is not among the settings.
struct MenuLinks {
  // A mail to the support, with what it needs to know about the device and the player. The player
  // is named by the short id of this installation, never by the account's id, which would open
  // the cloud save to whoever reads the mail.
  static std::string SupportMail();
  // The Korean page for a player who reads Korean, else the English one.
  static std::string TermsOfService();
  static std::string PrivacyPolicy();

  // Percent escapes for everything but unreserved characters, spaces included.
  static std::string EscapeURL(std::string_view url);
};

}  // namespace qb
