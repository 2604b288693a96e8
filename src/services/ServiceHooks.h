#pragma once

#include "engine/base/Singleton.h"

namespace qb {

// All that the services need of the scene, so that they can be tested without one. The application
// fills it in; this base answers as an empty scene would.
class ServiceHooks : public Singleton<ServiceHooks> {
 public:
  virtual ~ServiceHooks() = default;

  virtual void ShowSmallLoadingPopup() {}
  virtual void KillSmallLoadingPopup() {}
  virtual bool IsPopup() const { return false; }
  virtual void UpdateInGamePauseState() {}
  // Does nothing while no stage is loaded.
  virtual void ShowNextFacilityGuide() {}
  virtual void KillApplication() {}
};

}  // namespace qb
