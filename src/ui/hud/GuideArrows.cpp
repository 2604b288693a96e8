#include "ui/hud/GuideArrows.h"

#include <cmath>

#include "core/PrefabManager.h"
#include "engine/render/Camera.h"
#include "tutorial/TutorialArrow.h"

namespace qb {
namespace {

// The player's arrow circles a point this far above the cat's feet, at this distance.
constexpr Vec2 kArrowHub{0, 0.5f};
constexpr float kArrowOrbit = 2.5f;
// The top of the screen belongs to the HUD and the tutorial's sentence, which would hide the arrow
// over a place there: this share of the screen's height.
constexpr float kCoveredTop = 0.3f;

}  // namespace

void GuideArrows::Activate(Node& layer) {
  for (Ref<TutorialArrow>* arrow : {&_playerArrow, &_targetArrow}) {
    if (!*arrow) {
      *arrow = PrefabManager::Instance()->GetPrefab<TutorialArrow>(
          PrefabManager::KEY_Tutorial_Arrow, layer);
    }
    if (*arrow) (*arrow)->GetNode().SetActive(true);
  }
  if (!_targetArrow) return;
  _targetArrow->SetDirection(TutorialArrow::Dir::Bottom);
  _targetArrow->Tr().SetLocalRotation(0);
}

void GuideArrows::SetPlayerArrow(Vec2 playerPos, Vec2 targetPos) {
  const Camera* camera = Camera::Main();
  if (!camera || !_playerArrow) return;

  const Vec2 hub = playerPos + kArrowHub;
  const Vec2 way = targetPos - hub;
  const Vec2 reach = camera->VisibleArea().Size() / 2.0f;
  const float reachUp = reach.y * (1 - 2 * kCoveredTop);
  const bool isOnScreen = std::abs(way.x) < reach.x && way.y > -reach.y && way.y < reachUp;
  _playerArrow->GetNode().SetActive(!isOnScreen);
  if (isOnScreen) return;

  _playerArrow->SetDirection(TutorialArrow::Dir::Right);
  _playerArrow->Tr().SetLocalRotation(glm::degrees(CalculateRadian(hub, targetPos)));
  _playerArrow->Tr().SetPosition(hub + kArrowOrbit * NormalizeOrZero(way));
}

void GuideArrows::SetTargetArrow(Vec2 targetPos) {
  if (!_targetArrow) return;
  _targetArrow->Tr().SetPosition(targetPos);
  _targetArrow->GetNode().SetAsLastSibling();
}

float GuideArrows::CalculateRadian(Vec2 playerPos, Vec2 targetPos) {
  return std::atan2(targetPos.y - playerPos.y, targetPos.x - playerPos.x);
}

void GuideArrows::Disable() {
  for (TutorialArrow* arrow : {_playerArrow.Get(), _targetArrow.Get()}) {
    if (arrow) arrow->GetNode().SetActive(false);
  }
}

void GuideArrows::Kill() {
  for (Ref<TutorialArrow>* kept : {&_playerArrow, &_targetArrow}) {
    if (TutorialArrow* arrow = std::exchange(*kept, nullptr)) arrow->Kill();
  }
}

std::optional<Vec2> GuideArrows::Target() const {
  if (!_targetArrow || !_targetArrow->IsActiveAndEnabled()) return std::nullopt;
  return _targetArrow->Tr().Position2D();
}

}  // namespace qb
