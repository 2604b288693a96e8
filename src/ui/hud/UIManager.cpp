/*
 * Wires up the HUD and is the single door through which other code reaches it. Auto-play, package
 * offers and stage progress are handled by three components on the same node, to which many
 * methods here simply pass the call on. Init sets up the counters, buttons, progress bar and the
 * parts that the tutorial has unlocked, and can run again for each stage. What is left here is
 * mostly the choice of which buttons to show, which toast slot takes a message and which button
 * belongs to a buff.
 */
#include "ui/hud/UIManager.h"

#include <algorithm>

#include "characters/Joystick.h"
#include "core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "save/UserData.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/ADBuffButton.h"
#include "ui/hud/HudAutoPlay.h"
#include "ui/hud/HudOffers.h"
#include "ui/hud/HudProgress.h"
#include "ui/hud/ToastMessage.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/GoodsElement.h"

namespace qb {
namespace {

constexpr int kTestButtonMoney = 3000;

}  // namespace

QB_COMPONENT(UIManager);

void GoodsUI::ReadFields(Fields& fields) {
  fields.Require("goodsType", goodsType);
  fields.Require("goodsElement", goodsElement);
}

void UIManager::ReadFields(Fields& fields) {
  fields.Require("inGameUITr_Tile", inGameUITr_Tile);
  fields.Require("inGameUITr_Front", inGameUITr_Front);
  fields.Require("frontPopupTransform", frontPopupTransform);
  fields.Require("uiMainTransform", uiMainTransform);
  fields.Require("joystick", joystick);
  fields.Require("testButton", testButton);
  fields.Require("optionButton", optionButton);
  fields.Require("storeMainButton", storeMainButton);
  fields.Require("room_upgradeButton", room_upgradeButton);
  fields.Require("room_hrButton", room_hrButton);
  fields.Require("worldMapButton", worldMapButton);
  fields.Require("autoPlayerButton", autoPlayerButton);
  fields.Require("packageBtnParents", packageBtnParents);
  fields.Require("buffListBtnParents", buffListBtnParents);
  fields.Require("worldMapButtonPoint", worldMapButtonPoint);
  fields.Require("playAutoButtonPoint", playAutoButtonPoint);
  fields.Require("toastMessages", toastMessages);
  fields.Require("adBuffListButtons", adBuffListButtons);
  fields.ReadList("GoodsUI", goodsUIList);

  // These three are found on the node and not read from the fields. The rest of the class uses
  // them without a check, so a missing one has to fail here.
  _autoPlay = GetNode().GetComponent<HudAutoPlay>();
  _offers = GetNode().GetComponent<HudOffers>();
  _progress = GetNode().GetComponent<HudProgress>();
  if (!_autoPlay || !_offers || !_progress) {
    fields.Fail("needs HudAutoPlay, HudOffers and HudProgress on its node");
  }
}

void UIManager::Init() {
  ShowWorldMapButtonPoint(false);
  ShowPlayAutoButtonPoint(false);
  joystick->Init();
  for (const GoodsUI& goods : goodsUIList) goods.goodsElement->SetGoods(goods.goodsType);
  InitButtons();
  // Passed as a load, so a stage that was already complete in the save does not open the
  // stage-clear popup.
  ShowProgressStage(false, nullptr, true);
  ActiveUIAtTuroialStep(UserData::Instance()->userTutorialData);
  _autoPlay->HideTimer();
  // This hides the buttons but leaves each one's buff group, so GetBuffButton gives a buff the
  // same button as before.
  for (const Ref<ADBuffButton>& button : adBuffListButtons) button->DeActiveBuffTimer(false);
}

// Init runs again for each stage while the buttons stay, hence AddUnique: with a plain add, one
// click would come to call its handler several times.
void UIManager::InitButtons() {
  PopupManager* popups = PopupManager::Instance();
  optionButton->onClick.AddUnique(popups, &PopupManager::ShowMenuPopup);
  storeMainButton->onClick.AddUnique(popups, &PopupManager::ShowShopPopup);
  worldMapButton->onClick.AddUnique(popups, &PopupManager::ShowWolrdMap);
  room_upgradeButton->onClick.AddUnique(
      popups, [popups] { popups->ShowUpgradePopup(E_BuffTarget::Player); });
  room_hrButton->onClick.AddUnique(popups, &PopupManager::ShowFacilityUpgrade);
  autoPlayerButton->onClick.AddUnique(_autoPlay.Get(), &HudAutoPlay::ToggleAutoPlayer);

  // The handler is added in every build; outside debug builds the button is just hidden.
  testButton->GetNode().SetActive(Debug::isDebugBuild);
  testButton->onClick.AddUnique(
      this, [] { UserData::Instance()->AddGoods(GoodsType::Money, kTestButtonMoney, true); });
  InitPackageButtons();
}

void UIManager::InitPackageButtons() { _offers->InitPackageButtons(); }

void UIManager::TimingPackage() { _offers->TimingPackage(); }

Node& UIManager::AutoPlayerTransform() const { return autoPlayerButton->GetNode(); }

Node& UIManager::WorldMapButtonPos() const { return worldMapButton->GetNode(); }

Node& UIManager::UpgradeButtonPos() const { return room_upgradeButton->GetNode(); }

Node& UIManager::UpgradeFacilityButtonPos() const { return room_hrButton->GetNode(); }

// Past the tutorial's stages, every step counts as cleared.
void UIManager::ActiveUIAtTuroialStep(const UserTutorialData& tuto) {
  // Sets the node either way, so a button also disappears again when its step is not cleared in
  // the given tutorial data.
  const auto showAfter = [&](E_TutorialType step, Node& node) {
    node.SetActive(tuto.IsTutorialCleared(step));
  };
  showAfter(E_TutorialType::Guide_FacilityUpgrade, room_upgradeButton->GetNode());
  showAfter(E_TutorialType::Guide_WakeupCat, room_hrButton->GetNode());
  showAfter(E_TutorialType::Guide_SellBox, autoPlayerButton->GetNode());
  showAfter(E_TutorialType::Guide_UpgradePlayer, *packageBtnParents);
  showAfter(E_TutorialType::Guide_UpgradePlayer, *buffListBtnParents);
  showAfter(E_TutorialType::Guide_UpgradePlayer, storeMainButton->GetNode());
  // This holds until the stage has loaded: OnStageLoadComplete then calls TryActiveWolrdMap, which
  // decides by its own rule.
  showAfter(E_TutorialType::Guide_AutoPlay, worldMapButton->GetNode());
}

// While the tutorial runs, the button shows only during the step that is about it. Otherwise it
// depends on whether the step named in the settings has been cleared.
void UIManager::TryActiveWolrdMap() {
  const TutorialManager& tutorial = *TutorialManager::Instance();
  worldMapButton->GetNode().SetActive(
      tutorial.IsTutoRunning()
          ? tutorial.CurrentTutorialType() == E_TutorialType::Guide_WorldMapIcon
          : UserData::Instance()->userTutorialData.IsTutorialCleared(
                TableManager::Config_Setting().WorldMapIconUnlock));
}

void UIManager::TryActivePlayAutoButton(bool active) {
  autoPlayerButton->GetNode().SetActive(active);
}

void UIManager::ShowPlayAutoButtonPoint(bool isActive) { playAutoButtonPoint->SetActive(isActive); }

void UIManager::ShowWorldMapButtonPoint(bool isActive) { worldMapButtonPoint->SetActive(isActive); }

void UIManager::ShowProgressStage(bool effect, const Node* trans, bool isLoad) {
  _progress->ShowProgressStage(effect, trans, isLoad);
}

Vec3 UIManager::GetGoodsUIPos(GoodsType goodsType) const {
  // The first counter with these goods is used, should the list hold two.
  const auto goods = std::ranges::find(goodsUIList, goodsType, &GoodsUI::goodsType);
  return goods == goodsUIList.end() ? Vec3(0) : goods->goodsElement->GoodsTransform().Position();
}

// Undoes this node's own place, turn and scale. For an unturned node at (100, 50) with scale 2,
// the point (120, 60) becomes (10, 5).
Vec2 UIManager::ConvertPositionByLocal(Vec2 value) const {
  return GetNode().World().Inverse().Point(value);
}

void UIManager::ShowToastMessage(std::string text, std::string_view value0,
                                 std::string_view value1) {
  // Those that are showing come first, each group in its old order.
  auto firstHidden = toastMessages.begin();
  // Each showing toast is moved to firstHidden, and the hidden ones before it shift back by one.
  // With A and C hidden and B and D showing, the order A B C D becomes B A C D and then B D A C,
  // which leaves firstHidden at A.
  for (auto toast = toastMessages.begin(); toast != toastMessages.end(); ++toast) {
    if ((*toast)->GetNode().IsActiveSelf()) std::rotate(firstHidden++, toast, toast + 1);
  }

  // With every slot in use, the front one gives up its message for the new one. The list must not
  // be empty, since front() is taken without a check.
  ToastMessage& toast = firstHidden != toastMessages.end() ? **firstHidden : *toastMessages.front();
  toast.ShowToastMessage(std::move(text), value0, value1);
  toast.GetNode().SetAsLastSibling();
}

// A button takes its group when an offer is started on it and does not go back to None, so it
// stays with that buff from then on. The search returns the first button that is the buff's own or
// unused. Null means that other buffs hold them all, so callers have to check for it.
ADBuffButton* UIManager::GetBuffButton(E_BuffGroup buff) const {
  for (const Ref<ADBuffButton>& button : adBuffListButtons) {
    if (button->BuffGroup() == buff || button->BuffGroup() == E_BuffGroup::None) return button;
  }
  return nullptr;
}

void UIManager::AutoPlay(bool isauto) { _autoPlay->AutoPlay(isauto); }

void UIManager::PlayerAutoChange(bool isAuto) { _autoPlay->PlayerAutoChange(isAuto); }

void UIManager::PlayerAutoButton(bool play) { _autoPlay->PlayerAutoButton(play); }

// Both arrows get the target on each update; the one beside the player hides itself while the
// target is on the screen.
void UIManager::OnArrowUpdate(Vec2 playerPos, Vec2 targetPos) {
  _arrows.SetPlayerArrow(playerPos, targetPos);
  _arrows.SetTargetArrow(targetPos);
}

}  // namespace qb
