/*
 * Stores reminders and channel importances by id, and hands out the reminders whose time has come.
 */
#include "platform/providers/LocalNotifications.h"

namespace qb {

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  _channels[channel.id] = channel.importance;
}

void LocalNotifications::Schedule(const Notification& notification) {
  // A reminder with an id already in use replaces the earlier one.
  _pending[notification.id] = notification;
}

std::vector<Notification> LocalNotifications::TakeDue(std::int64_t nowTicks) {
  std::vector<Notification> due;
  for (const auto& [id, notification] : _pending) {
    if (notification.fireTicks <= nowTicks) due.push_back(notification);
  }
  // Erased in a second pass, because erasing inside the loop above would invalidate its iterator.
  for (const Notification& notification : due) _pending.erase(notification.id);
  return due;
}

NotificationImportance LocalNotifications::ImportanceOf(const Notification& notification) const {
  const auto channel = _channels.find(notification.channelId);
  // A channel that was not registered has the default importance.
  return channel != _channels.end() ? channel->second : NotificationImportance::Default;
}

}  // namespace qb
