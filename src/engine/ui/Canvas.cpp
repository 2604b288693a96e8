/*
 * Walks the tree of nodes below a canvas, either to draw it or to list its items for hit tests,
 * and keeps a screen canvas in front of the camera. Both walks take a node's own components before
 * its children and narrow a BranchState on the way down, so what is drawn later also stands later
 * in the list. Clips are kept in world space, starting from the screen taken back through
 * CanvasView.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"

namespace qb {
namespace {

// The way through the camera and back leaves rounding errors, which would make whatever lies
// exactly between two pixels tremble as the camera moves.
constexpr Affine kTieBreak{.origin = Vec2(1.0f / 64)};

// Works on a copy, so what a node restricts reaches its children but not its siblings. It goes
// through the components before one is drawn or listed, so a mask counts for the whole node
// wherever it stands among them.
BranchState Restricted(const Node& node, BranchState state) {
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    if (const auto* item = dynamic_cast<CanvasItem*>(component.get())) item->Restrict(state);
  }
  return state;
}

void CollectBranch(const Node& node, const BranchState& outer, std::vector<PlacedItem>& items) {
  const BranchState state = Restricted(node, outer);
  for (const auto& component : node.Components()) {
    auto* item = dynamic_cast<CanvasItem*>(component.get());
    // Unlike DrawBranch, this walk doesn't stop at zero opacity, so a fully faded item can still
    // stop fingers.
    if (item && item->IsEnabled()) items.push_back({item, state});
  }
  for (const auto& child : node.Children()) {
    if (child->IsActiveSelf()) CollectBranch(*child, state, items);
  }
}

void DrawBranch(const Node& node, const BranchState& outer, DrawList& list) {
  const BranchState state = Restricted(node, outer);
  if (state.opacity <= 0 || state.clip.IsEmpty()) return;

  const bool isClipped = state.clip != outer.clip;
  if (isClipped) list.PushClip({}, state.clip);
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    if (auto* item = dynamic_cast<CanvasItem*>(component.get())) {
      item->Draw(list, state.opacity);
    } else if (Sortable* sortable = component->AsSortable()) {
      Drawable* drawable = sortable->AsDrawable();
      // One that draws its own children is passed over, as the loop below reaches those children
      // anyway.
      if (drawable && !drawable->DrawsChildren()) drawable->Draw(list);
    }
  }
  for (const auto& child : node.Children()) {
    if (child->IsActiveSelf()) DrawBranch(*child, state, list);
  }
  if (isClipped) list.PopClip();
}

BranchState WholeScreen() {
  return {.clip = CanvasView().Inverse().Bounds({Vec2(0), kScreenSize})};
}

}  // namespace

QB_COMPONENT(Canvas);

void Canvas::ReadFields(Fields& fields) {
  Drawable::ReadFields(fields);
  fields.Read("space", _space);
  if (IsInScreenSpace()) {
    GetNode().SetSizeDelta(kScreenSize);
  } else {
    GetNode().SetLocalScale(1 / kPixelsPerUnit);
  }
}

void Canvas::OnEnable() {
  CanvasSystem::Instance()->Add(*this);
  FollowCamera();
}

void Canvas::OnDisable() { CanvasSystem::Instance()->Remove(*this); }

void Canvas::Draw(DrawList& list) {
  // The tie break is applied after the view, so it shifts the picture by 1/64 of a pixel whatever
  // the zoom.
  if (IsInScreenSpace()) list.SetView(list.PictureSize(), kTieBreak * CanvasView());
  DrawBranch(GetNode(), WholeScreen(), list);
  if (IsInScreenSpace()) list.SetView(list.PictureSize(), {});
}

void Canvas::FollowCamera() {
  if (!IsInScreenSpace()) return;
  const Affine toWorld = CanvasView().Inverse();
  GetNode().SetPosition(toWorld.Point(0.5f * kScreenSize));
  // Reading the x axis alone is enough while the view neither turns nor stretches. At 50 pixels to
  // a unit the scale is 1 / 50 = 0.02.
  GetNode().SetLocalScale(toWorld.xAxis.x);
}

void Canvas::CollectItems(std::vector<PlacedItem>& items) const {
  CollectBranch(GetNode(), WholeScreen(), items);
}

Affine CanvasView() { return Camera::Main() ? Camera::Main()->View() : Affine{}; }

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return (CanvasView() * node.World()).Inverse().Point(screenPoint);
}

}  // namespace qb
