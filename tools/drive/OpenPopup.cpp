#include "tools/drive/OpenPopup.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "save/UserData.h"
#include "tables/TableManager.h"
#include "tools/drive/GameState.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/extras/PopupLackItem.h"
#include "ui/popups/menu/PopupNormal.h"
#include "ui/popups/worldmap/PopupWolrdMap.h"
#include "ui/popups/worldmap/PopupWolrdMapSelect.h"
#include "ui/popups/worldmap/PopupWorldMapOfflineReward.h"

namespace qb {
namespace {

struct EntryPoint {
  std::string_view className;
  // A plain function pointer takes functions and lambdas that capture nothing, which lets the
  // table below be constexpr.
  void (*open)(PopupManager& popups);
};

// An open popup may have moved to the layer beside the manager's.
Node* FindFixedPopup(std::string_view className) {
  const Node& layers = *PopupManager::Instance()->GetNode().Parent();
  // Inactive nodes are searched too, since a popup that is not showing may be switched off.
  for (const PopupBase* popup : layers.GetComponentsInChildren<PopupBase>(Inactive::Include)) {
    if (ClassNameOf(*popup) == className) return &popup->GetNode();
  }
  return nullptr;
}

// For a popup that the scene doesn't hold. It is destroyed when it closes.
Node& MakePopup(const std::string& name) {
  // The name is a path below the popup templates, so "Menu/Normal" loads
  // Templates/UI/Popups/Menu/Normal. Each call makes a new popup.
  Node& popup = *Instantiate("Templates/UI/Popups/" + name, PopupManager::Instance()->GetNode());
  PopupManager::BindRunTimePopup(popup, true);
  return popup;
}

void OpenBuffOffer(PopupManager& popups) {
  constexpr E_BuffGroup kBuff = E_BuffGroup::PlayerSpeed;
  // The group that is offered and the reward row come from the same constant, so the two always
  // match.
  popups.ShowAdReward(kBuff, TableManager::RewardAD().FindBuff(kBuff), {}, {});
}

template <class Panel>
Panel& OpenMapFor(PopupManager& popups) {
  // The map is shown before its panel is fetched, so the caller opens the panel with the map
  // already up.
  popups.ShowWolrdMap();
  return *popups.FixedPopup<Panel>();
}

void OpenNextShopPanel(PopupManager& popups) {
  OpenMapFor<PopupWolrdMap>(popups).ShowWorldMapSelectPopup(2);
}

void OpenIncomePanel(PopupManager& popups) {
  // The callback closes all popups and not just this one, so the map opened for it does not stay
  // behind.
  OpenMapFor<PopupWorldMapOfflineReward>(popups).ShowOfflinePopup(
      1, [] { PopupManager::Instance()->CloseAllPopup(); }, {});
}

void OpenShopSelection(PopupManager& popups) {
  auto* popup = popups.FixedPopup<PopupWolrdMapSelect>();
  // The manager gets the showing as a function to call. It captures the pointer by value, because
  // the local variable is gone once this function returns.
  popups.AddPopup(popup, [popup] { popup->ShowWolrdMapSelectPopup(2, {}); }, false, false);
}

// The first package that is on offer.
void OpenPackageOffer(PopupManager& popups) {
  const auto& rows = TableManager::Shop().UpdateShopData(ShopType::Package);
  // With no package on offer an empty row is used, since front() must not be called on an empty
  // list.
  const Table_Shop_Data row = rows.empty() ? Table_Shop_Data{} : rows.front();
  popups.ShowPackages(row.Category, row, {});
}

void OpenReceipt(PopupManager& popups) {
  // The row is put together by hand: the item and its amount come from the settings, and the other
  // fields keep their defaults.
  Table_Shop_Data row;
  row.ItemId = TableManager::Config_Setting().WeeklyDirectItemId;
  row.ItemValue = TableManager::Config_Setting().WeeklyDirectItemValue;
  popups.ShowGetItem(row, {});
}

void OpenShortfall(PopupManager& popups) {
  auto* popup = MakePopup("Extras/LackItem").GetComponent<PopupLackItem>();
  // The price is set 250 above what the player owns, so the money falls short whatever the save
  // holds: 1000 in hand gives a price of 1250.
  const BigInt price = UserData::Instance()->GetGoods(GoodsType::Money) + 250;
  const auto show = [popup, price] { popup->ShowLackItemPopup(GoodsType::Money, price); };
  popups.AddPopup(popup, show, true, false);
}

// The words of the forced update, in a dialog that can be closed.
void OpenNotice(PopupManager& popups) {
  auto* popup = MakePopup("Menu/Normal").GetComponent<PopupNormal>();
  const Language language = UserData::Instance()->userSettingData.UserLanguage();
  const auto show = [popup, language] {
    popup->ShowNormalPopup(language, 1002, 1003, 0, 1004, {});
  };
  popups.AddPopup(popup, show, true, false);
}

// The names must be spelled as ClassNameOf gives them, since callers use those and PopupNames
// merges the two lists by them. If a name stood here twice, only the first entry would be used.
constexpr EntryPoint kEntryPoints[] = {
    {"PopupAdReward", OpenBuffOffer},
    {"PopupAutoReward", [](PopupManager& popups) { popups.ShowAutoPlay({}); }},
    {"PopupFacilityUpgrade", [](PopupManager& popups) { popups.ShowFacilityUpgrade(); }},
    {"PopupGetItem", OpenReceipt},
    {"PopupInfoStep", [](PopupManager&) { MakePopup("Extras/InfoStep").Send("ShowPopup"); }},
    {"PopupLackItem", OpenShortfall},
    {"PopupMainShop", [](PopupManager& popups) { popups.ShowShopPopup(); }},
    {"PopupMenu", [](PopupManager& popups) { popups.ShowMenuPopup(); }},
    {"PopupNormal", OpenNotice},
    {"PopupOfflineReward", [](PopupManager& popups) { popups.ShowOfflinePopup(500); }},
    {"PopupPackages", OpenPackageOffer},
    {"PopupShop", [](PopupManager&) { MakePopup("Extras/EmptyShop").Send("ShowPopup"); }},
    {"PopupSmallLoading", [](PopupManager&) { MakePopup("SmallLoading").Send("ShowPopup"); }},
    {"PopupStageClear", [](PopupManager& popups) { popups.ShowStageClearPopup({}); }},
    {"PopupStageOpen", [](PopupManager& popups) { popups.ShowStageOpenPopup({}); }},
    {"PopupUpgrade", [](PopupManager& popups) { popups.ShowUpgradePopup(E_BuffTarget::Player); }},
    {"PopupWolrdMap", [](PopupManager& popups) { popups.ShowWolrdMap(); }},
    {"PopupWolrdMapSelect", OpenShopSelection},
    {"PopupWolrdMapSelectConfirm", OpenNextShopPanel},
    {"PopupWorldMapOfflineReward", OpenIncomePanel},
};

}  // namespace

bool OpenPopup(std::string_view className) {
  const auto* entry = std::ranges::find(kEntryPoints, className, &EntryPoint::className);
  // An entry here wins over a popup of the same class in the scene, which would otherwise be shown
  // without arguments.
  if (entry != std::end(kEntryPoints)) {
    entry->open(*PopupManager::Instance());
    return true;
  }
  Node* popup = FindFixedPopup(className);
  if (popup) popup->Send("ShowPopup");
  // False means that the name was found nowhere and nothing was done. True means that the popup
  // was asked to show.
  return popup != nullptr;
}

std::vector<std::string> PopupNames() {
  std::vector<std::string> names;
  for (const EntryPoint& entry : kEntryPoints) names.emplace_back(entry.className);
  const Node& layers = *PopupManager::Instance()->GetNode().Parent();
  for (const PopupBase* popup : layers.GetComponentsInChildren<PopupBase>(Inactive::Include)) {
    names.push_back(ClassNameOf(*popup));
  }
  // Sorting comes first because unique removes only neighbours that are equal. A popup that has an
  // entry and is also in the scene is thus listed once.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace qb
