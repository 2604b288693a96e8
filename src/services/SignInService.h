#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

namespace qb {

class AccountProvider;
enum class DeletionResult;

// Signs the player in and holds the account under whose id the cloud save is kept.
class SignInService : public Singleton<SignInService>, public Tracked {
 public:
  explicit SignInService(AccountProvider& provider) : _provider(provider) {}

  // Begins the sign-in at start-up; nobody waits for it.
  void InitSignIn() { Login({}); }
  // The callback replaces that of a running sign-in. It is not called when the game services
  // refuse the player.
  void Login(std::function<void()> loginCB);
  void LogOut();

  bool IsGameServicesLogin() const;
  bool IsAccountLogin() const { return user.has_value(); }
  // "-" when nobody is signed in.
  std::string UserId() const;

  // Deletes the account and, once that has succeeded, wipes the progress and ends the game.
  void DeleteID();

  void SetAccountForGameServices();
  void SetAccountForOtherPlatform();

 private:
  void OnAuthenticated(bool isSuccess);
  void OnDeleted(DeletionResult result);
  void CallLoginCallback() const;

  AccountProvider& _provider;
  std::optional<std::string> user;
  std::function<void()> _loginCB;
};

}  // namespace qb
