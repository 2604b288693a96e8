/*
 * Lays out a room by depth from one room order. AdjustRoomOrders is the way in: it stores the
 * order, then works through tiles, room point, walls and facilities. IsPointInRoom asks the tiles
 * gathered on that pass, so it answers false until the order has been set once.
 */
#include "stage/rooms/StageRoom.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/Positioner.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/rooms/StageTile.h"

namespace qb {

QB_COMPONENT(StageRoom);

void StageRoom::ReadFields(Fields& fields) {
  fields.Require("roomOrder", _roomOrder);
  fields.Require("tileParent", tileParent);
  fields.Read("roomPoint", roomPoint);
  fields.Read("wallMainParent", wallMainParent);
  fields.Read("wallLeftParent", wallLeftParent);
  fields.Read("wallRightParent", wallRightParent);
  fields.Read("facilityParent", facilityParent);
}

// The order is stored first because the tile triggers, the room point and the facilities all read
// it in the steps below.
void StageRoom::AdjustRoomOrders(int roomOrder) {
  _roomOrder = roomOrder;
  SetRoomCollider();
  SetRoomZPos();
  if (wallMainParent) wallMainParent->SetLocalPosition(Vec3(0, 0, GameConfig::ZPerRoom));
  SetWallZPos(wallLeftParent);
  SetWallZPos(wallRightParent);
  SetFacilityZPos();
}

bool StageRoom::IsPointInRoom(Vec2 point) const {
  return std::any_of(_stageTiles.begin(), _stageTiles.end(),
                     [&](const StageTile* tile) { return tile->IsPointInRhombus(point); });
}

void StageRoom::SetRoomCollider() {
  // Emptied first, so that setting the order again does not list the same tiles twice.
  _stageTiles.clear();
  for (StageTile* tile : tileParent->GetComponentsInChildren<StageTile>()) {
    _stageTiles.emplace_back(tile);
    tile->SetTileCollider();
    tile->SetTileTriggerEvent(_roomOrder);
  }
}

void StageRoom::SetRoomZPos() const {
  if (!roomPoint) return;
  roomPoint->SetPosition(Vec3(roomPoint->Position2D(), GameUtil::GetZPosInStage(0, _roomOrder)));
}

// A piece's depth is local and follows its own x, worked out for room order 0, so a change of room
// order leaves it alone.
void StageRoom::SetWallZPos(const Node* wallParent) {
  if (!wallParent) return;
  for (const auto& piece : wallParent->Children()) {
    const Vec2 place = piece->LocalPosition();
    piece->SetLocalPosition(Vec3(place, GameUtil::GetZPosInStage(place.x, 0)));
  }
}

void StageRoom::SetFacilityZPos() const {
  if (!facilityParent) return;
  for (auto* positioner : facilityParent->GetComponentsInChildren<Positioner_Base>()) {
    positioner->AdjustPosition(_roomOrder);
  }
}

}  // namespace qb
