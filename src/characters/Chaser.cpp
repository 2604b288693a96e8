/*
 * Walks a cat along a list of waypoints, one move a frame. SetDestination fills the list from the
 * navigation mesh and starts MoveProcess, which drops each waypoint as it comes within reach and
 * steps toward the next; once the list is empty, ReachProcess clears the moving flag and tells the
 * listeners. A new goal or a changed mesh replaces the list in mid-walk, and the same routine
 * carries on with it. The agent is switched off where the cat has to leave the mesh. Kill takes
 * back what Init sets up.
 */
#include "characters/Chaser.h"

#include <algorithm>
#include <cmath>

#include "core/GameUtil.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Fields.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/Table_Config_Setting.h"

namespace qb {
namespace {

// Nearer to its goal than this, a cat doesn't set out.
constexpr float kAlreadyThere = 0.1f;
// Within this distance a cat counts as standing on a point, be it the start of its path, a
// waypoint or its goal.
constexpr float kUnderfoot = 0.02f;
// Moves a goal that lies straight above or below, so that the cat has a side to face.
constexpr float kAgentDrift = 0.0001f;
// After more steps toward one waypoint, the mesh is taken to be in the way and is let go of.
constexpr int kMaxStepsToWayPoint = 20;

}  // namespace

void FitHands(const std::vector<Ref<ProductStacker>>& hands) {
  for (ProductStacker* hand : hands) {
    hand->GetNode().SetLocalScale(Table_Config_Setting::Const_Product_Scale);
    hand->SetIsScale(true);
  }
}

void Chaser::ReadFields(Fields& fields) {
  fields.Require("productStacker", productStacker);
  // Callers such as Carrier::GetPopCount take the first hand without a check, and Checkout divides
  // by the number of hands.
  if (productStacker.empty()) fields.Fail("needs at least one hand");
  fields.Require("bodyTransform", bodyTransform);
  fields.Require("bodyAnimator", bodyAnimator);
  fields.Require("navMeshAgent", _navMeshAgent);
  fields.Require("sortingGroup", _sortingGroup);
  fields.Read("colliderTrigger", colliderTrigger);
}

void Chaser::Init(Node* initTransform) {
  FitHands(productStacker);
  _sortingGroup->sortingOrder = GameUtil::GetSortingOrder(GetNode().Position2D().y);
  _navMeshAgent->SetEnabled(true);
  // Paired with the Remove in Kill.
  GameScene::Instance()->navUpdateCallBack.AddUnique(this, &Chaser::OnNavMeshUpdate);
  moveCB.Clear();
  if (initTransform) SetDestination(*initTransform, RallyPointDir::None);
}

void Chaser::Kill(bool /*killByScene*/) {
  _navMeshAgent->SetEnabled(false);
  StopMoveProcess();
  destinationReachedEvent.Clear();
  for (ProductStacker* hand : productStacker) hand->Kill();
  GameScene::Instance()->navUpdateCallBack.Remove(this, &Chaser::OnNavMeshUpdate);
}

void Chaser::SetDestination(const Node& destination, RallyPointDir dir) {
  // Stored before the distance test, because ReachProcess turns the cat this way even when there
  // is no walk.
  _destinationDir = dir;
  _destinationPosition = destination.Position2D();
  const Vec2 way = _destinationPosition - GetNode().Position2D();
  if (glm::length(way) < kAlreadyThere) {
    StopMoveProcess();
    // The arrival is raised within this call, so a listener that is added after SetDestination
    // would miss it.
    return ReachProcess();
  }
  if (std::abs(way.x) < kAgentDrift) _destinationPosition.x += kAgentDrift;

  _isMoving = true;
  // A cat still slipping onto its last place would otherwise be moved by two routines at once.
  _settling.Stop();
  SetWayPoints();
  // A walk under way finds the new waypoints on its next frame. A second routine beside it would
  // take two steps a frame.
  if (!_currentMoveProcess.IsRunning()) _currentMoveProcess = StartRoutine(MoveProcess());
}

void Chaser::StopMoveProcess() {
  _wayPoints.clear();
  _isMoving = false;
  _currentMoveProcess.Stop();
  _settling.Stop();
}

// A cat that is off the mesh walks onto it before its agent holds it there. Where there is no path
// it walks straight.
void Chaser::SetWayPoints() {
  const std::vector<Vec2> corners = _navMeshAgent->CalculatePath(_destinationPosition);
  _navMeshAgent->SetEnabled(!corners.empty() &&
                            glm::distance(corners.front(), GetNode().Position2D()) < kUnderfoot);

  const std::vector<Vec2> points = SmoothPath(corners);
  _wayPoints.assign(points.begin(), points.end());
  _wayPoints.push_back(_destinationPosition);
  remainWaypointCount = 0;
}

std::vector<Vec2> Chaser::SmoothPath(const std::vector<Vec2>& corners) {
  std::vector<Vec2> points;
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vec2 from = corners[i - 1];
    const Vec2 leg = corners[i] - from;
    // A leg of 1.5 units gives ceil(1.5 / 0.6) = 3 pieces of 0.5 each. A leg of no length gives 0
    // pieces, so the division below is never reached.
    const int pieces = static_cast<int>(std::ceil(glm::length(leg) / reachRadius));
    // An inner corner goes in twice, as the end of one leg and the start of the next. A path of
    // fewer than two corners yields no points.
    points.push_back(from);
    for (int piece = 1; piece <= pieces; ++piece) {
      points.push_back(from + leg * (static_cast<float>(piece) / static_cast<float>(pieces)));
    }
  }
  return points;
}

void Chaser::OnNavMeshUpdate() {
  if (_isMoving) SetWayPoints();
}

Routine Chaser::MoveProcess() {
  while (!_wayPoints.empty()) {
    // A frame either passes a waypoint or takes a step, never both.
    if (!TryPassWayPoint()) StepToward(_wayPoints.front());
    co_await NextFrame{};
  }
  // Cleared before the arrival is raised. A listener may call SetDestination at once, and if it
  // still found this routine running it would start no other, though this one is about to end.
  _currentMoveProcess = {};
  // Started before ReachProcess, so that a listener who sends the cat elsewhere can stop it again.
  if (_destinationDir != RallyPointDir::None) _settling = StartRoutine(SettleProcess());
  ReachProcess();
}

// Turning early rounds the corners off, but never so early that the cat heads through a wall.
bool Chaser::TryPassWayPoint() {
  const Vec2 position = GetNode().Position2D();
  const float distance = glm::distance(position, _wayPoints.front());
  if (distance >= reachRadius) return false;

  // The very last point is the goal itself, which may well lie off the mesh.
  const NavMesh* mesh = Navigation::Instance()->Mesh();
  // While more than two points are left, one is passed only if the cat stands on it or can see the
  // next. For the last two, the end of the path and the goal, being within 0.6 is enough. Passing
  // an earlier one also switches the agent back on, in case StepToward had let go.
  if (mesh && _wayPoints.size() > 2) {
    if (distance >= kUnderfoot && !mesh->IsInSight(position, _wayPoints[1])) return false;
    _navMeshAgent->SetEnabled(true);
  }
  _wayPoints.pop_front();
  remainWaypointCount = 0;
  return true;
}

void Chaser::StepToward(Vec2 wayPoint) {
  SetAnimationTrigger("Run");
  TurnCat(GetNode(), GetNode().Position2D().x > wayPoint.x);
  MoveToward(wayPoint);
  // The count starts again with each waypoint passed and each new path, so the agent is let go on
  // the twenty-first step toward the same point.
  if (++remainWaypointCount > kMaxStepsToWayPoint) _navMeshAgent->SetEnabled(false);
}

void Chaser::MoveToward(Vec2 point) {
  const Vec2 position = MoveTowards(GetNode().Position2D(), point, currentMoveSpeed * kFrameTime);
  GetNode().SetPosition(Vec3(position, 0));
  // The drawing order follows the height on the screen, so it has to be renewed with each step.
  _sortingGroup->sortingOrder = GameUtil::GetSortingOrder(position.y);
  bodyTransform->SetLocalPosition(Vec3(0));
  moveCB.Raise();
}

void Chaser::ReachProcess() {
  // Cleared before the event, so that a walk begun by a listener keeps its own flag.
  _isMoving = false;
  bodyAnimator->SetBool("Run", false);
  SetAnimationTrigger("Stop");
  destinationReachedEvent.Raise();
  ChangeChaserDirection(_destinationDir);
}

Routine Chaser::SettleProcess() {
  // The goal may lie off the mesh, where the agent would hold the cat back. What is left to cover
  // is less than the 0.6 at which the walk ended.
  _navMeshAgent->SetEnabled(false);
  while (glm::distance(GetNode().Position2D(), _destinationPosition) >= kUnderfoot) {
    MoveToward(_destinationPosition);
    co_await NextFrame{};
  }
}

// Settling doesn't count as moving: the flag is already down while the cat slips onto its place.
Until Chaser::UntilStopped() const {
  return Until([this] { return !_isMoving; });
}

// A walk in progress keeps its waypoints and goes on from the new place.
void Chaser::SetPosition(Vec2 pos) {
  _navMeshAgent->Warp(pos);
  GetNode().SetPosition(Vec3(pos, 0));
  _sortingGroup->sortingOrder = GameUtil::GetSortingOrder(pos.y);
}

void Chaser::ChangeChaserDirection(RallyPointDir dir) {
  if (dir == RallyPointDir::None) return;
  TurnCat(GetNode(), dir == RallyPointDir::Left_Back || dir == RallyPointDir::Left_Front);
}

void Chaser::SetAnimationTrigger(std::string_view anim) const {
  if (!anim.empty()) bodyAnimator->SetTrigger(anim);
}

Animator* Chaser::BodyAnimator() const { return bodyAnimator; }

int Chaser::GetAllStackerCurrentCount() const {
  int count = 0;
  for (const ProductStacker* hand : productStacker) count += hand->CurrentProductCount();
  return count;
}

int Chaser::GetStackerCurrentCount(int kind) const {
  int count = 0;
  for (const ProductStacker* hand : productStacker) {
    if (hand->CurrentProductIndex == kind) count = hand->CurrentProductCount();
  }
  return count;
}

// Having more than is wanted also matches, as does an empty list of stacks. The map needs an entry
// for the kind of each stack, since at() throws without one.
bool Chaser::IsMatchCurrentStack(const std::vector<Ref<ProductStacker>>& stacks,
                                 const std::map<int, int>& wanted) {
  return std::all_of(stacks.begin(), stacks.end(), [&](const ProductStacker* stack) {
    return stack->CurrentProductCount() >= wanted.at(stack->CurrentProductIndex);
  });
}

int Chaser::GetRoomOrder() const {
  return GameScene::Instance()->currentStage->TargetRoomForAgent(*this, GetNode().Position2D());
}

}  // namespace qb
