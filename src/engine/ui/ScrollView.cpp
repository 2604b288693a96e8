/*
 * Scrolls by moving the content's local position: Offset reads the scroll from it, Shift changes
 * it, and the rest builds on these two. During a drag the content moves with each event, while
 * Update averages the movement into a speed. Once the finger lets go, Glide spends that speed
 * frame by frame and draws any overshoot back.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"

namespace qb {
namespace {

// Shares per frame.
constexpr float kGlideKept = 0.955f;
constexpr float kGlideKeptPastEnd = 0.6f;
constexpr float kOvershootReturned = 0.2f;
constexpr float kFlickSmoothing = 0.4f;

constexpr float kSlowestGlide = 0.1f;
// Pulled this far past an end, the content follows the finger half as fast.
constexpr float kOvershootStiffness = 40;
constexpr float kScrollPerNotch = 120;

}  // namespace

QB_COMPONENT(ScrollView);

void ScrollView::ReadFields(Fields& fields) {
  fields.Require("content", _content);
  fields.Read("horizontal", _isHorizontal);
  fields.Read("thumb", _thumb);
  // Offset and Shift take the content's local position as relative to this node, which holds only
  // for a direct child.
  if (_content->Parent() != &GetNode()) fields.Fail("needs one of its own children as content");
}

void ScrollView::Update() {
  if (_isDragged) {
    // At speed 10, a frame dragged by 20 gives 14. Taking the sum leaves 0, so a finger that rests
    // before it lifts lets the speed die down.
    _speed = glm::mix(_speed, std::exchange(_draggedThisFrame, 0), kFlickSmoothing);
  } else {
    Glide();
  }
  if (_thumb) PlaceThumb();
}

void ScrollView::Glide() {
  const float overshoot = Overshoot();
  _speed *= overshoot == 0 ? kGlideKept : kGlideKeptPastEnd;
  if (std::abs(_speed) < kSlowestGlide) _speed = 0;
  // An overshoot of 50 returns 10 in this frame. Less than 1 returns at once, so the content lands
  // on the end instead of creeping towards it.
  Shift(_speed - overshoot * (std::abs(overshoot) < 1 ? 1 : kOvershootReturned));
}

// The thumb spans the share of its parent that the window spans of the content.
void ScrollView::PlaceThumb() {
  _thumb->SetActive(MaxOffset() > 0);
  if (MaxOffset() <= 0) return;

  // A window of 200 on a content of 800 at offset 400 spans the shares 0.5 to 0.75. Anchors count
  // from the bottom, so a vertical thumb then reaches from 0.25 to 0.5.
  const Vec2 ends = Offset() + Vec2(0, GetNode().Size()[Axis()]);
  const Vec2 shares = glm::clamp(ends / _content->Size()[Axis()], 0.0f, 1.0f);
  if (_isHorizontal) {
    _thumb->SetAnchors({shares[0], 0}, {shares[1], 1});
  } else {
    _thumb->SetAnchors({0, 1 - shares[1]}, {1, 1 - shares[0]});
  }
}

void ScrollView::OnDisable() {
  // The router skips disabled components, so OnEndDrag may not arrive to clear this.
  _isDragged = false;
  StopMovement();
}

bool ScrollView::Blocks(Vec2 point) const { return GetNode().LocalRect().Contains(point); }

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _isDragged = true;
  _draggedThisFrame = 0;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 moved = ScreenToLocal(GetNode(), event.position) -
                     ScreenToLocal(GetNode(), event.position - event.delta);
  const float distance = moved[Axis()] * Way();
  const float before = Offset();
  Shift(distance);

  const float overshoot = Overshoot();
  // Resists only movement away from the end, and only the part beyond it. A step of 10 that ends
  // 40 past gives back 10 * 40 / 80 = 5.
  if (overshoot * distance > 0) {
    const float pastEnd = std::abs(overshoot) < std::abs(distance) ? overshoot : distance;
    Shift(-pastEnd * std::abs(overshoot) / (std::abs(overshoot) + kOvershootStiffness));
  }
  _draggedThisFrame += Offset() - before;
}

void ScrollView::OnEndDrag(const PointerEvent&) { _isDragged = false; }

float ScrollView::Offset() const {
  const Vec2 size = _content->Size();
  const Vec2 pivot = _content->Pivot();
  const Vec2 anchor = glm::mix(_content->AnchorMin(), _content->AnchorMax(), pivot);
  // The content's bottom left corner, from that of the window. With a window 200 high and a
  // content of 800, a corner at -600 puts the tops level, and the offset is 0.
  const Vec2 corner = GetNode().Size() * anchor + Vec2(_content->LocalPosition()) - size * pivot;
  return _isHorizontal ? -corner.x : corner.y + size.y - GetNode().Size().y;
}

float ScrollView::MaxOffset() const {
  return glm::max(0.0f, (_content->Size() - GetNode().Size())[Axis()]);
}

void ScrollView::ScrollTo(float offset) {
  // Rules otherwise run at the end of the frame, and the clamp below needs the content's present
  // length.
  CanvasSystem::Instance()->LayOut();
  StopMovement();
  Shift(glm::clamp(offset, 0.0f, MaxOffset()) - Offset());
}

void ScrollView::CenterOn(const Node& node) {
  CanvasSystem::Instance()->LayOut();
  const Vec2 place = GetNode().World().Inverse().Point(node.WorldRect().Center());
  ScrollTo(Offset() + (GetNode().LocalRect().Center() - place)[Axis()] * Way());
}

void ScrollView::TurnWheel(float notches) {
  // A turn against the present movement stops it first, so the wheel needn't work off the old
  // speed.
  if (_speed * notches > 0) StopMovement();
  // One notch adds 5.4 a frame, which Glide wears down over a way of a little under 120.
  _speed -= notches * kScrollPerNotch * (1 - kGlideKept);
}

float ScrollView::Overshoot() const { return Offset() - glm::clamp(Offset(), 0.0f, MaxOffset()); }

void ScrollView::Shift(float distance) {
  Vec2 position = _content->LocalPosition();
  position[Axis()] += distance * Way();
  _content->SetLocalPosition(position);
}

}  // namespace qb
