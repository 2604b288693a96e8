/*
 * Chains the two steps of a sign-in. Login stores the callback and asks the game services to
 * authenticate; a success trades the server auth code for an account, whose answer ends in the
 * callback. While analytics has not started, the chain stops after the first step and the callback
 * is called at once.
 */
#include "services/SignInService.h"

#include "core/Debug.h"
#include "save/GameManager.h"
#include "services/EventLog.h"
#include "services/ServiceHooks.h"
#include "services/providers/AccountProvider.h"

namespace qb {

void SignInService::Login(std::function<void()> loginCB) {
  _loginCB = std::move(loginCB);
  _provider.Authenticate(WhileAlive(this, [this](bool isSuccess) { OnAuthenticated(isSuccess); }));
}

void SignInService::OnAuthenticated(bool isSuccess) {
  if (!AnalyticsService::IsAnalyticsInit()) return CallLoginCallback();
  if (isSuccess) SetAccountForGameServices();
}

void SignInService::SetAccountForGameServices() {
  const auto onSignedIn = [this](std::optional<std::string> account) {
    // An empty answer keeps the id of an earlier sign-in, and the callback is called either way.
    if (account) user = std::move(account);
    if (user) EventLog::CheckSkipID(*user);
    CallLoginCallback();
  };
  _provider.SignIn(_provider.ServerAuthCode(), WhileAlive(this, onSignedIn));
}

void SignInService::SetAccountForOtherPlatform() {
  if (Debug::isDebugBuild) CallLoginCallback();
}

// A copy is called, since the callback may sign in again.
void SignInService::CallLoginCallback() const {
  if (const std::function<void()> callback = _loginCB) callback();
}

void SignInService::LogOut() {
  user.reset();
  _provider.SignOut();
}

bool SignInService::IsGameServicesLogin() const { return _provider.IsAuthenticated(); }

std::string SignInService::UserId() const {
  if constexpr (Debug::isDebugBuild) return Settings::Instance()->Get("account.debugId", "debug");
  // An id kept from before is not given out once the game services no longer vouch for the player.
  return IsGameServicesLogin() && user ? *user : "-";
}

void SignInService::DeleteID() {
  if (!user) return;
  ServiceHooks::Instance()->ShowSmallLoadingPopup();
  _provider.DeleteAccount(WhileAlive(this, [this](DeletionResult result) { OnDeleted(result); }));
}

void SignInService::OnDeleted(DeletionResult result) {
  if (result == DeletionResult::Deleted) {
    GameManager::DeleteAllPlayerPrefs();
    LogOut();
    ServiceHooks::Instance()->KillApplication();
  }
  // Cancelled and Failed come straight here: the account and the progress stay, and only the popup
  // goes.
  ServiceHooks::Instance()->KillSmallLoadingPopup();
}

}  // namespace qb
