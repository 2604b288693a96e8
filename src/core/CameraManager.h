#pragma once

#include <deque>
#include <functional>

#include "engine/scene/MonoSingleton.h"
#include "engine/tween/Tween.h"

namespace qb {

// A trip of the camera to something that the player should see. Wrap the callbacks in WhileAlive.
struct CameraEvent {
  Ref<Node> Destination;
  std::function<void()> OnStart;
  // Runs on arrival, before the hold.
  std::function<void()> OnEnd;
  // Asks for a longer hold, of which it gets a little.
  float WaitTime = 0;
  Vec2 AddPos{0};
  // The camera's size to zoom to; 0 keeps the zoom.
  float ZoomSize = 0;
};

// The rig that carries the camera. It follows the player's cat, except while it works through a
// queue of camera events.
class CameraManager : public MonoSingleton<CameraManager> {
 public:
  void ReadFields(Fields& fields) override;
  void Update() override;

  // Queues an event. While a popup is open it waits for RunCameraEvent.
  void AddCameraEvent(CameraEvent event);
  // The same, but an open popup does not hold it up.
  void AddNewCameraEvent(CameraEvent event);
  // The same, but it is dropped when any other is queued.
  void AddUniqueCameraEvent(CameraEvent event);

  // Starts the first event of the queue, unless it is running already.
  void RunCameraEvent();
  // Empties the queue. An event that is on its way arrives at once.
  void KillCameraEvent();

  bool IsCameraEvents() const { return !cameraEvents.empty(); }
  bool FollowingPlayer() const { return followingPlayer; }
  // The size that the camera eases back to while it follows; 0 leaves it alone.
  void SetOriginOrthographicSize(float size) { _originOrthographicSize = size; }

 private:
  void RestoreZoom(float share);
  void Show(const CameraEvent& event);
  void EndEvent(int run);
  Routine ICameraZoom(float zoomAmount, float moveTime);

  // The first is the one that is running, unless the rig is following.
  std::deque<CameraEvent> cameraEvents;
  // The share of the remaining way that following covers in each frame.
  float smoothSpeed = 0.125f;
  bool followingPlayer = true;
  float _originOrthographicSize = 0;

  // Numbers the runs of events, so that one which was killed ends no other.
  int _run = 0;
  Tween _trip;
  RoutineHandle _zoomRoutine;
};

}  // namespace qb
