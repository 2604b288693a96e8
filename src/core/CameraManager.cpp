/*
 * Steers the camera rig in one of two modes, told apart by followingPlayer. While it is true,
 * Update closes a share of the gap to the player, and of the gap to the remembered zoom, in each
 * frame. RunCameraEvent turns it off and has Show play the front event of the queue; EndEvent pops
 * that event, turns following on again and starts the next. Show numbers each run from _run, and
 * EndEvent ignores a number that is out of date.
 */
#include "core/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "core/CoreHooks.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "tables/Table_Config_Setting.h"

namespace qb {
namespace {

constexpr float kCameraMoveTime = Table_Config_Setting::Time_Main_Camera_Zoom_Move;
constexpr float kCameraWaitTime = Table_Config_Setting::Time_Main_Camera_Zoom_Wait;
// The player cannot see the cat during a hold, so no event may stretch it by more than this.
constexpr float kMaxExtraHold = 0.5f;
constexpr float kZoomSnap = 0.01f;

}  // namespace

QB_COMPONENT(CameraManager);

void CameraManager::ReadFields(Fields& fields) { fields.Read("smoothSpeed", smoothSpeed); }

void CameraManager::Update() {
  if (!followingPlayer) return;
  // A share above 1 would carry the rig past the player, and a negative one away from it.
  const float share = std::clamp(smoothSpeed, 0.0f, 1.0f);
  if (const Node* player = CoreHooks::Instance()->PlayerNode()) {
    GetNode().SetPosition(glm::mix(GetNode().Position2D(), player->Position2D(), share));
  }
  RestoreZoom(share);
}

void CameraManager::RestoreZoom(float share) {
  if (_originOrthographicSize == 0 || !Camera::Main()) return;
  float& size = Camera::Main()->orthographicSize;
  size = glm::mix(size, _originOrthographicSize, share);
  // Blending only nears the target, so the last bit is snapped, and the 0 left behind ends the
  // easing. From a gap of 1 with a share of 0.125, that takes 35 frames.
  if (std::abs(size - _originOrthographicSize) < kZoomSnap) {
    size = std::exchange(_originOrthographicSize, 0.0f);
  }
}

void CameraManager::AddCameraEvent(CameraEvent event) {
  if (CoreHooks::Instance()->IsPopup()) {
    cameraEvents.push_back(std::move(event));
  } else {
    AddNewCameraEvent(std::move(event));
  }
}

void CameraManager::AddNewCameraEvent(CameraEvent event) {
  cameraEvents.push_back(std::move(event));
  RunCameraEvent();
}

void CameraManager::AddUniqueCameraEvent(CameraEvent event) {
  if (cameraEvents.empty() && followingPlayer) AddNewCameraEvent(std::move(event));
}

void CameraManager::RunCameraEvent() {
  if (!followingPlayer || cameraEvents.empty()) return;
  followingPlayer = false;
  // While the last trip's zoom is still easing back, the player's own size is the one remembered.
  if (Camera::Main() && _originOrthographicSize == 0) {
    _originOrthographicSize = Camera::Main()->orthographicSize;
  }
  // A copy, since its callbacks may change the queue.
  Show(CameraEvent(cameraEvents.front()));
}

void CameraManager::Show(const CameraEvent& event) {
  const int run = ++_run;
  const bool hasDestination = event.Destination != nullptr;
  // Read before OnStart, so the trip goes to where the node stood then.
  const Vec2 target = hasDestination ? event.Destination->Position2D() + event.AddPos : Vec2(0);
  if (event.OnStart) event.OnStart();
  // OnStart may have called KillCameraEvent, and then no trip must begin.
  if (run != _run) return;

  const auto arrive = [onEnd = event.OnEnd] {
    if (onEnd) onEnd();
  };
  if (!hasDestination) {
    arrive();
    return EndEvent(run);
  }
  _trip = Tween::Sequence(GetNode())
              .Append(Tween::Move(GetNode(), target, kCameraMoveTime))
              .AppendCallback(this, arrive)
              .AppendInterval(kCameraWaitTime + std::clamp(event.WaitTime, 0.0f, kMaxExtraHold))
              .OnComplete(this, [this, run] { EndEvent(run); });
  if (event.ZoomSize > 0) {
    _zoomRoutine.Stop();
    _zoomRoutine = StartRoutine(ICameraZoom(event.ZoomSize, kCameraMoveTime));
  }
}

void CameraManager::EndEvent(int run) {
  if (run != _run) return;
  // Later events join at the back, so the front is still the one that ran.
  cameraEvents.pop_front();
  followingPlayer = true;
  RunCameraEvent();
}

void CameraManager::KillCameraEvent() {
  // Outdates the running event first, so that completing its trip cannot make EndEvent start the
  // next one.
  ++_run;
  std::exchange(_trip, {}).Complete();
  cameraEvents.clear();
  followingPlayer = true;
}

Routine CameraManager::ICameraZoom(float zoomAmount, float moveTime) {
  for (float elapsed = 0; elapsed < moveTime && Camera::Main(); elapsed += kFrameTime) {
    float& size = Camera::Main()->orthographicSize;
    // Blends from the current size, so the shares compound: 0.1 and then 0.2 cover 28% of the way.
    size = glm::mix(size, zoomAmount, elapsed / moveTime);
    co_await NextFrame{};
  }
}

}  // namespace qb
