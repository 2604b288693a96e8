#pragma once

#include "engine/scene/Component.h"

namespace qb {

class Sortable;

// Puts a piece of furniture among the cats: whatever is lower on the screen is drawn over it.
class SortingLayerObject : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void Awake() override;

  void SetSortingObject();

 private:
  Ref<Sortable> sortingGroup;
  float offsetPosY = 0;
};

}  // namespace qb
