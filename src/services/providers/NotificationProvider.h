#pragma once

#include <cstdint>
#include <string>

namespace qb {

enum class NotificationImportance { Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance{};
  std::string description;
};

struct Notification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  // Local time.
  std::int64_t fireTicks = 0;
  std::string smallIcon;
  std::string largeIcon;
  std::string intentData;
};

// Reminders that the device shows while the game is in the background.
class NotificationProvider {
 public:
  virtual ~NotificationProvider() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Replaces a pending notification of the same id.
  virtual void Schedule(const Notification& notification) = 0;
  // The pending ones and those on screen.
  virtual void CancelAll() = 0;
};

}  // namespace qb
