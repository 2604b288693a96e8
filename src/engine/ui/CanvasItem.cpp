/*
 * Items that draw nothing: one stops fingers, the others narrow the state that a node hands down
 * its branch.
 */
#include "engine/ui/CanvasItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(HitArea);
QB_COMPONENT(Mask);
QB_COMPONENT(CanvasGroup);

bool HitArea::Blocks(Vec2 point) const { return GetNode().LocalRect().Contains(point); }

void Mask::Restrict(BranchState& state) const {
  state.clip = state.clip.Intersection(GetNode().WorldRect());
}

void CanvasGroup::ReadFields(Fields& fields) {
  fields.Read("alpha", alpha);
  fields.Read("takesTouches", takesTouches);
}

void CanvasGroup::Restrict(BranchState& state) const {
  // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
  state.opacity *= glm::clamp(alpha, 0.0f, 1.0f);
  state.takesTouches &= takesTouches;
}

}  // namespace qb
