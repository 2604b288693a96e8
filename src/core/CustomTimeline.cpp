/*
 * Plays a list of steps side by side, each in a routine of its own that waits for its start time.
 * A step then starts its animations, switches its nodes on or off, and launches one more routine
 * for each movement. It keeps the handles of those movements so that the next activation can stop
 * them.
 */
#include "core/CustomTimeline.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(CustomTimeline);

void CustomTimeline::StepAnimation::ReadFields(Fields& fields) {
  fields.Require("targetAnimator", targetAnimator);
  fields.Require("animationName", animationName);
}

void CustomTimeline::StepMovement::ReadFields(Fields& fields) {
  fields.Require("movingTarget", movingTarget);
  fields.Require("startPoint", startPoint);
  fields.Require("endPoint", endPoint);
  fields.Read("duration", duration);
}

void CustomTimeline::StepActive::ReadFields(Fields& fields) {
  fields.Require("targetObject", targetObject);
  fields.Require("isActive", isActive);
}

void CustomTimeline::Step::ReadFields(Fields& fields) {
  fields.Read("startTime", startTime);
  fields.ReadList("StepAnimation", animationList);
  fields.ReadList("StepMovement", movementList);
  fields.ReadList("StepActive", activeList);
}

void CustomTimeline::ReadFields(Fields& fields) { fields.ReadList("Step", steps); }

void CustomTimeline::ActivateTimeline() {
  // Each routine holds a pointer into steps, so the list must not change size while one runs.
  for (Step& step : steps) StartRoutine(RunStep(&step));
}

Routine CustomTimeline::RunStep(Step* step) {
  // A movement left from an earlier activation would otherwise go on setting the position of the
  // node that the new one moves.
  for (const RoutineHandle& movement : std::exchange(step->routineList, {})) movement.Stop();
  co_await Seconds{step->startTime};

  for (const StepAnimation& animation : step->animationList) {
    animation.targetAnimator->Play(animation.animationName);
  }
  for (const StepActive& active : step->activeList) active.targetObject->SetActive(active.isActive);
  for (const StepMovement& movement : step->movementList) {
    step->routineList.push_back(StartRoutine(RunMovement(movement)));
  }
}

Routine CustomTimeline::RunMovement(StepMovement movement) {
  // Both ends are read once, so moving the points later does not bend the path.
  const Vec3 start = movement.startPoint->Position();
  const Vec3 end = movement.endPoint->Position();
  for (float elapsed = 0; elapsed < movement.duration; elapsed += kFrameTime) {
    movement.movingTarget->SetPosition(glm::mix(start, end, elapsed / movement.duration));
    co_await NextFrame{};
  }
  // The loop stops short of the full share, and a duration of 0 skips it altogether; this puts the
  // target exactly on the end.
  movement.movingTarget->SetPosition(end);
}

}  // namespace qb
