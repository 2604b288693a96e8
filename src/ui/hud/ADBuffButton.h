#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/BuffTables.h"

namespace qb {

class Button;
class Image;

// Stands on the HUD for a buff that is on offer on the floor. Its gauge fills as the offer runs
// out.
class ADBuffButton : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // Shows it; a click calls back. The gauge spans the setting RewardAdKeepTime.
  ADBuffButton* ActiveBuffTimer(E_BuffGroup buff, std::function<void()> callads);
  // Takes the seconds that are left.
  void SetBuffGuegeTimer(float timer);
  // Shows it with an empty gauge, or hides it.
  void DeActiveBuffTimer(bool isactive);
  // None until it is first used.
  E_BuffGroup BuffGroup() const { return _BuffGroup; }

  Ref<Button> button;

 private:
  Ref<Image> guege;
  Ref<Image> icon;
  E_BuffGroup _BuffGroup = E_BuffGroup::None;
  float _remainTime = 0;
};

}  // namespace qb
