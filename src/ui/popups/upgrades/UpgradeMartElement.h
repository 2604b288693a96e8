#pragma once

#include <functional>
#include <vector>

#include "engine/base/BigInt.h"
#include "engine/scene/Component.h"
#include "tables/BuffTables.h"

namespace qb {

class CommonButton;
class Image;
class Text;

// A row for one buff that shows its value before and after the next level, and whose button follows
// the player's money. No screen of the game uses it at present.
class UpgradeMartElement : public Component {
 public:
  // With the buff's Index and the level on sale, at each tap.
  using Callback = std::function<void(int buffIndex, int level)>;

  void ReadFields(Fields& fields) override;
  void OnDisable() override;

  // The buff and the callback of the first call stay.
  void SetBuffData(int buffIndex, Callback cb);
  void ShowElement();
  void OnClickUpgrade();

 private:
  void OnMoneyChanged(const BigInt& money);
  bool IsMax() const { return _currentLevel >= static_cast<int>(_cachedUpgradeTables.size()); }
  // The all-zero row for level 0, and for a level that the buff does not have.
  Table_Upgrade_Data RowOf(int level) const;

  Ref<CommonButton> upgradeButton;
  Ref<Node> nextArrow;
  Ref<Image> buffIcon;
  Ref<Text> buffLevelText;
  Ref<Text> buffDiscriptionText;
  Ref<Text> buffBeforeText;
  Ref<Text> buffAfterText;
  std::vector<Table_Upgrade_Data> _cachedUpgradeTables;
  Table_Buff_Data _cachedBuffData;
  // The level on sale.
  int _currentLevel = 0;
  bool _isInit = false;
  Callback upgradeCallback;
};

}  // namespace qb
