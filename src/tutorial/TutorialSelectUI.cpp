/*
 * Lights up the button that a tutorial step wants pressed and sets a finger or an arrow on it.
 * Activate clears the last look and blocks the screen, ShowUI stores a new look and lifts the
 * block, and Update then lays out the veil, holes and mark afresh on each call, so that they
 * follow a moving button. Both hole buttons report a press to TutorialManager::ClearTutorialUI.
 */
#include "tutorial/TutorialSelectUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialManager.h"

namespace qb {
namespace {

// Added once to the width and once to the height, not to each side: a button of 200 by 80 gets a
// hole of 210 by 90.
constexpr float kHoleMargin = 10;
// Between a hole and the tip of the arrow over it.
constexpr float kArrowGap = 30;
// The arrow's length and bob. Without that much room over the hole, it points from below.
constexpr float kArrowRoom = 130;

}  // namespace

QB_COMPONENT(TutorialSelectUI);

void TutorialSelectUI::ReadFields(Fields& fields) {
  fields.Require("blockObject", blockObject);
  fields.Require("dimObject", dimObject);
  fields.Read("selectAreaList", selectAreaList);
  fields.Require("stencilArea", stencilArea);
  fields.Require("stencilArea_2", stencilArea_2);
  fields.Require("stencilButton_1", stencilButton_1);
  fields.Require("stencilButton_2", stencilButton_2);
  fields.Require("tutorialArrow", tutorialArrow);
  fields.Require("tutorialFinger", tutorialFinger);
}

// Either hole counts as the same press; the manager is not told which one it was.
void TutorialSelectUI::Awake() {
  for (Button* button : {stencilButton_1.Get(), stencilButton_2.Get()}) {
    button->onClick.Set(TutorialManager::Instance(), &TutorialManager::ClearTutorialUI);
  }
}

void TutorialSelectUI::Activate() {
  // Without a look Update returns at once, so it can't switch the parts hidden below back on
  // before ShowUI.
  _look.reset();
  GetNode().SetLocalScale(1);
  GetNode().SetLocalPosition(Vec3(0));
  blockObject->SetActive(true);
  for (Node* part : {dimObject.Get(), stencilArea.Get(), stencilArea_2.Get(),
                     &tutorialArrow->GetNode(), &tutorialFinger->GetNode()}) {
    part->SetActive(false);
  }
}

void TutorialSelectUI::ShowUI(const Look& look) {
  _look = look;
  blockObject->SetActive(false);
  // When the look leaves the press to the real button, the hole buttons are disabled, and that
  // button has to call ClearTutorialUI itself.
  stencilButton_1->SetEnabled(look.isStencilRaycastTarget);
  stencilButton_2->SetEnabled(look.isStencilRaycastTarget);
  // Places everything now, so that the block is not lifted with the holes still missing until the
  // next Update.
  Update();
}

void TutorialSelectUI::Update() {
  if (!_look) return;
  const Node* area = _look->selectArea;
  const bool isSeen = area && area->IsActiveInHierarchy();
  // A missing or hidden first button counts as no mark, which puts away finger and arrow as well
  // as the veil and both holes.
  const E_GuideType mark = isSeen ? _look->guideType : E_GuideType::None;

  // With a mark of None the veil still comes up if there is a second button to light.
  dimObject->SetActive(mark != E_GuideType::None || (isSeen && _look->selectArea2));
  // Passing null hides a hole. Without isDim both holes stay hidden, the second included.
  PlaceHole(*stencilArea, isSeen && _look->isDim ? area : nullptr);
  PlaceHole(*stencilArea_2, isSeen && _look->isDim ? _look->selectArea2.Get() : nullptr);
  tutorialFinger->GetNode().SetActive(mark == E_GuideType::Hand);
  tutorialArrow->GetNode().SetActive(mark == E_GuideType::DownArrow ||
                                     mark == E_GuideType::LeftArrow);
  if (isSeen) PlaceMark(*area);
}

void TutorialSelectUI::PlaceHole(Node& hole, const Node* area) const {
  hole.SetActive(area != nullptr);
  if (!area) return;
  // The button may sit under another parent, so its middle goes through world space into the
  // hole's local space. The offset is added after that because it is in canvas pixels.
  hole.SetLocalPosition(hole.LocalPositionAt(area->WorldRect().Center()) + _look->offset);
  hole.SetSize(area->Size() + kHoleMargin);
}

void TutorialSelectUI::PlaceMark(const Node& area) const {
  const Vec2 middle = area.WorldRect().Center();
  Node& arrow = tutorialArrow->Tr();
  switch (_look->guideType) {
    case E_GuideType::None: break;
    // The finger goes to the middle of the button itself; the look's offset is not applied to it.
    case E_GuideType::Hand:
      tutorialFinger->GetNode().SetPosition(middle);
      tutorialFinger->SetTrigger("Pressed");
      break;
    case E_GuideType::DownArrow: {
      const Vec2 hole = arrow.LocalPositionAt(middle) + _look->offset;
      const Vec2 gap(0, area.Size().y / 2 + kArrowGap);
      // For a button 80 high with its middle at 400 the gap is 70, so the tip is at 470 and the
      // arrow needs room up to 600. With the top edge at 640 it stands above; with the edge at 580
      // it goes below, to 330.
      const bool fitsAbove = (hole + gap).y + kArrowRoom < GetNode().LocalRect().max.y;
      tutorialArrow->SetDirection(fitsAbove ? TutorialArrow::Dir::Bottom : TutorialArrow::Dir::Top);
      arrow.SetLocalPosition(fitsAbove ? hole + gap : hole - gap);
      break;
    }
    case E_GuideType::LeftArrow:
      tutorialArrow->SetDirection(TutorialArrow::Dir::Left);
      tutorialArrow->ShowTutorialArrow(middle);
      break;
  }
}

// The number is an index into the template's list. None is 99 and lies past the end of any list of
// ordinary length, so it gives null like other numbers out of range.
Node* TutorialSelectUI::GetSelectArea(E_SelectArea area) const {
  const int number = static_cast<int>(area);
  return number >= 0 && number < std::ssize(selectAreaList) ? selectAreaList[number].Get()
                                                            : nullptr;
}

std::optional<Vec2> TutorialSelectUI::Target() const {
  // An inactive hole keeps its last position, which must not be taken for a current target.
  if (!stencilArea->IsActiveInHierarchy()) return std::nullopt;
  return stencilArea->Position2D();
}

}  // namespace qb
