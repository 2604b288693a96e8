/*
 * Reads the layer and order that sorted components share.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace qb {

void Sortable::ReadFields(Fields& fields) {
  fields.Read("layer", sortingLayer);
  fields.Read("order", sortingOrder);
}

}  // namespace qb
