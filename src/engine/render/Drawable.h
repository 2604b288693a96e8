#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace qb {

class Drawable;
class DrawList;

// From the back to the front.
QB_ENUM(SortingLayer, Ground, Floor, Default, Effect, Overhead, UI);

// A component with a place in the drawing order: by layer, then by order, then from the greatest
// depth to the least, then as the tree has them.
class Sortable : public Component {
 public:
  void ReadFields(Fields& fields) override;
  Sortable* AsSortable() final { return this; }
  // Null for a sorting group.
  virtual Drawable* AsDrawable() { return nullptr; }

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

// A component that shows something while it is active and enabled.
class Drawable : public Sortable {
 public:
  // Called once a picture, and never in a game that nobody watches: it must not change the game.
  virtual void Draw(DrawList& list) = 0;
  Drawable* AsDrawable() final { return this; }

  // Whether it draws in screen points. Such things ignore the camera, cover the whole world, and
  // stay sharp at a reduced resolution.
  virtual bool IsInScreenSpace() const { return false; }
  // Whether Draw sees to everything below its node, other drawables included.
  virtual bool DrawsChildren() const { return false; }
};

}  // namespace qb
