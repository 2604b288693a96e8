#pragma once

#include <tuple>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/ui/CanvasItem.h"

namespace qb {

QB_ENUM(CanvasSpace, Screen, World);

// An item with what holds at its place in the tree.
struct PlacedItem {
  CanvasItem* item = nullptr;
  BranchState state;
};

// The top of a tree of interface nodes, which are laid out in pixels and drawn in the order of the
// tree. A world canvas lies on the floor at 100 pixels to a unit. A screen canvas rides on the
// camera and fills its view, so its nodes have world positions too, and an icon can fly from a shop
// counter to the top bar.
class Canvas : public Drawable {
 public:
  Canvas() { sortingLayer = SortingLayer::UI; }

  void ReadFields(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list) override;
  bool IsInScreenSpace() const override { return _space == CanvasSpace::Screen; }
  bool DrawsChildren() const override { return true; }

  void FollowCamera();
  // Appends its live items, from the back to the front.
  void CollectItems(std::vector<PlacedItem>& items) const;
  // Canvases of a higher rank are in front.
  auto Rank() const { return std::tuple(IsInScreenSpace(), sortingLayer, sortingOrder); }

 private:
  CanvasSpace _space = CanvasSpace::Screen;
};

// From the world to screen points. Without a camera they are the same.
Affine CanvasView();

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);

}  // namespace qb
