#pragma once

#include <functional>
#include <set>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace qb {

class Animator;
class ColliderTrigger;
class Player;

// An ornament, or the parked cleaner that the player's cat can ride. It is hidden until a facility
// upgrade earns it.
class FacilityDecoration : public Component {
 public:
  QB_MEMBER_ENUM(FacilityType, Deco, Cleaner);

  void ReadFields(Fields& fields) override;
  void Awake() override;

  int MatchIndex() const { return matchIndex; }
  FacilityType GetFacilityType() const { return facilityType; }

  // The second body is the parked vehicle.
  void ActiveBody(bool mainbody, bool subbody);
  // Shows all of it if it is among the earned ones.
  void ActiveBody(const std::set<int>& decolist);
  // Shows it; if it is the one just earned, the camera visits it and the callback runs.
  void SetPurchased(int focusid, const std::function<void()>& cameracb);
  void InteractiveFacility(FacilityType type, Player* player);

 private:
  int matchIndex = 0;
  FacilityType facilityType = FacilityType::Deco;
  Ref<Node> Body;
  Ref<Node> BodySub;
  Ref<ColliderTrigger> collider;
  Ref<Animator> animator;
};

}  // namespace qb
