#pragma once

#include "engine/base/BigInt.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace qb {

class BoxCollider;
class FacilityBase;
class Text;

// The mark on a spot where the player's cat pays: what is left to pay, over a gauge that fills.
class PurchaseBubble : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // Becomes the bubble of a facility that is on offer.
  void Init(FacilityBase& facility);
  // An empty spot.
  void InitForNextStage(Vec2 position);
  // A spot with a padlock.
  void InitForUnlock(Vec2 position, Vec2 localScale);
  void InitForBuff(Vec2 position) { InitForUnlock(position, Vec2(1)); }
  void Kill();

  void SetPurchaseBubbleSize(const BoxCollider& bounds);
  void SetGuageMaxCost(const BigInt& maxCost) { _maxCost = maxCost; }
  // The gauge moves in whole percents.
  void SetGuageRemainCost(const BigInt& remainCost);
  void SetGuageFillStyle(FillMethod fillMethod, int fillOrigin);

 private:
  enum class Look { Cost, Empty, Locked };

  void Reset(Look look, Vec2 position, Vec2 scale);

  Ref<Image> guageFill;
  Ref<Image> costIcon;
  Ref<Text> costText;
  Ref<Image> singleIcon;
  BigInt _maxCost;
  Vec2 _templateSize{0};
};

}  // namespace qb
