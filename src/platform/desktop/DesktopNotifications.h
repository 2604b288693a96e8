#pragma once

#include <vector>

#include "platform/providers/LocalNotifications.h"

struct _NotifyNotification;

namespace qb {

// Shows reminders through the desktop's notification service. They need the game to be running, so
// they appear while it is minimised and not after it has quit.
class DesktopNotifications : public LocalNotifications {
 public:
  ~DesktopNotifications() override;

  void ShowDue(std::int64_t nowTicks);
  void CancelAll() override;

 private:
  std::vector<_NotifyNotification*> _shown;
};

}  // namespace qb
