#pragma once

#include <vector>

#include "engine/tween/Ease.h"
#include "tables/EventTables.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Dropdown;
class ItemSlot;
class Text;
class Toggle;

// The daily prize wheel: the free spins first, then three for advertisements with a wait between.
class PopupRoulette : public PopupBase {
 public:
  QB_MEMBER_ENUM(RouletteResultType, None, Item, Buff);

  // A place on the wheel. It is empty while the Index of its data is 0.
  struct RouletteItem {
    Ref<ItemSlot> slot;
    Table_Roulette_Data RouletteData;
    RouletteResultType ResultType = RouletteResultType::None;
  };

  void ReadFields(Fields& fields) override;
  void InitializePopup() override;
  void ShowPopup() override;

  // Uses up a spin, hands over the prize and turns the wheel to it. Nothing happens on a wheel
  // with nothing to win.
  void SpinRoulette();
  // A place drawn by weight; -1 when none has any.
  int GetRouletteResult() const;
  void ResetUI();

  // Clockwise from the top.
  std::vector<RouletteItem> rouletteItemList;

 private:
  void SetRouletteData();
  void ResetRouletteUI();
  void ResetButtonUI();
  void SetDailyFreeButton();
  void SetADButton(int remainCount);
  Routine CountWait();

  void OnClickSpinButton();
  int TotalWeight() const;
  void SetSpinning(bool isSpinning);
  void ShowRouletteResult(int resultIndex);
  void OnClickRewardDim();

  void InitTestAids();

  Ref<Node> rouletteAxis;
  Ref<CommonButton> rouletteSpinButton;
  Ref<Node> timerbubbleObj;
  Ref<Text> timerCountbubbleText;
  // Hidden while the wheel turns.
  std::vector<Ref<Node>> spinOnOffObjects;
  Ref<Node> spinEndEffect;
  // Answers to Spin, Reward_Open and Reward_Close.
  Ref<Animator> spinAnimator;
  Ease rouletteSpinEase = Ease::OutCubic;
  // The whole turns that a spin adds.
  int rouletteSpinAmount = 1;
  // Seconds for which the stopped wheel is seen before the prize covers it.
  float resultShowDelay = 0;
  Ref<ItemSlot> rewardSlot;
  Ref<Button> rewardDimButton;

  // For developers: a panel that fixes the result, and gives the day's spins back.
  Ref<Node> test_Panel;
  Ref<Toggle> test_resultFixToggle;
  Ref<Dropdown> test_dropDown;
  Ref<Button> test_chargeButton;

  RoutineHandle _waitCount;
  bool _isFreeRouletteEnabled = false;
  bool _isRouletteEnabled = false;
};

}  // namespace qb
