#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/StageTables.h"

namespace qb {

class Button;
class Image;
class Text;
struct Sprite;

// A gift on the stage's progress bar. It lights up when the gauge reaches it and pays once; at any
// other time a tap shows what it holds.
class StageProgressReward : public Component {
 public:
  using Callback = std::function<void()>;

  void ReadFields(Fields& fields) override;
  void OnDisable() override;

  void SetRewardData(const Table_StageReward_Data& data);
  // Reads from the stage's record whether it is collected. The callback runs after each tap.
  void SetRewardCondition(Callback updatecb);
  // With the gauge's fill, from 0 to 1.
  void SetCondition(float currentProgressValue);

  void OnClickButton();
  Routine ShowBubble();
  void SetReceivedFacilityReward();
  void OnOffRewardEffect(bool isOn);

  const Table_StageReward_Data& RewardData() const { return stageRewardTableData; }
  bool IsRewarded() const { return isRewarded; }
  // The gauge has reached it.
  bool CanReward() const { return canReward; }
  bool IsCollectable() const { return canReward && !isRewarded; }

  // Runs after it is collected.
  Callback rewardCallBack;

 private:
  void SetBubbleShown(bool isShown);

  Ref<Button> button;
  Ref<Image> buttonIcon;
  // The mark of a collected gift.
  Ref<Node> selectImage;
  Ref<Node> rewardBubble;
  Ref<Image> rewardIcon;
  Ref<Text> rewardText;
  Ref<Node> reward2;
  Ref<Image> reward2Icon;
  Ref<Text> reward2Text;
  Ref<Node> rewardEffect;
  const Sprite* onIcon = nullptr;
  const Sprite* offIcon = nullptr;
  Callback updateCallBack;
  bool isRewarded = false;
  bool canReward = false;
  Table_StageReward_Data stageRewardTableData;
};

}  // namespace qb
