#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qb {

enum class DeletionResult { Deleted, Cancelled, Failed };

// The player's identity, in two steps: the device's game services vouch for the player with a
// code, and the account service turns that code into an account.
class AccountProvider {
 public:
  virtual ~AccountProvider() = default;

  virtual void Authenticate(std::function<void(bool isSuccess)> onDone) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string ServerAuthCode() const = 0;

  // Answers with the account's user id, or with nothing.
  virtual void SignIn(const std::string& serverAuthCode,
                      std::function<void(std::optional<std::string>)> onDone) = 0;
  // Out of both services.
  virtual void SignOut() = 0;
  virtual void DeleteAccount(std::function<void(DeletionResult)> onDone) = 0;
};

}  // namespace qb
