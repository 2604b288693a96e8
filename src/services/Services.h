#pragma once

#include "services/AnalyticsService.h"
#include "services/EventLog.h"
#include "services/LocalPush.h"
#include "services/ReviewService.h"
#include "services/SignInService.h"
#include "services/StoreService.h"
#include "services/providers/Providers.h"

namespace qb {

// Owns the wrappers around the outside services for one game. AdService and CloudSave run routines,
// so they are components of the scene and find their providers here.
class Services : public Singleton<Services> {
 public:
  explicit Services(const Providers& given) : providers(given) {}

  const Providers providers;

 private:
  AnalyticsService _analytics{providers.analytics};
  EventLog _eventLog{providers.analytics};
  SignInService _signIn{providers.account};
  StoreService _store{providers.store};
  LocalPush _localPush{providers.notifications};
  ReviewService _review{providers.review};
};

}  // namespace qb
