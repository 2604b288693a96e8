#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class Animator;

// A bobbing arrow whose tip rests on its base. It points right until it is given a direction.
class TutorialArrow : public Component {
 public:
  enum class Dir { None, Left, Right, Top, Bottom, LongTouch };

  void ReadFields(Fields& fields) override;

  // The node to move and turn.
  Node& Tr() const { return *_baseTransform; }
  void SetDirection(Dir dir);
  void ShowTutorialArrow(Vec2 position);
  // Hands it back to its pool.
  void Kill();

 private:
  Ref<Node> _baseTransform;
  Ref<Animator> _animator;
};

// A set of ready-made arrows, of which one is shown.
class TutorialUIArrow : public Component {
 public:
  enum class ARROWPOS { BOTTOM, LEFT };

  void ReadFields(Fields& fields) override;
  void TutorialArrow(ARROWPOS arrowtype);

 private:
  std::vector<Ref<Node>> arrowObject;
};

}  // namespace qb
