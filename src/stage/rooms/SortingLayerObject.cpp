#include "stage/rooms/SortingLayerObject.h"

#include "core/GameUtil.h"
#include "engine/render/Drawable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(SortingLayerObject);

void SortingLayerObject::ReadFields(Fields& fields) {
  fields.Read("sortingGroup", sortingGroup);
  fields.Read("offsetPosY", offsetPosY);
}

// When the object first shows, too, for what was not there when the stage sorted its floor.
void SortingLayerObject::Awake() { SetSortingObject(); }

void SortingLayerObject::SetSortingObject() {
  if (!sortingGroup) sortingGroup = GetNode().GetComponent<Sortable>();
  if (!sortingGroup) return;
  sortingGroup->sortingOrder = GameUtil::GetSortingOrder(GetNode().Position().y + offsetPosY);
}

}  // namespace qb
