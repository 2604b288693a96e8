#pragma once

#include <functional>
#include <vector>

#include "services/AnalyticsService.h"
#include "tables/BuffTables.h"
#include "ui/popups/upgrades/UpgradeRow.h"

namespace qb {

// One buff of the player or the staff. Its next level costs money, or a number of advertisements.
class UpgradeHRElement : public UpgradeRow {
 public:
  // Whether the level was gained, and its row of the table.
  using UpdateCallback = std::function<void(bool success, const Table_Upgrade_Data& data)>;

  void ReadFields(Fields& fields) override;

  // `data` is the buff's levels on the current stage. The callback runs after each payment.
  void SetUpgradeData(const std::vector<Table_Upgrade_Data>& data, UpdateCallback updatecb);
  CommonButton& UpgradeAdButton() const { return *upgradeAdsButton; }
  static EventParameters GetUpgradeLogParam(bool isAD, E_BuffGroup buffGroup, int buffLevel);

 private:
  // The level on sale. An advertisement keeps a copy, since the row may change while it plays.
  struct Offer {
    Table_Upgrade_Data data;
    E_BuffGroup group = E_BuffGroup::None;
    int level = 0;
  };

  void ShowEffect(const std::vector<Table_Upgrade_Data>& data, size_t level) const;
  void OfferForAdvertisements();
  void WatchAdvertisement();
  void OnPaid() override;
  void GainLevel(const Offer& offer, const EventParameters& parameters);
  void Report(bool success, const Offer& offer) const;

  Ref<CommonButton> upgradeAdsButton;
  Ref<Text> nowText;
  Ref<Node> nextArrow;
  Ref<Text> nextText;
  Offer _offer;
  UpdateCallback _updateCallback;
};

}  // namespace qb
