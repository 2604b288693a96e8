#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace qb {

class Image;
class Player;

// The touch controls of the floor. A finger that lands anywhere becomes the middle of a stick that
// steers the player's cat, always at full speed; two fingers zoom; a tap clicks what is under it.
class Joystick : public Component, public PointerHandler, public DragHandler {
 public:
  void ReadFields(Fields& fields) override;
  void Update() override;
  void OnDisable() override { Release(); }

  // Takes up the cat, and puts the camera back to its usual size.
  void Init();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void OnOffJoyStick(bool isOn) const;
  void ActiveJoystice(bool active) const;

 private:
  void Hold(const PointerEvent& event);
  // Puts the knob toward a screen point.
  void OnTouch(Vec2 point);
  void Release();
  void Zoom(float pinch) const;

  Ref<Node> _joystickObj;
  Ref<Image> _joystickBack;
  Ref<Image> _joystickHead;
  // The camera's change of size for each pixel of pinch.
  float zoomSpeed = 0.01f;

  Ref<Player> _player;
  // The one that holds the stick.
  std::optional<int> _finger;
  // On the screen.
  Vec2 _center{0};
  Vec2 _vectorMove{0};
  bool _isDrag = false;
};

}  // namespace qb
