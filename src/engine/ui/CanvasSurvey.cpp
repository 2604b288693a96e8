/*
 * Lists the items of the canvases once and picks out the readable texts and the controls that can
 * be pressed. A control is reported only if a hit test against that same list finds a spot where a
 * press would go to its node, so one that is wholly covered is left out. The results keep the
 * order of the list, from the back to the front.
 */
#include "engine/ui/CanvasSurvey.h"

#include <optional>

#include "engine/scene/Node.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace qb {
namespace {

// A covered control is searched for a free spot in this many cells each way.
constexpr int kSurveyCells = 9;

Rect VisibleRect(const PlacedItem& placed) {
  return placed.item->GetNode().WorldRect().Intersection(placed.state.clip);
}

bool IsReadable(const PlacedItem& placed, const Text& text) {
  return !text.GetText().empty() && placed.state.opacity * text.color.a > 0 &&
         !VisibleRect(placed).IsEmpty();
}

std::string Plain(const Text& text) {
  return text.Style().richText ? Typesetter::StripTags(text.GetText()) : text.GetText();
}

std::optional<Rect> FindFreePart(const std::vector<PlacedItem>& items, const PlacedItem& control) {
  const Rect visible = VisibleRect(control);
  if (visible.IsEmpty()) return std::nullopt;

  // Only the middle of a part is tested; its edges may still be covered.
  const auto isFree = [&](const Rect& part) {
    return PointerRouter::PressTarget(CanvasSystem::HitTest(items, part.Center())) ==
           &control.item->GetNode();
  };
  const Rect whole = CanvasView().Bounds(visible);
  if (isFree(whole)) return whole;

  const Vec2 cellSize = whole.Size() / static_cast<float>(kSurveyCells);
  for (int i = 0; i < kSurveyCells * kSurveyCells; ++i) {
    // Goes row by row from the lower left. If the whole is 90 by 45, a cell is 10 by 5, and i = 10
    // means column 1 of row 1, with its corner at (10, 5).
    const Vec2 corner = whole.min + cellSize * Vec2(i % kSurveyCells, i / kSurveyCells);
    if (const Rect cell{corner, corner + cellSize}; isFree(cell)) return cell;
  }
  return std::nullopt;
}

std::string LabelOf(const Node& node) {
  for (const Text* text : node.GetComponentsInChildren<Text>()) {
    // A label counts even when it is faded or clipped away, unlike an entry in texts.
    if (text->IsActiveAndEnabled() && !text->GetText().empty()) return Plain(*text);
  }
  return {};
}

}  // namespace

CanvasSurvey CanvasSurvey::Take() {
  CanvasSurvey survey;
  const std::vector<PlacedItem> items = CanvasSystem::Instance()->Items();
  for (const PlacedItem& placed : items) {
    const Node& node = placed.item->GetNode();
    if (const auto* text = dynamic_cast<Text*>(placed.item); text && IsReadable(placed, *text)) {
      survey.texts.push_back(Plain(*text));
      if (!text->Layout().fits) survey.clipped.push_back(Plain(*text));
    }
    if (const auto* control = dynamic_cast<Control*>(placed.item);
        control && control->interactable) {
      if (const std::optional<Rect> part = FindFreePart(items, placed)) {
        survey.buttons.push_back({node.name, LabelOf(node), *part});
      }
    }
  }
  return survey;
}

}  // namespace qb
