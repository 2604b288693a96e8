#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace qb {

class Image;
class StageProgressReward;

// A gauge of the current stage with gifts along it. The HUD has a plain bar of its own; a scene
// that places this one drives it through the functions below.
class StageProgressBar : public Component {
 public:
  using Callback = std::function<void()>;

  void ReadFields(Fields& fields) override;

  // Gives each of the stage's progress rewards a marker. The callback runs after each collection.
  void InitProgressRewards(const Callback& rewardCallback);
  // The same a frame later, when the gauge has its width.
  Routine WaitInitProgress(Callback initCallback, Callback rewardCallback);

  // A full gauge calls back, with whether it was seen below full before.
  void SetGuageFill(float fillAmount, const std::function<void(bool)>& completecb);
  void SetOnceComplete(bool b) { onceComplete = b; }
  bool IsStageComplete() const;

  // Reads from the stage's record what is collected. The callback runs after each tap.
  void SetRewardConditions(const Callback& updatecb);
  // Collects every gift that can be.
  void SetRewardItems();
  bool GetRewardAble() const;
  // The first marker that the gauge has reached, collected or not; null when there is none.
  Node* GetCanRewardItem() const;

  Node* BarTransform() const { return barTransform; }
  Node* BarContent() const { return barContent; }

 private:
  Ref<Image> progressGuage;
  std::vector<Ref<StageProgressReward>> stageProgressRewards;
  // Those that have a reward on this stage.
  std::vector<Ref<StageProgressReward>> _markersInUse;
  Ref<Node> barTransform;
  Ref<Node> barContent;
  bool onceComplete = false;
};

}  // namespace qb
