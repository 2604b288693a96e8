#pragma once

#include <cstdint>

#include "stage/facilities/FacilityBase.h"

namespace qb {

class Product;
enum class RallyPointDir : std::int32_t;

// Where the player's cat and the stockers get rid of what nobody wants.
class FacilityTrashCan : public FacilityBase {
 public:
  void ReadFields(Fields& fields) override;

  // Throws in a product that has been taken off its stack; with none the can goes idle.
  void PushToTrashCan(Product* product);
  void IdleToTrashCan();
  void SetAnimatorTrigger(std::string_view trigger);

  Node* StaffRallyPoint() const;
  RallyPointDir StaffRallyPointDirection() const;

 protected:
  void InitTrigger() override;
  void InitProcess() override;
  std::vector<NamedSpot> WorkSpots() const override;

 private:
  void EmptyPlayersHands();

  Ref<Node> trashCanTransform;
  Ref<ColliderTrigger> trashCanTrigger;
  Ref<Node> staffRallyPoint;

  PlayerSpot _spot;
  bool _isPoping = false;
};

}  // namespace qb
