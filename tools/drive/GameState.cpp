#include "tools/drive/GameState.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "characters/Player.h"
#include "characters/PlayerAI.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSurvey.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/products/Product.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

void ReadProgress(GameState& state) {
  UserData& user = *UserData::Instance();
  state.stage = user.currentStageIndex;
  state.money = user.GetGoods(GoodsType::Money);
  state.points = user.UserStageData().GetFacilityPoint(state.stage);
  state.totalPoints = TableManager::Stage().TotalFacilityPoint();
}

GameState::Player ReadPlayer(const Player& cat) {
  GameState::Player player{.at = cat.GetNode().Position2D(), .isAuto = cat.GetPlayerAI().IsAuto()};
  for (const Ref<ProductStacker>& hand : cat.ProductStackers()) {
    for (const Ref<Product>& product : hand->StackProducts()) {
      player.carrying.push_back(product->productIndex);
    }
  }
  return player;
}

GameState::Facility ReadFacility(const FacilityBase& facility) {
  using enum GameState::Facility::State;
  GameState::Facility read{.level = facility.StageLevel(), .kind = ClassNameOf(facility)};
  if (facility.IsPurchased()) {
    read.state = Purchased;
  } else {
    read.state = facility.GetNode().IsActiveSelf() ? Purchasable : Locked;
    read.remaining = UserData::Instance()->UserStageData().GetFacilityRemainCost(read.level);
    if (read.remaining < 0) read.remaining = facility.stageData.UnlockCost;
  }
  for (const auto& [name, trigger] : facility.Spots()) {
    read.spots.emplace(name, trigger->GetNode().Position2D());
  }
  return read;
}

void ReadFloor(const GameScene& scene, GameState& state) {
  state.player = ReadPlayer(*scene.player);
  state.customers = scene.CurrentCustomerCount();
  state.staff = static_cast<int>(scene.currentStaffs.size());
  if (!scene.currentStage) return;
  for (const Ref<FacilityBase>& facility : scene.currentStage->Facilitys()) {
    state.facilities.push_back(ReadFacility(*facility));
  }
}

void ReadTutorial(GameState& state) {
  const TutorialManager& tutorial = *TutorialManager::Instance();
  if (tutorial.CurrentTutorial() >= 0) state.tutorial = tutorial.CurrentTutorialType();
  if (const std::optional<Vec2> target = UIManager::Instance()->Arrows().Target()) {
    state.guide = {false, *target};
  }
}

void ReadScreen(GameState& state) {
  for (const Ref<PopupBase>& popup : PopupManager::Instance()->CurrentPopups()) {
    state.popups.push_back(ClassNameOf(*popup));
  }
  if (GameScene::Instance()->IsSmallLoading()) state.popups.emplace_back("PopupSmallLoading");

  CanvasSurvey survey = CanvasSurvey::Take();
  for (const auto& [name, label, rect] : survey.buttons) {
    const Vec2 topLeft = FlipScreenPoint({rect.min.x, rect.max.y});
    state.buttons.push_back({name, label, {topLeft, topLeft + rect.Size()}});
  }
  state.texts = std::move(survey.texts);
  state.clipped = std::move(survey.clipped);
}

}  // namespace

Vec2 FlipScreenPoint(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

std::string ClassNameOf(const Component& component) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = demangled.get();
  return std::string(name.substr(name.rfind(':') + 1));
}

GameState GameState::Read() {
  GameState state;
  const GameScene& scene = *GameScene::Instance();
  if (scene.IsLoadComplete()) {
    state.loading = scene.IsLoading();
    ReadProgress(state);
    ReadFloor(scene, state);
    ReadTutorial(state);
  }
  ReadScreen(state);
  // Last, since laying out the texts may find glyphs missing.
  const std::set<std::string>& missing = Log::Instance()->MissingSoFar();
  state.missing.assign(missing.begin(), missing.end());
  return state;
}

const GameState::Button* GameState::FindButton(std::string_view name) const {
  for (const Button& button : buttons) {
    if (button.name == name) return &button;
  }
  return nullptr;
}

}  // namespace qb
