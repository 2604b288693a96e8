/*
 * Start looks up the agent once; each Update then checks the first touch and, when it is lifted,
 * converts its screen position through the main camera into the agent's destination.
 */
#include "core/Navigate.h"

#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace qb {

QB_COMPONENT(Navigate);

void Navigate::Start() { agent = GetNode().GetComponent<NavMeshAgent>(); }

void Navigate::Update() {
  const std::span<const Touch> touches = Input::Instance()->Touches();
  if (!agent || !Camera::Main() || touches.empty()) return;
  if (touches.front().phase == TouchPhase::Up) {
    agent->SetDestination(Camera::Main()->ScreenToWorld(touches.front().position));
  }
}

}  // namespace qb
