#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class Animator;
class Button;
class TutorialArrow;

// A veil over the screen with a hole over the button to press, and perhaps over a second one. The
// holes follow their buttons, and the veil is lifted for as long as the first is hidden.
class TutorialSelectUI : public Component {
 public:
  enum class E_GuideType { None, Hand, DownArrow, LeftArrow };
  enum class E_SelectArea { UpgradeButton, WorldMapIcon, WorldMapFirstMap, None = 99 };

  struct Look {
    // The guide's mark points at the first.
    Ref<Node> selectArea;
    Ref<Node> selectArea2;
    E_GuideType guideType = E_GuideType::DownArrow;
    // Without it there is no first hole.
    bool isDim = true;
    // The holes take the press themselves, and do not let it through to the buttons.
    bool isStencilRaycastTarget = true;
    // Of the holes, in canvas pixels.
    Vec2 offset{0};
  };

  void ReadFields(Fields& fields) override;
  void Awake() override;
  void Update() override;

  // Stops every finger, unseen, until ShowUI.
  void Activate();
  void ShowUI(const Look& look);
  // Null for a number that the template has no rectangle for.
  Node* GetSelectArea(E_SelectArea area) const;
  // The middle of the first hole in the world, while it is seen.
  std::optional<Vec2> Target() const;

 private:
  void PlaceHole(Node& hole, const Node* area) const;
  void PlaceMark(const Node& area) const;

  Ref<Node> blockObject;
  Ref<Node> dimObject;
  std::vector<Ref<Node>> selectAreaList;
  Ref<Node> stencilArea;
  Ref<Node> stencilArea_2;
  Ref<Button> stencilButton_1;
  Ref<Button> stencilButton_2;
  Ref<TutorialArrow> tutorialArrow;
  Ref<Animator> tutorialFinger;

  std::optional<Look> _look;
};

}  // namespace qb
