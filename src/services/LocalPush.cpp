/*
 * Turns reminder requests into notifications of the provider. Init registers the two channels
 * whose ids SendNotification names, so it belongs before the first reminder. The reminder's key
 * doubles as the notification id: sending the same key again replaces the pending one, while
 * different keys wait side by side.
 */
#include "services/LocalPush.h"

#include "core/TimeHelper.h"
#include "services/providers/NotificationProvider.h"

namespace qb {

void LocalPush::Init() {
  const std::string description = "Generic notifications";
  NotificationProvider& provider = Instance()->_provider;
  provider.RegisterChannel(
      {std::string(ChannelId_high), "High Channel", NotificationImportance::High, description});
  provider.RegisterChannel({std::string(ChannelId_default), "Default Channel",
                            NotificationImportance::Default, description});
}

void LocalPush::SendNotification(int type, LocalPushType key, const std::string& title,
                                 const std::string& text, int addSecond,
                                 const std::string& intentData) {
  // The delay counts from the moment of this call, so an addSecond of 3600 sets the reminder for
  // an hour from now.
  Instance()->_provider.Schedule({
      .id = static_cast<int>(key),
      .channelId = std::string(type != 0 ? ChannelId_high : ChannelId_default),
      .title = title,
      .text = text,
      .fireTicks = TimeHelper::GetCurrentDateTime().AddSeconds(addSecond).Ticks(),
      .smallIcon = "icon_small",
      .largeIcon = "icon_big",
      .intentData = intentData,
  });
}

void LocalPush::RemoveAllNotification() { Instance()->_provider.CancelAll(); }

}  // namespace qb
