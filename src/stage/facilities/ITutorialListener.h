#pragma once

#include "tables/TutorialType.h"

namespace qb {

class Node;

// How a facility answers the tutorial that wants to point at it.
class ITutorialListener {
 public:
  // Whether the player can do here now what the step asks.
  virtual bool GetIstutorialActive(E_TutorialType tutorialType) const = 0;
  virtual Node* TutorialBaseTr() const = 0;

 protected:
  ~ITutorialListener() = default;
};

}  // namespace qb
