#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qb {

class Animator;

// A little scripted scene: at set times it plays animations, shows and hides nodes, and moves them.
// It runs from the beginning whenever it is enabled.
class CustomTimeline : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void OnEnable() override { ActivateTimeline(); }

  void ActivateTimeline();

 private:
  struct StepAnimation {
    void ReadFields(Fields& fields);

    Ref<Animator> targetAnimator;
    std::string animationName;
  };
  struct StepMovement {
    void ReadFields(Fields& fields);

    Ref<Node> movingTarget;
    Ref<Node> startPoint;
    Ref<Node> endPoint;
    float duration = 0;
  };
  struct StepActive {
    void ReadFields(Fields& fields);

    Ref<Node> targetObject;
    bool isActive = true;
  };
  struct Step {
    void ReadFields(Fields& fields);

    float startTime = 0;
    std::vector<StepAnimation> animationList;
    std::vector<StepMovement> movementList;
    std::vector<StepActive> activeList;
    // The movements that it has started.
    std::vector<RoutineHandle> routineList;
  };

  Routine RunStep(Step* step);
  Routine RunMovement(StepMovement movement);

  std::vector<Step> steps;
};

}  // namespace qb
