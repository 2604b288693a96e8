#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "tables/ShopEnums.h"

namespace qb {

class CommonButton;
struct Table_Shop_Data;

// The packages that the HUD offers: by four buttons, when a stage starts, and in place of
// auto-play.
class HudOffers : public Component {
 public:
  void ReadFields(Fields& fields) override;

  void InitPackageButtons();
  // Opens the first package whose moment has come, if any.
  void TimingPackage();
  void OfferAutoPlay();

 private:
  // False when the row is no offer.
  bool TryOffer(const Table_Shop_Data& row);
  void Offer(E_Shop_Category category, const Table_Shop_Data& row);

  std::vector<Ref<CommonButton>> packageButtons;
};

}  // namespace qb
