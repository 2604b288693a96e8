/*
 * Provides the bookkeeping for a derived class, which fetches the due reminders and their
 * importance through the protected methods and does the showing.
 */
#pragma once

#include <map>
#include <vector>

#include "services/providers/NotificationProvider.h"

namespace qb {

// Keeps the scheduled reminders until they are due.
class LocalNotifications : public NotificationProvider {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelAll() override { _pending.clear(); }

  // By id.
  const std::map<int, Notification>& Pending() const { return _pending; }

 protected:
  // Removes what it returns, so a reminder comes out once. A fire time equal to `nowTicks` is due,
  // and the order is by id, not by time.
  std::vector<Notification> TakeDue(std::int64_t nowTicks);
  NotificationImportance ImportanceOf(const Notification& notification) const;

 private:
  std::map<std::string, NotificationImportance> _channels;
  std::map<int, Notification> _pending;
};

}  // namespace qb
