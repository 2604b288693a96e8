/*
 * Runs the canvases' part of a frame: touches and the wheel go to the nodes under them, and later
 * the canvases follow the camera and the layout rules settle. Canvases are kept in the order of
 * their rank, so their items joined together run from the back to the front, and a hit test
 * searches them from the end. It turns the screen point into a world point once, as clips are in
 * the world.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutRule.h"
#include "engine/ui/ScrollView.h"

namespace qb {
namespace {

// Rules that keep undoing each other's work are left for the next frame.
constexpr int kMostLayoutPasses = 8;

bool StopsFinger(const PlacedItem& placed, Vec2 worldPoint) {
  if (!placed.state.takesTouches || !placed.state.clip.Contains(worldPoint)) return false;
  const Node& node = placed.item->GetNode();
  // The size is tested first because a node scaled down to nothing has no inverse to take the
  // point through.
  return node.WorldRect().Size() != Vec2(0) &&
         placed.item->Blocks(node.World().Inverse().Point(worldPoint));
}

}  // namespace

void CanvasSystem::DeliverInput() {
  for (const Touch& touch : Input::Instance()->Touches()) _router.Route(touch);
  if (Input::Instance()->Wheel() != 0) DeliverWheel();
}

void CanvasSystem::DeliverWheel() {
  Input& input = *Input::Instance();
  const Node* hit = HitTest(input.PointerPosition());
  if (ScrollView* view = hit ? hit->GetComponentInParent<ScrollView>() : nullptr) {
    view->TurnWheel(input.Wheel());
    input.ConsumeWheel();
  }
}

// The last to be enabled go first, which puts children ahead of their parents.
void CanvasSystem::LayOut() {
  for (Canvas* canvas : _canvases) canvas->FollowCamera();

  bool hasChanged = true;
  for (int pass = 0; hasChanged && pass < kMostLayoutPasses; ++pass) {
    hasChanged = false;
    // Each rule is applied even after another has reported a change. A settled layout costs a
    // single pass.
    for (size_t i = _rules.size(); i-- > 0;) hasChanged |= _rules[i]->Apply();
  }
}

void CanvasSystem::Add(Canvas& canvas) {
  // Rank is read only on insertion. Among equals the newcomer goes in front.
  _canvases.insert(std::ranges::upper_bound(_canvases, canvas.Rank(), {}, &Canvas::Rank), &canvas);
}

std::vector<PlacedItem> CanvasSystem::Items() const {
  std::vector<PlacedItem> items;
  for (const Canvas* canvas : _canvases) canvas->CollectItems(items);
  return items;
}

Node* CanvasSystem::HitTest(const std::vector<PlacedItem>& items, Vec2 screenPoint) {
  const Vec2 point = CanvasView().Inverse().Point(screenPoint);
  const auto hit = std::find_if(items.rbegin(), items.rend(),
                                [&](const PlacedItem& item) { return StopsFinger(item, point); });
  return hit == items.rend() ? nullptr : &hit->item->GetNode();
}

std::vector<Node*> CanvasSystem::HitTestAll(Vec2 screenPoint) const {
  const Vec2 point = CanvasView().Inverse().Point(screenPoint);
  std::vector<Node*> hits;
  for (const PlacedItem& placed : Items()) {
    Node* node = &placed.item->GetNode();
    // Items of one node stand next to each other, so a look at the latest hit is enough to list
    // the node once.
    const bool isNew = hits.empty() || hits.front() != node;
    if (isNew && StopsFinger(placed, point)) hits.insert(hits.begin(), node);
  }
  return hits;
}

}  // namespace qb
