#pragma once

#include <string_view>

#include "characters/Player.h"
#include "engine/scene/Node.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/TableManager.h"
#include "tests/support/TestGame.h"

// Short cuts for tests that are about one thing on the shop floor, and not about getting there.

namespace qb {

inline StageObject& TheStage() { return *GameScene::Instance()->currentStage; }

inline Player& TheCat() { return *GameScene::Instance()->player; }

inline BigInt Purse() { return UserData::Instance()->GetGoods(GoodsType::Money); }

// The first of its class, in the order of purchase.
template <class Facility>
Facility& First() {
  for (FacilityBase* facility : TheStage().Facilitys()) {
    if (auto* found = dynamic_cast<Facility*>(facility)) return *found;
  }
  throw DriveError("the stage has no such facility");
}

inline void FinishLoading(TestGame& game) {
  game->Step();
  if (!game->StepUntil([] { return !GameScene::Instance()->IsLoading(); }, 10)) {
    throw DriveError("the loading screen stays up");
  }
}

// Puts the player's cat on a spot, such as "purchase" or "money", without the walk.
inline void StandOn(const FacilityBase& facility, std::string_view spotName) {
  for (const auto& [name, trigger] : facility.Spots()) {
    if (name == spotName) return TheCat().SetPosition(trigger->GetNode().Position2D());
  }
  throw DriveError("the facility has no such spot");
}

inline void GoToStage(TestGame& game, int stage) {
  UserData::Instance()->OpenNewStage(stage);
  GameScene::Instance()->NextStage(stage);
  FinishLoading(game);
}

// How far a player has come.
struct Progress {
  static constexpr int kEverything = 127;

  int stage = 1;
  // The slots up to this level are bought; earlier stages are complete.
  int level = kEverything;
  BigInt money = 0;
  // The staff of the last stage. The posts are the cashier's and the packer's.
  int stockers = 0;
  bool hasPostsStaffed = false;
};

inline void StoreHires(UserData& user, const Progress& progress) {
  for (int i = 0; i < progress.stockers; ++i) {
    user.AddUpgradeLevel(E_BuffGroup::NpcHireStaff, progress.stage);
  }
  for (const auto& [index, row] : TableManager::FacilityUpgrade().mapTable) {
    const bool isHire = row.FacilityUpgradeType1 == E_Facility_Upgrade::CounterNpcEmploy;
    if (progress.hasPostsStaffed && isHire && row.StageIndex == progress.stage) {
      user.UserStageData().ChangeFacilityLevel(row.IndexGroup);
    }
  }
}

// Restarts the game on the save of a player who is past the tutorial and has come so far.
inline void SkipTo(TestGame& game, const Progress& progress) {
  FinishLoading(game);
  UserData& user = *UserData::Instance();
  for (const auto& [index, step] : TableManager::Tutorial().mapTable) {
    user.userTutorialData.AddClearedTutoType(step);
  }
  for (int stage = 1; stage <= progress.stage; ++stage) {
    user.OpenNewStage(stage);
    user.ChangeConceptIndex(stage);
    for (const Table_Stage_Data& row : TableManager::Stage().GetStageData(stage)) {
      if (stage == progress.stage && row.Level > progress.level) break;
      user.UserStageData().SetFacilityRemainCost(row.Level, 0);
    }
    user.OnOpenFrontDoor();
    user.OnGetMoney();
  }
  StoreHires(user, progress);
  user.SetGoods(GoodsType::Money, progress.money);
  game.Restart();
  FinishLoading(game);
}

}  // namespace qb
