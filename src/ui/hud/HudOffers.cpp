/*
 * Picks shop packages for the current stage and opens them in the package popup. Offers start from
 * a click on one of the buttons, from the timing table, or from a tap on auto-play by a player
 * without it. They all end in Offer, which hands the popup a callback that sets the buttons up
 * again, so that they match the shop afterwards.
 */
#include "ui/hud/HudOffers.h"

#include <array>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "save/UserData.h"
#include "services/StoreService.h"
#include "tables/TableManager.h"
#include "ui/Icons.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

// One for each button, in their order.
constexpr std::array kOfferCategories{E_Shop_Category::StagePackage, E_Shop_Category::AdPackage,
                                      E_Shop_Category::VIP, E_Shop_Category::PlayerStackPackage};
// Shop rows count from here.
constexpr int kFirstOfferIndex = 2;
// A newcomer is left in peace.
constexpr int kStageWithoutOffers = 1;

Table_Shop_Data PackageOfThisStage(E_Shop_Category category, bool update) {
  return TableManager::Shop().GetPackageItem(UserData::Instance()->currentStageIndex, category,
                                             update);
}

}  // namespace

QB_COMPONENT(HudOffers);

void HudOffers::ReadFields(Fields& fields) {
  fields.Require("packageButtons", packageButtons);
  // InitPackageButtons uses one index for both lists, so their sizes must agree.
  if (packageButtons.size() != kOfferCategories.size()) fields.Fail("needs four packageButtons");
}

void HudOffers::InitPackageButtons() {
  for (size_t i = 0; i < packageButtons.size(); ++i) {
    const E_Shop_Category category = kOfferCategories[i];
    const Table_Shop_Data row = PackageOfThisStage(category, i == 0);
    CommonButton& button = *packageButtons[i];
    // A category without a package for this stage gives a row whose ItemId is not positive, and
    // its button is hidden.
    button.GetNode().SetActive(row.ItemId > 0);
    if (row.ItemId > 0) {
      button.buttonIcon->sprite = LoadIcon(row.LobbyIcon);
    }
    // The click keeps only the category and looks the row up again, so it offers what fits at that
    // moment and not what was found when the button was set up.
    button.SetListener(this, [this, category] { TryOffer(PackageOfThisStage(category, true)); });
  }
}

void HudOffers::TimingPackage() {
  if (UserData::Instance()->currentStageIndex == kStageWithoutOffers) return;
  if (!StoreService::Instance()->IsReady()) return;

  // The loop walks its own copy of the list, so a change to the shop's list on the way cannot
  // upset it. It stops at the first row that can be offered, so one call opens at most one popup.
  for (const Table_Shop_Data& listed : std::vector(TableManager::Shop().GetPackeItemList())) {
    const int due = TableManager::TimingPackage().FindItem(listed.Index);
    if (TryOffer(TableManager::Shop().Find(due))) return;
  }
}

// The advertisement package goes first. The VIP offer goes through Offer and skips the row check,
// so the popup is called for in either case.
void HudOffers::OfferAutoPlay() {
  if (TryOffer(PackageOfThisStage(E_Shop_Category::AdPackage, true))) return;
  Offer(E_Shop_Category::VIP, PackageOfThisStage(E_Shop_Category::VIP, true));
}

// Rows with an Index below 2 are no offers; callers use the false to go on to their next choice.
bool HudOffers::TryOffer(const Table_Shop_Data& row) {
  if (row.Index < kFirstOfferIndex) return false;
  Offer(row.Category, row);
  return true;
}

void HudOffers::Offer(E_Shop_Category category, const Table_Shop_Data& row) {
  PopupManager::Instance()->ShowPackages(category, row,
                                         WhileAlive(this, [this] { InitPackageButtons(); }));
}

}  // namespace qb
