#pragma once

#include <string>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/base/Singleton.h"

namespace qb {

class NotificationProvider;

// The id of a reminder, and the key of the row of the table LocalNotification with its texts.
QB_ENUM(LocalPushType, None, OfflineDay, OfflineMax, LocalTime9, LocalTime12, LocalTime18,
        LocalTime21);

// Schedules the reminders that call an absent player back.
class LocalPush : public Singleton<LocalPush> {
 public:
  static constexpr std::string_view ChannelId_high = "high_id";
  static constexpr std::string_view ChannelId_default = "default_id";

  explicit LocalPush(NotificationProvider& provider) : _provider(provider) {}

  // Registers the two channels.
  static void Init();
  // Type 0 is the default channel and any other the high one. The texts are already translated.
  static void SendNotification(int type, LocalPushType key, const std::string& title,
                               const std::string& text, int addSecond,
                               const std::string& intentData = {});
  static void RemoveAllNotification();

 private:
  NotificationProvider& _provider;
};

}  // namespace qb
