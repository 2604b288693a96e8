/*
 * Turns pointer events into steering, zooming and taps. One finger at a time owns the stick: Hold
 * records it, drags change the direction, and Update passes that direction to the player on every
 * frame until Release. A finger that lifts without having dragged is handed to InputHandler as a
 * tap. Update does nothing until Init has found a player.
 */
#include "characters/Joystick.h"

#include "characters/InputHandler.h"
#include "characters/Player.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "stage/GameScene.h"
#include "tables/TableManager.h"

namespace qb {

QB_COMPONENT(Joystick);

void Joystick::ReadFields(Fields& fields) {
  fields.Require("joystickObj", _joystickObj);
  fields.Require("joystickBack", _joystickBack);
  fields.Require("joystickHead", _joystickHead);
  fields.Read("zoomSpeed", zoomSpeed);
}

void Joystick::Init() {
  _player = GameScene::Instance()->player;
  Camera::Main()->orthographicSize = TableManager::Config_Setting().MainCameraDefault;
}

void Joystick::Update() {
  if (!_player) return;
  if (const float pinch = Input::Instance()->Pinch(); pinch != 0) Zoom(pinch);
  if (_finger)
    _player->MoveVector(_vectorMove * kFrameTime * Table_Config_Setting::PlayerMoveSpeed);
}

void Joystick::Zoom(float pinch) const {
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  float& size = Camera::Main()->orthographicSize;
  // A positive pinch makes the view smaller, that is, closer. At a zoomSpeed of 0.01, 50 pixels
  // take 0.5 off the size, within the limits.
  size = glm::clamp(size - pinch * zoomSpeed, settings.MainCameraMin, settings.MainCameraMax);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (Input::Instance()->TouchCount() == 1) Hold(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (Input::Instance()->TouchCount() == 1) {
    // What is left of a pinch takes the stick where it is.
    if (_finger != event.finger) Hold(event);
    OnTouch(event.position);
  }
  // Outside the check for a single finger, so a pinch by the holding finger also keeps its release
  // from counting as a tap.
  _isDrag |= _finger == event.finger;
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (_finger != event.finger) return;
  if (!_isDrag) InputHandler::OnTouch(event.position);
  Release();
}

void Joystick::Hold(const PointerEvent& event) {
  _finger = event.finger;
  _center = event.position;
  _joystickBack->GetNode().SetPosition(Camera::Main()->ScreenToWorld(_center));
  // The centre is this very point, so the offset is zero and the cat stands still until the finger
  // drags.
  OnTouch(event.position);
  OnOffJoyStick(true);
}

void Joystick::OnTouch(Vec2 point) {
  // For the square of the offset, as a share of the radius: a fraction of a pixel.
  constexpr float kDeadZone = 0.0005f;
  const float radius = _joystickBack->GetNode().Size().x / 2;
  // The knob stops at the rim: with a radius of 100, a finger 300 pixels away gives an offset of
  // 100.
  const Vec2 offset = MoveTowards(Vec2(0), point - _center, radius);
  _joystickHead->GetNode().SetLocalPosition(offset);
  // With a radius of 100 the square must exceed 0.05, which is about 0.22 pixels. Beyond that only
  // the direction counts.
  _vectorMove = glm::dot(offset, offset) > kDeadZone * radius ? NormalizeOrZero(offset) : Vec2(0);
}

void Joystick::Release() {
  _joystickHead->GetNode().SetLocalPosition(Vec2(0));
  _finger.reset();
  _isDrag = false;
  // There may be no player yet, since OnDisable also comes here and can run before Init.
  if (_player) _player->StopMove();
  OnOffJoyStick(false);
}

void Joystick::OnOffJoyStick(bool isOn) const { _joystickObj->SetActive(isOn); }

void Joystick::ActiveJoystice(bool active) const {
  _joystickBack->SetEnabled(active);
  _joystickHead->SetEnabled(active);
}

}  // namespace qb
