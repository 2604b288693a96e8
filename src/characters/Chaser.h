#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "characters/ChaserRallyPoint.h"
#include "characters/IStageAgent.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class Animator;
class ColliderTrigger;
class NavMeshAgent;
class ProductStacker;
class SortingGroup;

// A cat that walks by itself: it follows a path over the navigation mesh a step a frame, and
// says that it has arrived a little short of its goal. There it stays, unless the goal is a place
// with a facing, such as a seat, onto which it then slips.
class Chaser : public Component, public IStageAgent {
 public:
  // The beat at which cats look at their work, in seconds.
  static constexpr float kTick = 0.1f;
  // A waypoint, the last included, counts as reached from this far.
  static constexpr float reachRadius = 0.6f;

  void ReadFields(Fields& fields) override;

  // Begins a life, with a walk to the node if there is one.
  virtual void Init(Node* initTransform);
  // Stops it and empties its hands. killByScene: a stage change is clearing the whole floor.
  virtual void Kill(bool killByScene);

  // During a walk it just changes course.
  void SetDestination(const Node& destination, RallyPointDir dir);
  // Stops without arriving.
  void StopMoveProcess();
  bool IsMoving() const { return _isMoving; }
  void SetPosition(Vec2 pos);
  void ChangeChaserDirection(RallyPointDir dir);
  // The corners of a path, with points between them so that none is beyond reach of the last.
  static std::vector<Vec2> SmoothPath(const std::vector<Vec2>& corners);

  void SetAnimationTrigger(std::string_view anim) const;
  Animator* BodyAnimator() const;
  Node& BodyTransform() const { return *bodyTransform; }

  const std::vector<Ref<ProductStacker>>& Hands() const { return productStacker; }
  // These count the products that have landed in its hands.
  int GetAllStackerCurrentCount() const;
  int GetStackerCurrentCount(int kind) const;
  static bool IsMatchCurrentStack(const std::vector<Ref<ProductStacker>>& stacks,
                                  const std::map<int, int>& wanted);

  // A walker is drawn by its height alone, and keeps no track of rooms.
  const std::vector<int>& CurrentRoomIndexes() const override { return _currentRoomIndexes; }
  void OnRoomEnter(int /*roomOrder*/) override {}
  void OnRoomExit(int /*roomOrder*/) override {}
  int GetRoomOrder() const;

  // World units a second.
  float currentMoveSpeed = 0;
  // Raised at every arrival until it is cleared.
  Event<> destinationReachedEvent;
  // Raised after every step; cleared by Init.
  Event<> moveCB;

 protected:
  Until UntilStopped() const;

  std::vector<Ref<ProductStacker>> productStacker;
  Ref<Node> bodyTransform;
  Ref<Animator> bodyAnimator;
  Ref<ColliderTrigger> colliderTrigger;
  Ref<NavMeshAgent> _navMeshAgent;

 private:
  void SetWayPoints();
  void OnNavMeshUpdate();
  Routine MoveProcess();
  bool TryPassWayPoint();
  void StepToward(Vec2 wayPoint);
  void MoveToward(Vec2 point);
  void ReachProcess();
  Routine SettleProcess();

  Ref<SortingGroup> _sortingGroup;

  std::vector<int> _currentRoomIndexes;
  Vec2 _destinationPosition{0};
  RallyPointDir _destinationDir = RallyPointDir::None;
  std::deque<Vec2> _wayPoints;
  // The steps taken toward the first of them.
  int remainWaypointCount = 0;
  RoutineHandle _currentMoveProcess;
  RoutineHandle _settling;
  bool _isMoving = false;
};

// Gives a cat's hand stacks their size and their swelling arrivals.
void FitHands(const std::vector<Ref<ProductStacker>>& hands);

}  // namespace qb
