#pragma once

#include <vector>

#include "engine/base/Singleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace qb {

class LayoutRule;

// The part of a frame that belongs to the canvases.
class CanvasSystem : public Singleton<CanvasSystem> {
 public:
  // Before the scene's update: hands the frame's input to whatever is under the fingers.
  void DeliverInput();
  // After everything has moved: brings the screen canvases to the camera and applies the layout
  // rules. Call it sooner to measure what has only just been filled in.
  void LayOut();

  // Everything on the active canvases, from the back to the front.
  std::vector<PlacedItem> Items() const;
  // The node that stops a finger at a screen point; null when the finger reaches the floor.
  Node* HitTest(Vec2 screenPoint) const { return HitTest(Items(), screenPoint); }
  static Node* HitTest(const std::vector<PlacedItem>& items, Vec2 screenPoint);
  // Every node that would, the foremost first.
  std::vector<Node*> HitTestAll(Vec2 screenPoint) const;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
  void Add(LayoutRule& rule) { _rules.push_back(&rule); }
  void Remove(LayoutRule& rule) { std::erase(_rules, &rule); }

 private:
  void DeliverWheel();

  // Each takes itself out when it is disabled, which comes before its end.
  std::vector<Canvas*> _canvases;
  std::vector<LayoutRule*> _rules;
  PointerRouter _router;
};

}  // namespace qb
