#pragma once

#include <string_view>

#include "engine/base/Color.h"

namespace qb {

struct Sprite;

// What a component offers to animation tracks: the fields that they may write to. A track drives
// the first component of its node that has such a field.
class Animatable {
 public:
  // For `color`, and for `opacity` unless a number of that name is offered.
  virtual Color* AnimatedColor() { return nullptr; }
  virtual const Sprite** AnimatedSprite() { return nullptr; }
  // For a track of any other name, such as `fill`.
  virtual float* AnimatedNumber(std::string_view /*name*/) { return nullptr; }

 protected:
  ~Animatable() = default;
};

}  // namespace qb
