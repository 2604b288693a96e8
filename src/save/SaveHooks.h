#pragma once

#include <string>

#include "engine/base/Singleton.h"
#include "tables/TutorialType.h"

namespace qb {

// All that the saved state needs of the floors above it. The application fills it in; this base
// does nothing, which is what most tests want.
class SaveHooks : public Singleton<SaveHooks> {
 public:
  virtual ~SaveHooks() = default;

  // A toast with that text and no values.
  virtual void ShowToastMessage(const std::string& /*text*/) {}
  // Hires at the current stage's staff start point; with isLoad, once the stage has loaded.
  virtual void EmployNPC(int /*npcIndex*/, bool /*isLoad*/) {}
  // Reports a step as done: no target level, not skipped, not check-once, no callback.
  virtual void ClearTutorial(E_TutorialType /*type*/) {}
  // Has the camera show the facility at the stage's next unlock level, if there is one.
  virtual void ShowNextFacility() {}
  // How many facilities the current stage has.
  virtual int GetFacilityCount() const { return 0; }
  // Sends an event that goes out once per installation.
  virtual void SimpleLog(const std::string& /*name*/, const std::string& /*token*/) {}
  virtual void SetLowSpec(bool /*isLowSpec*/) {}
};

}  // namespace qb
