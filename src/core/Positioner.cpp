/*
 * Derives a node's depth from its height through GameUtil::GetZPosInStage. The base AdjustPosition
 * marks the component as set and picks the node through the virtual SetPosition, so the overrides
 * must call it before they use `position`. Start adjusts for room 0 only if nobody has done so
 * before.
 */
#include "core/Positioner.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(Positioner_Base);
QB_COMPONENT(Positioner);
QB_COMPONENT(Positioner_Part);

void Positioner_Base::ReadFields(Fields& fields) { fields.Read("position", position); }

void Positioner_Base::Start() {
  if (!_isSet) AdjustPosition(0);
}

void Positioner_Base::SetPosition() {
  if (!position) position = &GetNode();
}

void Positioner_Base::AdjustPosition(int /*roomOrder*/) {
  _isSet = true;
  SetPosition();
}

void Positioner::SetPosition() {
  if (!position) position = GetNode().FindChild("Position");
  // The base falls back to the component's own node when there is no such child.
  Positioner_Base::SetPosition();
}

void Positioner::AdjustPosition(int roomOrder) {
  Positioner_Base::AdjustPosition(roomOrder);
  // Room 0, because a local depth is added to that of the parents.
  const float depth = GameUtil::GetZPosInStage(position->Position2D().y, 0);
  position->SetLocalPosition(Vec3(Vec2(position->LocalPosition()), depth));
}

void Positioner_Part::ReadFields(Fields& fields) {
  Positioner_Base::ReadFields(fields);
  fields.Read("addPos", addPos);
}

void Positioner_Part::AdjustPosition(int roomOrder) {
  Positioner_Base::AdjustPosition(roomOrder);
  const Vec2 place = position->Position2D();
  // Only the depth changes. At height 3 with an addPos.y of 2 in room 1, it is 5 + 100 = 105.
  position->SetPosition(Vec3(place, GameUtil::GetZPosInStage(place.y + addPos.y, roomOrder)));
}

}  // namespace qb
