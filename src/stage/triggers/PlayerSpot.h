#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace qb {

class ColliderTrigger;

// A place where something happens while the player's cat stands on it. It is a member of whatever
// the place belongs to, so its handlers may refer to that.
class PlayerSpot : public Tracked {
 public:
  struct Handlers {
    std::function<void()> onEnter;
    // Every frame, once `elapsed` has been counted up.
    std::function<void()> onStand;
    std::function<void()> onExit;
  };

  // Replaces what was attached before; without a trigger nothing ever happens.
  void Attach(ColliderTrigger* trigger, Handlers handlers);

  // Seconds since the cat stepped on, or since a handler set it back.
  float elapsed = 0;

 private:
  void Enter();
  void Stand();
  void Exit();

  Ref<ColliderTrigger> _trigger;
  Handlers _handlers;
};

}  // namespace qb
