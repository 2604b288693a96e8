#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

// Gives something on the floor the depth that goes with its height on the screen. It adjusts itself
// when it starts, unless its room or its facility has done so.
class Positioner_Base : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void Start() override;

  // Chooses the node to adjust, if content names none.
  virtual void SetPosition();
  virtual void AdjustPosition(int roomOrder);

 protected:
  Ref<Node> position;

 private:
  bool _isSet = false;
};

// For a whole facility: sets the local depth of its child "Position", or else of its own node.
class Positioner : public Positioner_Base {
 public:
  void SetPosition() override;
  void AdjustPosition(int roomOrder) override;
};

// For a part that sorts by itself: sets its depth in the world, the room's share included.
class Positioner_Part : public Positioner_Base {
 public:
  void ReadFields(Fields& fields) override;
  void AdjustPosition(int roomOrder) override;

 private:
  // It sorts as if it stood this much further up.
  Vec3 addPos{0};
};

}  // namespace qb
