/*
 * Shows due reminders through libnotify and keeps those that were shown, so that CancelAll can
 * close them. Each pointer in _shown owns one reference, released by CancelAll or by the
 * destructor.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <libnotify/notify.h>

namespace qb {

DesktopNotifications::~DesktopNotifications() {
  for (NotifyNotification* shown : _shown) g_object_unref(shown);
  if (notify_is_initted()) notify_uninit();
}

void DesktopNotifications::ShowDue(std::int64_t nowTicks) {
  for (const Notification& due : TakeDue(nowTicks)) {
    // Initialised only once a reminder is due; after a failure a later due reminder tries again.
    if (!notify_is_initted() && !notify_init("Quillbox")) return;
    NotifyNotification* shown =
        notify_notification_new(due.title.c_str(), due.text.c_str(), "quillbox");
    const bool isUrgent = ImportanceOf(due) == NotificationImportance::High;
    notify_notification_set_urgency(shown,
                                    isUrgent ? NOTIFY_URGENCY_CRITICAL : NOTIFY_URGENCY_NORMAL);
    if (notify_notification_show(shown, nullptr)) {
      _shown.push_back(shown);
    } else {
      // A reminder that could not be shown has nothing to close, so its reference is dropped at
      // once.
      g_object_unref(shown);
    }
  }
}

void DesktopNotifications::CancelAll() {
  LocalNotifications::CancelAll();
  for (NotifyNotification* shown : _shown) {
    notify_notification_close(shown, nullptr);
    g_object_unref(shown);
  }
  _shown.clear();
}

}  // namespace qb
