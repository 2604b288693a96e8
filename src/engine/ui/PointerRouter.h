#pragma once

#include <map>

#include "engine/base/Ref.h"
#include "engine/ui/Pointer.h"

namespace qb {

class Node;
struct Touch;

// Turns each finger's touches into presses, clicks and drags of the nodes under it.
class PointerRouter {
 public:
  void Route(const Touch& touch);

  // The node that a press on this one goes to, if any does.
  static Node* PressTarget(Node* hit);

 private:
  struct Grip {
    Vec2 pressPosition{0};
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isDragging = false;
  };

  static void Press(Grip& grip, const PointerEvent& event);
  static void Move(Grip& grip, PointerEvent event);
  static void Release(const Grip& grip, const PointerEvent& event);

  std::map<int, Grip> _grips;
};

}  // namespace qb
