#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace qb {

class Node;
class TutorialArrow;

// Two arrows that lead the player to a place: one over it, and one beside the cat that points the
// way while the place is off the screen.
class GuideArrows {
 public:
  void Activate(Node& layer);
  void SetPlayerArrow(Vec2 playerPos, Vec2 targetPos);
  void SetTargetArrow(Vec2 targetPos);
  // The direction from the one to the other, counterclockwise from the right.
  static float CalculateRadian(Vec2 playerPos, Vec2 targetPos);
  void Disable();
  // Hands them back to their pool.
  void Kill();

  // Where they lead; nothing while they are hidden.
  std::optional<Vec2> Target() const;

 private:
  Ref<TutorialArrow> _playerArrow;
  Ref<TutorialArrow> _targetArrow;
};

}  // namespace qb
