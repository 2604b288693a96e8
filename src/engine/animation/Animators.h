#pragma once

#include <map>
#include <memory>

#include "engine/base/Singleton.h"
#include "engine/scene/LiveList.h"

namespace qb {

struct AnimationSet;
class Animator;
struct Element;

// Advances the live animators, and keeps the animation files that they share.
class Animators : public Singleton<Animators> {
 public:
  Animators();
  ~Animators();

  // One frame: state times, events, and the poses of whatever does not loop.
  void Step();
  // Before drawing. Loops are mere decoration, so they are posed only for a picture.
  void Pose();

  // Throws ContentError for a mistake in the document.
  const AnimationSet& Load(const Element& document);

 private:
  friend class Animator;

  LiveList<Animator> _live;
  std::map<const Element*, std::unique_ptr<AnimationSet>> _sets;
};

}  // namespace qb
