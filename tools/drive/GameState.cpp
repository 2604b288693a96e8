/*
 * Copies what the running game holds into a plain GameState, drawing on the scene, the save, the
 * tables, the tutorial, the popups and the log. Until the scene has loaded, progress, floor and
 * tutorial keep their defaults, while popups, missing names and, if asked for, the screen are read
 * anyway. Buttons are flipped to count from the top left, so their points can go straight back to
 * the driver as touches.
 */
#include "tools/drive/GameState.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "characters/Customer.h"
#include "characters/Player.h"
#include "characters/PlayerAI.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSurvey.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/facilities/FacilityPackageMaker.h"
#include "stage/facilities/FacilityProducer.h"
#include "stage/facilities/FacilityTable.h"
#include "stage/facilities/FacilityVehicleCounter.h"
#include "stage/products/Product.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialGuides.h"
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
    // Capacity and load are summed over all the hands, so two hands that hold 4 each give a
    // capacity of 8.
    player.capacity += hand->maxProductCount;
    for (const Ref<Product>& product : hand->StackProducts()) {
      player.carrying.push_back(product->productIndex);
    }
  }
  return player;
}

GameState::Stock ReadStock(const ProductStacker* stack) {
  return {stack->CurrentProductIndex, stack->TempProductCount(), stack->maxProductCount};
}

std::map<int, int> ReadOrder(const FacilityVehicleCounter& driveThrough) {
  // There is no order to report until a car is in and has come to a stop.
  if (!driveThrough.IsVehicleCustomerIn() || !driveThrough.IsMoveComplete()) return {};
  std::map<int, int> order = driveThrough.TargetCount();
  // What is left is the target less what the car already has: 3 wanted and 1 delivered leaves 2. A
  // kind that is fully served stays in the map with 0.
  for (auto& [kind, count] : order) count -= driveThrough.CurrentVehicle()->GetProductCount(kind);
  return order;
}

void ReadWork(const FacilityBase& facility, GameState::Facility& read) {
  if (const ProductStacker* bills = facility.Money().Stacker())
    read.bills = bills->TempProductCount();
  // Each kind of facility fills only its own fields, and the rest keep their defaults. Counters
  // and drive-throughs are both tills, so they share the inputs and the staff flag and then add
  // the queue or the order.
  if (const auto* producer = dynamic_cast<const FacilityProducer*>(&facility)) {
    read.output = ReadStock(producer->GetProductStacker());
  } else if (const auto* packer = dynamic_cast<const FacilityPackageMaker*>(&facility)) {
    read.inputs = {ReadStock(packer->InputStackers())};
    read.output = ReadStock(packer->OutputStacker());
    read.isStaffed = packer->hasStaff;
  } else if (const auto* table = dynamic_cast<const FacilityTable*>(&facility)) {
    read.seats = static_cast<int>(table->Seats().size());
    // The table tells how many seats are free, so 4 seats with 1 free make 3 diners.
    read.diners = read.seats - table->RemainTableCount();
  } else if (const auto* till = dynamic_cast<const FacilityTill*>(&facility)) {
    for (const ProductStacker* stack : till->ProductsStacker())
      read.inputs.push_back(ReadStock(stack));
    read.isStaffed = till->hasStaff;
    if (const auto* counter = dynamic_cast<const FacilityCounter*>(till))
      read.queue = counter->WaitCustomerCount();
    if (const auto* driveThrough = dynamic_cast<const FacilityVehicleCounter*>(till))
      read.order = ReadOrder(*driveThrough);
  }
}

GameState::Facility ReadFacility(const FacilityBase& facility) {
  using enum GameState::Facility::State;
  GameState::Facility read{.level = facility.StageLevel(), .kind = ClassNameOf(facility)};
  if (facility.IsPurchased()) {
    read.state = Purchased;
    ReadWork(facility, read);
  } else {
    // Among facilities not yet bought, an active node is what tells one that is on offer from one
    // that is locked.
    read.state = facility.GetNode().IsActiveSelf() ? Purchasable : Locked;
    read.remaining = UserData::Instance()->UserStageData().GetFacilityRemainCost(read.level);
    // A negative remainder from the save is replaced by the full unlock cost. Zero is kept as it
    // is.
    if (read.remaining < 0) read.remaining = facility.stageData.UnlockCost;
  }
  for (const auto& [name, trigger] : facility.Spots()) {
    read.spots.emplace(name, trigger->GetNode().Position2D());
  }
  // This is read whatever the state, and is false for a facility that has no purchase spot.
  read.takesPayment =
      facility.PurchaseTransform() && facility.PurchaseTransform()->IsActiveInHierarchy();
  return read;
}

void ReadFloor(const GameScene& scene, GameState& state) {
  state.player = ReadPlayer(*scene.player);
  state.customers = scene.CurrentCustomerCount();
  state.staff = static_cast<int>(scene.currentStaffs.size());
  for (const Customer* customer : scene.currentCustomers) {
    if (customer->IsSleep) state.sleepers.push_back(customer->GetNode().Position2D());
  }
  // With no stage the list of facilities stays empty, but the player, the customers and the staff
  // have been read by now.
  if (!scene.currentStage) return;
  for (const Ref<FacilityBase>& facility : scene.currentStage->Facilitys()) {
    state.facilities.push_back(ReadFacility(*facility));
  }
}

void ReadTutorial(GameState& state) {
  const TutorialManager& tutorial = *TutorialManager::Instance();
  // A negative number means that no tutorial is running, and the field then stays unset.
  if (tutorial.CurrentTutorial() >= 0) state.tutorial = tutorial.CurrentTutorialType();
  // A highlighted button wins over the arrow. Its world position goes through the camera and is
  // flipped into a screen point, while the arrow's target is passed on as a point of the world.
  if (const std::optional<Vec2> button = tutorial.Guides().HighlightTarget()) {
    state.guide = {true, FlipScreenPoint(Camera::Main()->WorldToScreen(*button))};
  } else if (const std::optional<Vec2> target = UIManager::Instance()->Arrows().Target()) {
    state.guide = {false, *target};
  }
}

void ReadPopups(GameState& state) {
  for (const Ref<PopupBase>& popup : PopupManager::Instance()->CurrentPopups()) {
    state.popups.push_back(ClassNameOf(*popup));
  }
  // The small loading screen is asked for separately and added last, which puts it on top of the
  // list.
  if (GameScene::Instance()->IsSmallLoading()) state.popups.emplace_back("PopupSmallLoading");
}

void ReadScreen(GameState& state) {
  CanvasSurvey survey = CanvasSurvey::Take();
  for (const auto& [name, label, rect] : survey.buttons) {
    // The engine counts y upwards, so the upper edge is max.y. On a screen 1000 high, a button
    // from y 200 to 300 has its top at 700 and, with its height of 100 added, its bottom at 800.
    const Vec2 topLeft = FlipScreenPoint({rect.min.x, rect.max.y});
    state.buttons.push_back({name, label, {topLeft, topLeft + rect.Size()}});
  }
  state.texts = std::move(survey.texts);
  state.clipped = std::move(survey.clipped);
}

}  // namespace

// The flip undoes itself, so the same function serves both directions: on a screen 1000 high, 200
// becomes 800 and 800 becomes 200.
Vec2 FlipScreenPoint(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

std::string ClassNameOf(const Component& component) {
  // The demangler allocates its result with malloc, so it has to be released with free and not
  // with delete.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = demangled.get();
  // Cuts off the namespaces, so qb::PopupMenu becomes PopupMenu. For a name without a colon, npos
  // + 1 wraps to 0 and the whole name is kept.
  return std::string(name.substr(name.rfind(':') + 1));
}

GameState GameState::Read(Detail detail) {
  GameState state;
  const GameScene& scene = *GameScene::Instance();
  if (scene.IsLoadComplete()) {
    // The scene can be loaded and still report that it is loading, so this is read and not
    // assumed. Before that point the default of true stands.
    state.loading = scene.IsLoading();
    ReadProgress(state);
    ReadFloor(scene, state);
    ReadTutorial(state);
  }
  ReadPopups(state);
  if (detail == Detail::All) ReadScreen(state);
  // Last, since laying out the texts may find glyphs missing.
  const std::set<std::string>& missing = Log::Instance()->MissingSoFar();
  state.missing.assign(missing.begin(), missing.end());
  return state;
}

Vec2 GameState::PlayerPosition() { return GameScene::Instance()->player->GetNode().Position2D(); }

// The first button of that name wins. The result points into this state and lives no longer than
// it does. A state read with Detail::Floor has no buttons, so the answer is always null there.
const GameState::Button* GameState::FindButton(std::string_view name) const {
  for (const Button& button : buttons) {
    if (button.name == name) return &button;
  }
  return nullptr;
}

}  // namespace qb
