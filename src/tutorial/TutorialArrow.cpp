/*
 * Drives two kinds of tutorial arrow: a pooled one that is placed, mirrored and animated, and a
 * fixed set of which one is switched on.
 */
#include "tutorial/TutorialArrow.h"

#include "core/PrefabManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(TutorialArrow);
QB_COMPONENT(TutorialUIArrow);

void TutorialArrow::ReadFields(Fields& fields) {
  fields.Require("baseTransform", _baseTransform);
  fields.Require("animator", _animator);
}

void TutorialArrow::SetDirection(Dir dir) {
  if (dir == Dir::None || dir == Dir::LongTouch) return;
  _animator->SetTrigger(dir == Dir::Left || dir == Dir::Right ? "Horizontal" : "Vertical");
  // Mirrors one axis instead of rotating: Left gives a scale of (-1, 1), Top (1, -1), Right and
  // Bottom (1, 1).
  _baseTransform->SetLocalScale({dir == Dir::Left ? -1 : 1, dir == Dir::Top ? -1 : 1});
}

void TutorialArrow::ShowTutorialArrow(Vec2 position) { _baseTransform->SetPosition(position); }

void TutorialArrow::Kill() {
  PrefabManager::Instance()->KillPrefab(PrefabManager::KEY_Tutorial_Arrow, &GetNode());
}

void TutorialUIArrow::ReadFields(Fields& fields) { fields.Require("arrowObject", arrowObject); }

void TutorialUIArrow::TutorialArrow(ARROWPOS arrowtype) {
  // The enum value serves as the index, so arrowObject must hold the BOTTOM arrow at 0 and the
  // LEFT one at 1.
  for (int i = 0; i < std::ssize(arrowObject); ++i) {
    arrowObject[i]->SetActive(i == static_cast<int>(arrowtype));
  }
}

}  // namespace qb
