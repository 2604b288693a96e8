/*
 * Turns a type of reminder and a delay in seconds into a local notification, with its words looked
 * up in the notification table.
 */
#include "stage/Reminders.h"

#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/TimeHelper.h"
#include "services/LocalPush.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

void SendLocalPushList(LocalPushType type, int pushTime) {
  const Table_LocalNotification_Data& row =
      TableManager::LocalNotification().Find(static_cast<int>(type));
  // A row whose Index is not positive has no text to send, so that reminder is left out.
  if (pushTime <= 0 || row.Index <= 0) return;
  LocalPush::SendNotification(0, type, GameUtil::GetDes(row.Title), GameUtil::GetDes(row.Content),
                              pushTime);
}

void SetLocalTimePush(int hour, LocalPushType type) {
  const DateTime now = TimeHelper::GetCurrentDateTime();
  DateTime target = now.Date().AddSeconds(hour * 3600);
  // An hour that has passed today moves to tomorrow: at 13:00, the reminder for 12 is due in 23
  // hours, or 82800 seconds.
  if (now > target) target = target.AddDays(1);
  SendLocalPushList(type, static_cast<int>(target.SecondsSince(now)));
}

}  // namespace

void SetLocalPush() {
  SendLocalPushList(LocalPushType::OfflineDay, GameConfig::DailySeconds);
  SetLocalTimePush(9, LocalPushType::LocalTime9);
  SetLocalTimePush(12, LocalPushType::LocalTime12);
  SetLocalTimePush(18, LocalPushType::LocalTime18);
  SetLocalTimePush(21, LocalPushType::LocalTime21);
}

}  // namespace qb
