#pragma once

#include <string>

#include "services/providers/AccountProvider.h"

namespace qb {

class MainQueue;

// An account that is nothing but a random 128-bit id in the file "account" of the data folder,
// read at every sign-in. Whoever knows the id can read and replace its cloud save, so only the
// file's owner may read it, and a copy of the file carries the account to another data folder.
// The setting "account.id", where set, takes the file's place.
class LocalAccount : public AccountProvider {
 public:
  LocalAccount(MainQueue& queue, const std::string& dataDir)
      : _queue(queue), _path(dataDir + "/account") {}

  void Authenticate(std::function<void(bool)> onDone) override;
  bool IsAuthenticated() const override { return !_id.empty(); }
  std::string ServerAuthCode() const override { return _id; }

  void SignIn(const std::string& serverAuthCode,
              std::function<void(std::optional<std::string>)> onDone) override;
  void SignOut() override { _id.clear(); }
  // The setting "account.deletion" can make it "cancel" or "fail".
  void DeleteAccount(std::function<void(DeletionResult)> onDone) override;

 private:
  // Empty when there is none and none can be stored.
  std::string FindOrCreateId() const;
  DeletionResult Delete() const;

  MainQueue& _queue;
  std::string _path;
  std::string _id;
};

}  // namespace qb
