#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class StageTile;

// One room of a shop floor. Its order sets how deep its walls and facilities lie, and its tiles
// tell the cats that they are in it.
class StageRoom : public Component {
 public:
  void ReadFields(Fields& fields) override;

  int RoomOrder() const { return _roomOrder; }
  void AdjustRoomOrders(int roomOrder);
  bool IsPointInRoom(Vec2 point) const;

 private:
  void SetRoomCollider();
  void SetRoomZPos() const;
  static void SetWallZPos(const Node* wallParent);
  void SetFacilityZPos() const;

  Ref<Node> roomPoint;
  Ref<Node> tileParent;
  Ref<Node> wallMainParent;
  Ref<Node> wallLeftParent;
  Ref<Node> wallRightParent;
  Ref<Node> facilityParent;
  int _roomOrder = 1;

  std::vector<Ref<StageTile>> _stageTiles;
};

}  // namespace qb
