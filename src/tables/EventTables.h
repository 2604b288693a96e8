#pragma once

#include "tables/Table.h"

namespace qb {

QB_ENUM(E_Start_Popup, Offline, Shop, Auto);

// An advertisement button that comes and goes.
struct Table_AD_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, LocalGroup);
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(int, PackChk);
  QB_COLUMN(int, FirstAppearTime);
  QB_COLUMN(int, AppearTime);          // seconds
  QB_COLUMN(int, KeepTime);            // seconds
  QB_COLUMN(std::string, RewardType);  // "Buff" makes RewardId a buff
  QB_COLUMN(int, RewardId);
  QB_COLUMN(int, RewardValue1);
  QB_COLUMN(int, RewardValue2);
};

using Table_AD = Table<Table_AD_Data>;

// A popup to show at the start.
struct Table_StartPopup_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(E_Start_Popup, Lobby);
  QB_COLUMN(int, TierGroup);  // the national group
  QB_COLUMN(int, Sequence);
  QB_COLUMN(E_Start_Popup, Type);
  QB_COLUMN(int, Value);
};

// The start popups by national group.
class Table_StartPopup
    : public GroupedTable<Table_StartPopup_Data, &Table_StartPopup_Data::TierGroup> {
 public:
  using GroupedTable::GroupedTable;

  // Those of group 1 for a group that has none.
  const std::vector<Row>& GetStartPopupData(int nationalGroup) const;
};

// An offer of the event shop.
struct Table_EventShop_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Slot);
  QB_COLUMN(int, SlotRate);
  QB_COLUMN(int, ItemId);
  QB_COLUMN(int, ItemValue);
  QB_COLUMN(std::string, TagString);
  QB_COLUMN(std::string, PriceType);
  QB_COLUMN(int, PriceItem);
  QB_COLUMN(int, PriceValue);
  QB_COLUMN(int, IsEnabled);
};

using Table_EventShop = Table<Table_EventShop_Data>;

// A prize on the wheel.
struct Table_Roulette_Data {
  QB_COLUMN(int, Index);  // 0 for an empty slot
  QB_COLUMN(std::string, Type);
  QB_COLUMN(int, ItemIndex);
  QB_COLUMN(int, ItemAmount);
  QB_COLUMN(int, buffTime);
  QB_COLUMN(int, GainRatio);  // its weight in the draw
  QB_COLUMN(int, ItemOrder);
};

using Table_Roulette = Table<Table_Roulette_Data>;

}  // namespace qb
