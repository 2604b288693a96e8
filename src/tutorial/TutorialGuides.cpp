/*
 * Runs what the player sees during a tutorial step. Guide picks a coroutine by the type of the
 * step: one waits for a touch, one aims arrows at a facility, and the others lead up to a
 * highlighted HUD button. Highlights go through StartHighlight, which replaces the running one, so
 * _selectUI and _isTutoUISelected serve a single highlight at a time. The arrow and button guides
 * check again after waiting whether their step is still the current one, because it may be cleared
 * in the meantime.
 */
#include "tutorial/TutorialGuides.h"

#include <algorithm>
#include <utility>

#include "characters/Player.h"
#include "characters/PlayerAI.h"
#include "core/CameraManager.h"
#include "core/GameConfig.h"
#include "core/PrefabManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/facilities/FacilityBase.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/products/ProductStacker.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPrices.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

constexpr int kSaveUpText = 9650;
// How often a guide that waits for money or progress looks again.
constexpr float kGuidePollSeconds = 0.5f;

bool IsCurrentStep(const Table_Tutorial_Data& step) {
  return TutorialManager::Instance()->CurrentTutorial() == step.Index;
}

Until NoPopup() {
  return Until{[] { return !PopupManager::Instance()->IsPopup(); }};
}

// A button inside a popup is lost once that popup is inactive, and a button outside of one is lost
// while a popup is up. Null is never out of reach, so a highlight without a button waits for a
// press.
bool IsOutOfReach(const Node* button) {
  const PopupBase* popup = button ? button->GetComponentInParent<PopupBase>() : nullptr;
  if (popup) return !popup->GetNode().IsActiveInHierarchy();
  return button && PopupManager::Instance()->IsPopup();
}

// The lesson on upgrades is over for a player who has bought one unasked.
void OpenPlayerUpgrades() {
  if (UserData::Instance()->userTutorialData.IsTutorialCleared(
          E_TutorialType::Guide_UpgradePlayer)) {
    TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_UpgradeIcon);
  }
  PopupManager::Instance()->ShowUpgradePopup(E_BuffTarget::Player);
}

// The tip of the arrow of a step; nothing when its facility is not there.
std::optional<Vec2> ArrowTarget(const Table_Tutorial_Data& step) {
  const StageObject* stage = GameScene::Instance()->currentStage;
  const FacilityBase* facility = stage ? stage->GetFacilityByLevel(step.Level) : nullptr;
  const Node* place = facility ? facility->TutorialBaseTr() : nullptr;
  if (!place) return std::nullopt;
  return place->Position2D() + Vec2(step.ArrowVector);
}

bool CarriesAnyOf(const FacilityTill& till) {
  const Player& cat = *GameScene::Instance()->player;
  return std::ranges::any_of(till.ProductsStacker(), [&cat](const ProductStacker* shelf) {
    return cat.IsCarrying(shelf->CurrentProductIndex);
  });
}

// The step of the first sale whose arrow the cat is to follow instead: a counter keeps nothing over
// a restart, so it may lack what was put on it. Empty-pawed, the cat goes to the maker of what is
// lacking; carrying it, to the shelf; and otherwise where the step points.
std::optional<E_TutorialType> DetourOf(const Table_Tutorial_Data& step,
                                       const FacilityBase& facility) {
  using enum E_TutorialType;
  if (step.Type != Guide_Display && step.Type != Guide_SellItem) return std::nullopt;
  const auto* counter = dynamic_cast<const FacilityCounter*>(&facility);
  if (!counter) return std::nullopt;
  const int lacking = counter->TutorialLackingKind();
  if (lacking <= 0) return std::nullopt;
  // Comes before the maker branches: a cat that carries any product of this counter is sent to the
  // shelf, even when a different kind is the one lacking.
  if (CarriesAnyOf(*counter)) return Guide_Display;
  if (lacking == GameConfig::PizzaIndex) return Guide_StackPizza;
  if (lacking == GameConfig::CokeIndex) return Guide_StackCoke;
  return std::nullopt;
}

// The step's own row, or that of its detour.
Table_Tutorial_Data AimOf(const Table_Tutorial_Data& step, const FacilityBase& facility) {
  const std::optional<E_TutorialType> detour = DetourOf(step, facility);
  // A detour to the step's own type keeps the row at hand, because the lookup by type would give
  // the first row of that type, which need not be this one.
  if (!detour || *detour == step.Type) return step;
  return TutorialManager::Instance()->GetCachedTutorialDataByType(*detour);
}

}  // namespace

// The highlight stops first, so that its routine cannot go on with a panel that has already gone
// back to the pool.
void TutorialGuides::Reset() {
  _highlight.Stop();
  _toast.Kill();
  KillSelectUI();
  KillGesture();
}

// The step is passed by value down to the routines, since they stay suspended over many frames and
// must not depend on the caller's row.
Routine TutorialGuides::Guide(Table_Tutorial_Data step) {
  using enum E_TutorialType;
  const UIManager& hud = *UIManager::Instance();
  switch (step.Type) {
    case Control: return GestureGuide(step);
    case Guide_UpgradeIcon:
    case Guide_HireStaff: return UpgradeGuide(step, &hud.UpgradeButtonPos(), OpenPlayerUpgrades);
    case Guide_FacilityUpgradeIcon:
      return UpgradeGuide(step, &hud.UpgradeFacilityButtonPos(),
                          [] { PopupManager::Instance()->ShowFacilityUpgrade(); });
    case Guide_WorldMapIcon: return WorldMapGuide(step);
    case Guide_AutoPlay: return AutoPlayGuide(step);
    default: return ArrowGuide(step);
  }
}

Routine TutorialGuides::GestureGuide(Table_Tutorial_Data step) {
  const auto* paw = PrefabManager::Instance()->GetPrefab<Animator>(
      PrefabManager::KEY_UI_Tutorial_HandGesture, UIManager::Instance()->UIMainTransform());
  // Without a paw the guide still says its sentence and waits for the touch.
  if (paw) _gesture = &paw->GetNode();
  _toast.Show(step.Description, TutorialToast::Layer::UnderPopups);
  co_await Until{[] { return Input::Instance()->TouchCount() > 0; }};

  KillGesture();
  TutorialManager::Instance()->ClearTutorial(step.Type);
}

Routine TutorialGuides::ArrowGuide(Table_Tutorial_Data step) {
  StageObject* stage = GameScene::Instance()->currentStage;
  const Ref<FacilityBase> facility = stage ? stage->GetFacilityByLevel(step.Level) : nullptr;
  // With no stage or no such facility the guide ends at once, and TutorialProcess tries it again
  // on the next frame.
  if (!facility) co_return;

  stage->SetPurchasableObjectByTutorial(step);
  // Waits until the facility reports itself ready for this type of step; a step that is cleared
  // first ends the guide instead.
  co_await Until{[&] { return !IsCurrentStep(step) || facility->GetIstutorialActive(step.Type); }};
  if (!IsCurrentStep(step)) co_return;

  Node* place = facility->TutorialBaseTr();
  // There is nothing to point at, so the step is skipped for any level (-1). It leaves the list
  // without being recorded as cleared.
  if (!place) co_return TutorialManager::Instance()->ClearTutorial(step.Type, -1, true);

  const auto explain = [this, step, facility] {
    if (!IsCurrentStep(step) || !facility) return;
    _toast.Show(AimOf(step, *facility).Description, TutorialToast::Layer::UnderPopups);
  };
  // The sentence comes when the camera move starts, not now. That is why explain tests the step
  // and the facility again.
  CameraManager::Instance()->AddCameraEvent({.Destination = place,
                                             .OnStart = WhileAlive(this, explain),
                                             .AddPos = Vec2(step.ArrowVector),
                                             .ZoomSize = step.CameraSize});

  UIManager::Instance()->ActivateArrow();
  int aimedIndex = step.Index;
  while (IsCurrentStep(step) && facility) {
    const Table_Tutorial_Data aim = AimOf(step, *facility);
    // The sentence is repeated only when the aim moves to another row. If step 12 detours to row
    // 8, the first pass compares 12 with 8 and shows the new text; the next compares 8 with 8 and
    // stays quiet.
    if (std::exchange(aimedIndex, aim.Index) != aim.Index) {
      _toast.Show(aim.Description, TutorialToast::Layer::UnderPopups);
    }
    // Aimed anew in each frame, because the player moves and the detour may change.
    if (const std::optional<Vec2> target = ArrowTarget(aim)) {
      UIManager::Instance()->OnArrowUpdate(
          GameScene::Instance()->player->BodyTransform().Position2D(), *target);
    }
    co_await NextFrame{};
  }
}

void TutorialGuides::LeaveArrowsToStage() {
  if (StageObject* stage = GameScene::Instance()->currentStage) stage->ShowNextFacilityGuide();
}

Routine TutorialGuides::UpgradeGuide(Table_Tutorial_Data step, Ref<Node> button,
                                     std::function<void()> open) {
  co_await NoPopup();
  // Said once, ahead of the polling loop, and only to a player who cannot pay yet.
  if (IsCurrentStep(step) && !CanAffordTutorialStep(step.Type)) {
    _toast.Show(kSaveUpText, TutorialToast::Layer::UnderPopups);
  }
  // Looks twice a second until the step is affordable with no popup open. If the step ends first,
  // HudButtonGuide notices and returns without a highlight.
  while (IsCurrentStep(step) &&
         (!CanAffordTutorialStep(step.Type) || PopupManager::Instance()->IsPopup())) {
    co_await Seconds{kGuidePollSeconds};
  }
  co_await HudButtonGuide(step, button, std::move(open));
}

// Without a facility of its own the step has the stage lead from purchase to purchase.
Routine TutorialGuides::WorldMapGuide(Table_Tutorial_Data step) {
  UserData& user = *UserData::Instance();
  if (!user.IsNextStageEnabled() && step.Level > 0) co_return co_await ArrowGuide(step);

  LeaveArrowsToStage();
  while (IsCurrentStep(step) && !user.IsNextStageEnabled()) co_await Seconds{kGuidePollSeconds};
  co_await NoPopup();
  // The step may have been cleared during either wait, and the world map button must not be marked
  // for it then.
  if (!IsCurrentStep(step)) co_return;

  UIManager& hud = *UIManager::Instance();
  hud.ShowWorldMapButtonPoint(true);
  hud.TryActiveWolrdMap();
  co_await HudButtonGuide(step, &hud.WorldMapButtonPos(), [&hud] {
    hud.ShowWorldMapButtonPoint(false);
    PopupManager::Instance()->ShowWolrdMap();
  });
}

Routine TutorialGuides::AutoPlayGuide(Table_Tutorial_Data step) {
  co_await NoPopup();
  UIManager& hud = *UIManager::Instance();
  hud.ShowPlayAutoButtonPoint(true);
  hud.TryActivePlayAutoButton(true);

  // Tells a press from a highlight that was given up. HudButtonGuide returns in both cases, but
  // only a press may lead to the step being cleared.
  bool isPressed = false;
  co_await HudButtonGuide(step, &hud.AutoPlayerTransform(), [&] {
    isPressed = true;
    hud.ShowPlayAutoButtonPoint(false);
    _toast.Kill();
    hud.AutoPlay(!GameScene::Instance()->player->GetPlayerAI().IsAuto());
  });
  if (!isPressed) co_return;

  // The step stays on the list for TutorialAutoTime seconds after the press and is cleared only
  // then.
  co_await Seconds{TableManager::Config_Setting().TutorialAutoTime};
  TutorialManager::Instance()->ClearTutorial(step.Type);
}

Routine TutorialGuides::HudButtonGuide(Table_Tutorial_Data step, Ref<Node> button,
                                       std::function<void()> onPress) {
  co_await NoPopup();
  if (!IsCurrentStep(step)) co_return;

  co_await StartHighlight({.type = step.Type,
                           .look = {.selectArea = button},
                           .text = step.Description,
                           .complete = [onPress](E_TutorialType) { onPress(); }});
  // The press may have opened a popup, and the guide lasts until it is closed. If the step was not
  // cleared by then, TutorialProcess runs the guide again and the button is highlighted anew.
  co_await NoPopup();
}

RoutineHandle TutorialGuides::StartHighlight(Highlight highlight) {
  // The old routine is stopped before its panel is taken away, as both would otherwise work on
  // _selectUI. A highlight replaced in this way does not call its complete.
  _highlight.Stop();
  KillSelectUI();
  return _highlight = StartRoutine(RunHighlight(std::move(highlight)));
}

Routine TutorialGuides::RunHighlight(Highlight highlight) {
  _selectUI = PrefabManager::Instance()->GetPrefab<TutorialSelectUI>(
      PrefabManager::KEY_UI_Tutorial_SelectUI, UIManager::Instance()->FrontPopupTransform());
  if (!_selectUI) co_return;
  if (highlight.isTextFirst) _toast.Show(highlight.text, TutorialToast::Layer::OverPopups);
  _selectUI->Activate();
  co_await Seconds{highlight.delay};

  // Lowered only after the delay, so a press reported before the highlight is up does not count.
  _isTutoUISelected = false;
  _selectUI->ShowUI(highlight.look);
  if (!highlight.isTextFirst) _toast.Show(highlight.text, TutorialToast::Layer::OverPopups);
  co_await Until{[&] { return _isTutoUISelected || IsOutOfReach(highlight.look.selectArea); }};

  KillSelectUI();
  _toast.Kill();
  // Comes last, with panel and toast already gone, so that this cleanup does not remove what
  // complete puts up. The flag is still false when the button went out of reach, and complete is
  // left out.
  if (std::exchange(_isTutoUISelected, false) && highlight.complete)
    highlight.complete(highlight.type);
}

std::optional<Vec2> TutorialGuides::HighlightTarget() const {
  return _selectUI ? _selectUI->Target() : std::nullopt;
}

void TutorialGuides::KillSelectUI() {
  if (!_selectUI) return;
  // The exchange empties the field before the pool gets the node, so a second call finds null and
  // does nothing.
  PrefabManager::Instance()->KillPrefab(PrefabManager::KEY_UI_Tutorial_SelectUI,
                                        &std::exchange(_selectUI, nullptr)->GetNode());
}

void TutorialGuides::KillGesture() {
  if (!_gesture) return;
  PrefabManager::Instance()->KillPrefab(PrefabManager::KEY_UI_Tutorial_HandGesture,
                                        std::exchange(_gesture, nullptr));
}

}  // namespace qb
