/*
 * Takes payment for shop rows and turns them into goods in the save. PayInStore reports success
 * alone, and the caller then picks the grant that suits the row. The three ordinary grants add the
 * goods and pass through RecordAndThank, while the weekly package goes through GiveWeeklyItem,
 * both at the purchase and at each later claim. Nothing is kept here: the state lives in UserData.
 */
#include "ui/popups/shop/ShopOrders.h"

#include "core/GameUtil.h"
#include "save/UserData.h"
#include "services/StoreService.h"
#include "stage/GameScene.h"
#include "tables/TableManager.h"
#include "ui/hud/UIManager.h"

namespace qb {
namespace {

constexpr int kBoughtText = 1105;

void RecordAndThank(const Table_Shop_Data& row, bool isNamed) {
  UserData::Instance()->userTimeData.AddPurchaseHistory(row);
  const std::string name = isNamed ? GameUtil::GetDes(row.Index) + "\n" : "";
  UIManager::Instance()->ShowToastMessage(name + GameUtil::GetDes(kBoughtText), {}, "logo");
}

// Marks the time along with the gift, so the purchase itself uses up that day and the first claim
// has to wait.
void GiveWeeklyItem() {
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  UserData::Instance()->userTimeData.SetWeaklyItemTime();
  UserData::Instance()->AddItems(settings.WeeklyDirectItemId, settings.WeeklyDirectItemValue);
}

}  // namespace

std::string ShopOrders::StorePrice(const Table_Shop_Data& row) {
  return StoreService::Instance()->GetLocalizedPrice(Table_Shop::GetPurchaseKey(row.PurchaseKey));
}

void ShopOrders::PayInStore(const Table_Shop_Data& row, std::function<void()> onPaid) {
  StoreService::Instance()->Purchase(Table_Shop::GetPurchaseKey(row.PurchaseKey),
                                     [onPaid = std::move(onPaid)](PurchaseResult result) {
                                       // Any other result is dropped without a word to the caller.
                                       if (result == PurchaseResult::Success) onPaid();
                                     });
}

void ShopOrders::GrantPackage(const Table_Shop_Data& row) {
  UserData& user = *UserData::Instance();
  // ItemId serves twice: it finds the package's contents here, and is itself added as an item
  // below.
  for (const Table_Package_Data& content : TableManager::Package().FindList(row.ItemId)) {
    user.AddItems(content.ItemId, content.ItemValue);
    if (content.Type == E_Shop_Type::Buff) {
      user.AddShopBuff(content.ItemId, content.ItemValue, row.ConceptId);
    }
  }
  user.AddItems(row.ItemId, row.ItemValue);
  GameScene::SetADItem();
  RecordAndThank(row, true);
}

void ShopOrders::GrantItem(const Table_Shop_Data& row) {
  UserData& user = *UserData::Instance();
  user.AddItems(row.ItemId, row.ItemValue);
  GameScene::SetADItem();
  if (row.ItemType == E_Shop_Type::Buff) user.AddShopBuff(row.ItemId, row.ItemValue, row.ConceptId);
  RecordAndThank(row, true);
}

void ShopOrders::GrantForAdvertisement(const Table_Shop_Data& row) {
  UserData& user = *UserData::Instance();
  const bool isStep = row.Category == E_Shop_Category::StepRoll;
  user.AddItems(row.ItemId, row.ItemValue);
  RecordAndThank(row, !isStep);
  if (isStep) user.userTimeData.SetStepRollIndex(row.Index, TableManager::Shop().StepRollData());
}

bool ShopOrders::IsWeekly(const Table_Shop_Data& row) {
  return row.Category == E_Shop_Category::None ||
         row.Category == E_Shop_Category::WeeklyItemPackage;
}

bool ShopOrders::OwnsWeekly(const Table_Shop_Data& row) {
  return IsWeekly(row) && UserData::Instance()->HasItems(row.ItemId);
}

// A row with an ItemValue of 6 gives the weekly item now and 6 days, so the item comes 7 times
// once each day is claimed.
void ShopOrders::GrantWeekly(const Table_Shop_Data& row) {
  UserData::Instance()->AddItems(row.ItemId, row.ItemValue);
  GiveWeeklyItem();
}

bool ShopOrders::ClaimWeekly(const Table_Shop_Data& row) {
  UserData& user = *UserData::Instance();
  // The time is checked first, so a claim made too early does not cost a day. A day that cannot be
  // taken off ends the claim before the item is given.
  if (user.userTimeData.CheckWeaklyItemTime() || !user.AddGoods(row.ItemId, -1, false)) {
    return false;
  }
  GiveWeeklyItem();
  return true;
}

}  // namespace qb
