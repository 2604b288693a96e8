/*
 * Walks the rows of the loaded tables and looks up what they point to: rows of other tables,
 * texts, icons, sprites, stage documents, music, prefabs and shop products. The results of the
 * lookups are mostly thrown away, since what counts is the miss that is noted on the way. Each row
 * is handled in an Attempt of its own, under that row's place. The floor, upgrade and shop passes
 * hand nothing to each other, but the tables and the AssetLoader must be up before any of them
 * runs.
 */
#include "characters/CatBody.h"
#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "core/ResourcesLoader.h"
#include "core/SoundManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/MainQueue.h"
#include "platform/providers/LocalStore.h"
#include "stage/facilities/Vehicle.h"
#include "tables/TableManager.h"
#include "tools/content-check/Checks.h"
#include "tools/content-check/Inspection.h"

namespace qb {
namespace {

using Tables = TableManager;

// Each of these asks for something as the game does, which notes it when it is missing.
void AskText(int index) {
  // Zero stands for no text and is passed over. English alone is asked for here, since CheckTexts
  // goes through the languages of the string table.
  if (index != 0) GameUtil::GetDes(index, Language::En);
}

void AskIcon(std::string_view name) {
  // An empty name counts as no icon. AskProductSprite has no such exception, so an empty name
  // there is still looked up.
  if (!name.empty()) ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Icon, name);
}

void AskProductSprite(std::string_view name) {
  ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_Product, name);
}

template <class Table>
void AskRow(const Table& table, int index) {
  if (!table.mapTable.Contains(index)) {
    // A missing row is logged and not thrown, so the caller goes on to the other names of the same
    // row.
    Log::Missing("row", fmt::format("{} in {}", index, table.TableName()));
  }
}

void AskGoods(int index) {
  // Goods that have a GoodsType of their own need no row in Item. The sprite is asked for in both
  // cases.
  if (GameConfig::GetGoodsType(index) == GoodsType::None) AskRow(Tables::Item(), index);
  ResourcesLoader::LoadItemSprite(index);
}

template <class Table, class Ask>
void AskForEachRow(Inspection& inspection, const Table& table, Ask ask) {
  for (const auto& [index, row] : table.mapTable) {
    // One Attempt for each row ties whatever goes wrong to the row that caused it.
    inspection.Attempt(inspection.Row(table, index), [&] { ask(row); });
  }
}

void AskStageLook(const Table_Stage_Base_Data& stage) {
  // The index is padded to two digits: stage 3 asks for Stages/Stage03 and stage 12 for
  // Stages/Stage12.
  AssetLoader::Instance()->LoadDocument(fmt::format("Stages/Stage{:02}", stage.Index));
  // With no sound manager the name of the music goes unchecked.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(stage.StageBgm, false);
  AskIcon(stage.PopupLogoImage);
  AskIcon(stage.OpenPopupImage);
  AskProductSprite(stage.ProductBoxPrefab + "_0");
  AskProductSprite(stage.ProductBoxPrefab + "_1");
  for (const std::string& color : {stage.Color1, stage.Color2}) {
    // The columns hold colours without the leading mark, so FF8800 is parsed as #FF8800, while the
    // log gets the text as the table has it.
    if (!Color::Parse("#" + color)) Log::Missing("colour", color);
  }
  for (const int kind :
       {GameConfig::PizzaIndex, GameConfig::CokeIndex, GameConfig::PizzaPackageIndex}) {
    // The last argument picks the kind of path: true gives the name looked up among the icons, and
    // false, further down, the one in the product atlas. The package is asked for only as an icon.
    AskIcon(GameUtil::GetProductPath(kind, stage.Index, true));
  }
  for (const int kind : {GameConfig::PizzaIndex, GameConfig::CokeIndex}) {
    AskProductSprite(GameUtil::GetProductPath(kind, stage.Index, false));
    AskProductSprite(GameUtil::GetEatProductPath(kind, stage.Index, true));
  }
}

void AskBody(const Table_NPC_Data& row) {
  PrefabManager* pools = PrefabManager::Instance();
  const std::string key = PrefabManager::KeyOf(row.Prefab);
  // The row's type decides which component the prefab is fetched as. Rows of other types, and all
  // rows when there is no PrefabManager, ask for nothing.
  if (pools && row.Type == E_NPC::Customer) pools->GetPrefabObject<CatBody>(key);
  if (pools && row.Type == E_NPC::Car) pools->GetPrefabObject<Vehicle>(key);
}

void CheckFloorNames(Inspection& inspection) {
  AskForEachRow(inspection, Tables::Stage_Base(), AskStageLook);
  AskForEachRow(inspection, Tables::NPC(), AskBody);
  AskForEachRow(inspection, Tables::Stage(), [](const Table_Stage_Data& row) {
    AskRow(Tables::Stage_Base(), row.StageIndex);
    AskRow(Tables::Facility(), row.FacilityIndex);
    // ValueId1 is taken as an NPC index only for staff content, so in other rows it is left alone.
    if (row.ContentType == Table_Stage_Data::kStaffContent) AskRow(Tables::NPC(), row.ValueId1);
  });
  AskForEachRow(inspection, Tables::StageReward(), [](const Table_StageReward_Data& row) {
    AskRow(Tables::Stage_Base(), row.Stage);
    AskGoods(row.RewardId1);
    // The second reward is optional, and zero or less means that there is none. The first is
    // always asked for.
    if (row.RewardId2 > 0) AskGoods(row.RewardId2);
  });
  // The icon column here is a number, and its decimal digits are the sprite's name: 101 asks for
  // "101".
  AskForEachRow(inspection, Tables::Product(),
                [](const Table_Product_Data& row) { AskProductSprite(std::to_string(row.Icon)); });
  AskForEachRow(inspection, Tables::Tutorial(),
                [](const Table_Tutorial_Data& row) { AskText(row.Description); });
  AskForEachRow(inspection, Tables::LocalNotification(),
                [](const Table_LocalNotification_Data& row) {
                  AskText(row.Title);
                  AskText(row.Content);
                });
}

void CheckUpgradeNames(Inspection& inspection) {
  AskForEachRow(inspection, Tables::FacilityUpgrade(), [](const Table_FacilityUpgrade_Data& row) {
    AskText(row.Title);
    AskText(row.Des);
    AskIcon(row.Icon);
    if (row.FacilityUpgradeType1 == E_Facility_Upgrade::CounterNpcEmploy) {
      AskRow(Tables::NPC(), static_cast<int>(row.Value1));
    }
  });
  AskForEachRow(inspection, Tables::Buff(), [](const Table_Buff_Data& row) {
    AskText(row.Name);
    AskIcon(row.Icon);
  });
  AskForEachRow(inspection, Tables::Upgrade(), [](const Table_Upgrade_Data& row) {
    AskRow(Tables::Buff(), row.BuffIndex);
    // Zero means no NPC. BuffIndex has no such exception, so a zero there must be a row of Buff.
    if (row.NpcIndex != 0) AskRow(Tables::NPC(), row.NpcIndex);
  });
  AskForEachRow(inspection, Tables::RewardAD(), [](const Table_RewardAD_Data& row) {
    AskRow(Tables::Buff(), row.RewardIndex);
    AskText(row.Name);
    AskText(row.Description);
    AskIcon(row.Image);
  });
}

void CheckShopNames(Inspection& inspection) {
  MainQueue queue;
  // The store is built on the queue, so the queue is declared first and destroyed last.
  LocalStore store(queue);
  const auto askProduct = [&](std::string_view key) {
    store.Find(Table_Shop::GetPurchaseKey(key));
  };
  inspection.Attempt(inspection.Setting("RemoveAdPurchaseKey"),
                     [&] { askProduct(Tables::Config_Setting().RemoveAdPurchaseKey); });
  inspection.Attempt(inspection.Setting("WeeklyDirectItemId"),
                     [] { AskGoods(Tables::Config_Setting().WeeklyDirectItemId); });

  AskForEachRow(inspection, Tables::Shop(), [&](const Table_Shop_Data& row) {
    // The row's own index doubles as the index of its text.
    AskText(row.Index);
    AskIcon(row.Icon);
    AskIcon(row.LobbyIcon);
    if (row.PriceType == E_Buy_Type::IAP) askProduct(row.PurchaseKey);
  });
  AskForEachRow(inspection, Tables::Package(), [](const Table_Package_Data& row) {
    // ItemId is an index into Buff or the index of some goods, depending on the row's type.
    row.Type == E_Shop_Type::Buff ? AskRow(Tables::Buff(), row.ItemId) : AskGoods(row.ItemId);
    AskText(row.Text);
  });
  AskForEachRow(inspection, Tables::TimingPackage(), [](const Table_TimingPackage_Data& row) {
    AskRow(Tables::Shop(), row.ShopId);
    if (row.Condition == E_Timing_Condition::GetBuff) {
      // The condition value is text. One that is no number becomes 0, and is then noted as a
      // missing row 0 if Buff has none.
      AskRow(Tables::Buff(), ParseNumber<int>(row.ConValue1).value_or(0));
    }
  });
  AskForEachRow(inspection, Tables::Item(), [](const Table_Item_Data& row) { AskIcon(row.Icon); });
}

}  // namespace

void CheckTableNames(Inspection& inspection) {
  CheckFloorNames(inspection);
  CheckUpgradeNames(inspection);
  CheckShopNames(inspection);
}

}  // namespace qb
