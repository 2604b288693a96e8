#pragma once

#include "engine/ui/CanvasItem.h"
#include "engine/ui/Pointer.h"

namespace qb {

// A window on a child that is larger than it. The content follows the finger or the wheel, glides
// on after a flick, and springs back when it is pulled past an end.
class ScrollView : public Mask, public DragHandler {
 public:
  void ReadFields(Fields& fields) override;
  void Update() override;
  void OnDisable() override;
  bool Blocks(Vec2 point) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Node& Content() const { return *_content; }
  // How far the content has moved from its top, or left, end; and how far it can.
  float Offset() const;
  float MaxOffset() const;
  // Jumps there, or to the nearest end.
  void ScrollTo(float offset);
  // Puts a node of the content as near to the middle of the window as it goes.
  void CenterOn(const Node& node);
  void StopMovement() { _speed = 0; }
  void TurnWheel(float notches);

 private:
  int Axis() const { return _isHorizontal ? 0 : 1; }
  // The way in which the content moves as the offset grows.
  float Way() const { return _isHorizontal ? -1 : 1; }
  float Overshoot() const;
  void Shift(float distance);
  void Glide();
  void PlaceThumb();

  Ref<Node> _content;
  bool _isHorizontal = false;
  Ref<Node> _thumb;

  bool _isDragged = false;
  // In canvas units a frame.
  float _speed = 0;
  float _draggedThisFrame = 0;
};

}  // namespace qb
