#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "tables/Table_Tutorial.h"
#include "tutorial/TutorialSelectUI.h"
#include "tutorial/TutorialToast.h"

namespace qb {

// What the player sees of the tutorial: for each kind of step a routine that shows the paw, points
// the arrows or highlights a button, and says a sentence.
class TutorialGuides : public Component {
 public:
  // A button that the player is to press.
  struct Highlight {
    E_TutorialType type = E_TutorialType::None;
    TutorialSelectUI::Look look;
    int text = 0;
    // For so many seconds before it shows, the screen takes no touches.
    float delay = 0.2f;
    // The sentence comes at once rather than with the highlight.
    bool isTextFirst = false;
    std::function<void(E_TutorialType)> complete;
  };

  // Takes away whatever is on show.
  void Reset();
  // Ends when the step is no longer the first, or when its button has been pressed.
  Routine Guide(Table_Tutorial_Data step);
  static void LeaveArrowsToStage();

  // Replaces the one that is up. A highlight is given up, without completing, when the popup of its
  // button closes, or when a popup covers its button on the HUD.
  RoutineHandle StartHighlight(Highlight highlight);
  void OnHighlightPressed() { _isTutoUISelected = true; }
  // The middle of the highlighted button, in the world.
  std::optional<Vec2> HighlightTarget() const;
  void KillToast() { _toast.Kill(); }

 private:
  Routine GestureGuide(Table_Tutorial_Data step);
  Routine ArrowGuide(Table_Tutorial_Data step);
  Routine UpgradeGuide(Table_Tutorial_Data step, Ref<Node> button, std::function<void()> open);
  Routine WorldMapGuide(Table_Tutorial_Data step);
  Routine AutoPlayGuide(Table_Tutorial_Data step);
  Routine HudButtonGuide(Table_Tutorial_Data step, Ref<Node> button, std::function<void()> onPress);
  Routine RunHighlight(Highlight highlight);
  void KillSelectUI();
  void KillGesture();

  TutorialToast _toast;
  Ref<Node> _gesture;
  Ref<TutorialSelectUI> _selectUI;
  RoutineHandle _highlight;
  bool _isTutoUISelected = false;
};

}  // namespace qb
