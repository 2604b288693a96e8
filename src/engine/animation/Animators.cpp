/*
 * Steps and poses the live animators, and reads each animation document once for all who use it.
 */
#include "engine/animation/Animators.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"

namespace qb {

Animators::Animators() = default;

Animators::~Animators() = default;

void Animators::Step() {
  _live.ForEach([](Animator& animator) { animator.Step(); });
}

void Animators::Pose() {
  _live.ForEach([](Animator& animator) { animator.PoseForPicture(); });
}

const AnimationSet& Animators::Load(const Element& document) {
  // Keyed by the element's address, not its content. If reading throws, the entry stays null and
  // the next call tries again.
  std::unique_ptr<AnimationSet>& set = _sets[&document];
  if (!set) set = std::make_unique<AnimationSet>(AnimationSet::Read(document));
  return *set;
}

}  // namespace qb
