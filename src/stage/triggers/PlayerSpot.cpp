/*
 * Filters a trigger's contacts down to the player and times the stay, with a per-frame handler
 * that is hooked up only between entering and leaving.
 */
#include "stage/triggers/PlayerSpot.h"

#include "stage/triggers/ColliderTrigger.h"

namespace qb {

void PlayerSpot::Attach(ColliderTrigger* trigger, Handlers handlers) {
  _trigger = trigger;
  _handlers = std::move(handlers);
  if (!trigger) return;

  trigger->OnEnter.AddUnique(this, [this](Collider& other) {
    if (IsPlayer(other)) Enter();
  });
  trigger->OnExit.AddUnique(this, [this](Collider& other) {
    if (IsPlayer(other)) Exit();
  });
}

void PlayerSpot::Enter() {
  // Reset before onEnter runs, so a value which that handler sets is kept.
  elapsed = 0;
  // Stand calls onStand unchecked, so it is hooked up only when there is one.
  if (_handlers.onStand) _trigger->OnUpdate.AddUnique(this, &PlayerSpot::Stand);
  if (_handlers.onEnter) _handlers.onEnter();
}

void PlayerSpot::Stand() {
  elapsed += kFrameTime;
  _handlers.onStand();
}

void PlayerSpot::Exit() {
  _trigger->OnUpdate.Remove(this, &PlayerSpot::Stand);
  if (_handlers.onExit) _handlers.onExit();
}

}  // namespace qb
