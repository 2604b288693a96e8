/*
 * Folds waking, the component's own switch and its node's activation into one live state, whose
 * changes alone call OnEnable and OnDisable.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace qb {

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  SyncLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_node->IsActiveInHierarchy()) return {};

  RoutineRun& run = Scene::Instance()->Routines().Add(std::move(routine));
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  // Listed before it first resumes, so that StopAllRoutines called from inside the routine finds
  // it too.
  _routines.emplace_back(&run);
  run.Resume();
  return RoutineHandle(&run);
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& handle : _routines) handle.Stop();
  _routines.clear();
}

void Component::WakeIfActive() {
  if (_isAwake || !_node->IsActiveInHierarchy()) return;
  _isAwake = true;
  Awake();
}

void Component::SyncLiveness() {
  const bool isLive = _isAwake && _isEnabled && _node->IsActiveInHierarchy();
  if (isLive == _isLive) return;

  // Stored before the hook runs, so a hook that calls SetEnabled is compared with the new state.
  _isLive = isLive;
  if (isLive) {
    Scene::Instance()->Schedule(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace qb
