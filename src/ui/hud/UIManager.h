#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/MonoSingleton.h"
#include "tables/BuffTables.h"
#include "tables/GoodsType.h"
#include "ui/hud/GuideArrows.h"

namespace qb {

class ADBuffButton;
class Button;
class GoodsElement;
class HudAutoPlay;
class HudOffers;
class HudProgress;
class Joystick;
class ToastMessage;
class UserTutorialData;

// A counter of the HUD, and the goods that it shows.
struct GoodsUI {
  void ReadFields(Fields& fields);

  GoodsType goodsType = GoodsType::None;
  Ref<GoodsElement> goodsElement;
};

// The heads-up display, and the layers into which the rest of the game puts its bubbles, arrows
// and popups. It lasts the whole run, and is set up anew for each stage.
class UIManager : public MonoSingleton<UIManager> {
 public:
  void ReadFields(Fields& fields) override;

  void Init();
  void InitPackageButtons();
  // Offers at most one package whose moment has come.
  void TimingPackage();

  // On the world canvases: on the floor, and over everything that stands on it.
  Node& InGameUITr_Tile() const { return *inGameUITr_Tile; }
  Node& InGameUITr_Front() const { return *inGameUITr_Front; }
  // On the screen: over the ordinary popups, and under them.
  Node& FrontPopupTransform() const { return *frontPopupTransform; }
  Node& UIMainTransform() const { return *uiMainTransform; }

  // The buttons that the tutorial points at.
  Node& AutoPlayerTransform() const;
  Node& WorldMapButtonPos() const;
  Node& UpgradeButtonPos() const;
  Node& UpgradeFacilityButtonPos() const;
  Joystick* Joystice() const { return joystick; }

  // Shows the buttons that the tutorial has come to.
  void ActiveUIAtTuroialStep(const UserTutorialData& tuto);
  void TryActiveWolrdMap();
  void OnStageLoadComplete() { TryActiveWolrdMap(); }
  void TryActivePlayAutoButton(bool active);
  void ShowPlayAutoButtonPoint(bool isActive);
  void ShowWorldMapButtonPoint(bool isActive);

  // With `effect`, points fly from `trans` to the bar. A bar that is full when it is loaded is not
  // celebrated.
  void ShowProgressStage(bool effect, const Node* trans, bool isLoad);
  // The world position of the counter's icon; zero for goods without a counter.
  Vec3 GetGoodsUIPos(GoodsType goodsType) const;
  // From the world to the canvas.
  Vec2 ConvertPositionByLocal(Vec2 value) const;

  // value0 takes the place of "{0}", and any value1 adds the shop's logo.
  void ShowToastMessage(std::string text, std::string_view value0 = {},
                        std::string_view value1 = {});
  // The buff's own button, or an unused one; null when there is neither.
  ADBuffButton* GetBuffButton(E_BuffGroup buff) const;

  void AutoPlay(bool isauto);
  // Shows the state on the button, and warns a player who switches off during the tutorial.
  void PlayerAutoChange(bool isAuto);
  void PlayerAutoButton(bool play);

  void ActivateArrow() { _arrows.Activate(*inGameUITr_Front); }
  void OnArrowUpdate(Vec2 playerPos, Vec2 targetPos);
  void DisableArrows() { _arrows.Disable(); }
  void KillArrows() { _arrows.Kill(); }
  const GuideArrows& Arrows() const { return _arrows; }

 private:
  void InitButtons();

  Ref<Node> inGameUITr_Tile;
  Ref<Node> inGameUITr_Front;
  Ref<Node> frontPopupTransform;
  Ref<Node> uiMainTransform;
  Ref<Joystick> joystick;

  Ref<Button> testButton;
  Ref<Button> optionButton;
  Ref<Button> storeMainButton;
  Ref<Button> room_upgradeButton;
  Ref<Button> room_hrButton;
  Ref<Button> worldMapButton;
  Ref<Button> autoPlayerButton;
  Ref<Node> packageBtnParents;
  Ref<Node> buffListBtnParents;
  Ref<Node> worldMapButtonPoint;
  Ref<Node> playAutoButtonPoint;

  std::vector<Ref<ToastMessage>> toastMessages;
  std::vector<Ref<ADBuffButton>> adBuffListButtons;
  std::vector<GoodsUI> goodsUIList;

  Ref<HudAutoPlay> _autoPlay;
  Ref<HudOffers> _offers;
  Ref<HudProgress> _progress;
  GuideArrows _arrows;
};

}  // namespace qb
