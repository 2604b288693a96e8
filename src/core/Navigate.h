#pragma once

#include "engine/scene/Component.h"

namespace qb {

class NavMeshAgent;

// A developer's aid: sends the agent on its node to wherever the floor is tapped.
class Navigate : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<NavMeshAgent> agent;
};

}  // namespace qb
