#pragma once

#include <string>
#include <vector>

#include "engine/base/BigInt.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

class ParticleSystem;

// What the rows of both upgrade screens share: an icon and a name, a mark for each level, a button
// that pays with money, and a burst of stars when a level is bought. Whether the player can afford
// the level is decided when the row is laid out.
class UpgradeRow : public Component {
 public:
  void ReadFields(Fields& fields) override;

  CommonButton& UpgradeMoneyButton() const { return *upgradeMoneyButton; }
  void InvokeParticle();

 protected:
  // Shows the row, with `level` of its `lastLevel` marks lit.
  void ShowLine(const std::string& icon, int name, int level, int lastLevel);
  // OnPaid runs once the price has been taken.
  void OfferForMoney(const BigInt& price);
  virtual void OnPaid() = 0;
  static void ShowMax(CommonButton& button);
  // The burst waits a moment, because the purchase lays the row out again, which puts it out.
  void Celebrate();

  Ref<CommonButton> upgradeMoneyButton;

 private:
  Routine BurstSoon();

  Ref<ParticleSystem> upgradeParticle;
  Ref<Image> upgradeIcon;
  Ref<Text> nameText;
  // The lit marks, and the sockets under them.
  std::vector<Ref<Node>> guageObject;
  std::vector<Ref<Node>> guageSockets;
};

// Hides the rows from `count` on. A screen with too few rows is reported.
template <class Row>
void HideSpareRows(const std::vector<Ref<Row>>& rows, size_t count) {
  if (count > rows.size()) Log::Missing("upgrade row", std::to_string(count));
  for (size_t i = count; i < rows.size(); ++i) rows[i]->GetNode().SetActive(false);
}

}  // namespace qb
