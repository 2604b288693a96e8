/*
 * Fits a tile's trigger to its picture, answers whether a point lies on the tile, and tells agents
 * which room they enter or leave. SetTileCollider must run before any point test, because it works
 * out the corners that the test reads.
 */
#include "stage/rooms/StageTile.h"

#include "characters/IStageAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/triggers/ColliderTrigger.h"

namespace qb {
namespace {

// Climbs from the collider's node to the root, so an agent may sit on any ancestor. Each one found
// on the way is told, not just the nearest.
void TellAgents(const Collider& body, void (IStageAgent::*news)(int), int roomOrder) {
  for (const Node* node = &body.GetNode(); node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (auto* agent = dynamic_cast<IStageAgent*>(component.get())) (agent->*news)(roomOrder);
    }
  }
}

}  // namespace

QB_COMPONENT(StageTile);

void StageTile::ReadFields(Fields& fields) {
  fields.Require("tileTrigger", tileTrigger);
  fields.Require("tileCollider", tileCollider);
  fields.Require("tileRenderer", tileRenderer);
}

void StageTile::SetTileCollider() {
  const Rect area = tileRenderer->LocalBounds();
  tileCollider->SetSize(area.Size());
  tileCollider->SetOffset(area.Center());

  // Read only after size and offset are set, since the world centre depends on them.
  const Vec2 center = tileCollider->Bounds().Center();
  const Vec2 half = area.Size() / 2.0f;
  LT = RotateAroundPivot(center + Vec2(-half.x, half.y), center);
  LB = RotateAroundPivot(center - half, center);
  RT = RotateAroundPivot(center + half, center);
  RB = RotateAroundPivot(center + Vec2(half.x, -half.y), center);
}

void StageTile::SetTileTriggerEvent(int roomOrder) {
  // The order is captured by value, so a new room order reaches the agents only through another
  // call.
  tileTrigger->OnEnter.Set(
      this, [=](Collider& body) { TellAgents(body, &IStageAgent::OnRoomEnter, roomOrder); });
  tileTrigger->OnExit.Set(
      this, [=](Collider& body) { TellAgents(body, &IStageAgent::OnRoomExit, roomOrder); });
}

bool StageTile::IsPointInRhombus(Vec2 point) const {
  // The shape is cut along the diagonal from LT to RB.
  return IsPointInTriangle(LT, RT, RB, point) || IsPointInTriangle(LT, RB, LB, point);
}

bool StageTile::IsPointInTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
  // A point on an edge must not slip between two triangles by rounding.
  constexpr float kSlack = 1e-5f;
  // Maps shares of the two sides from a to a point, so its inverse gives the shares. With a (0,0),
  // b (2,0) and c (0,2), point (1,0.5) has shares 0.5 and 0.25, sum 0.75, inside; (2,1) sums to
  // 1.5, outside.
  const Affine fromShares{b - a, c - a, a};
  if (fromShares.Inverse().xAxis == Vec2(0)) return false;
  const Vec2 shares = fromShares.Inverse().Point(point);
  return shares.x >= -kSlack && shares.y >= -kSlack && shares.x + shares.y <= 1 + kSlack;
}

Vec2 StageTile::RotateAroundPivot(Vec2 point, Vec2 pivot) {
  return pivot + kFloorProjection.Direction(point - pivot);
}

}  // namespace qb
