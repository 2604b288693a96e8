#pragma once

#include "engine/scene/Component.h"

namespace qb {

class SortingGroup;

// Puts a piece of furniture among the cats: whatever is lower on the screen is drawn over it.
class SortingLayerObject : public Component {
 public:
  void ReadFields(Fields& fields) override;

  void SetSortingObject();

 private:
  Ref<SortingGroup> sortingGroup;
  float offsetPosY = 0;
};

}  // namespace qb
