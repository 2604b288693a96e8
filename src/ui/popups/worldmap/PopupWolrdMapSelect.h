#pragma once

#include <functional>
#include <vector>

#include "ui/popups/PopupBase.h"
#include "ui/popups/worldmap/StageConcept.h"

namespace qb {

class CommonButton;
class Image;

// A card for one kind of shop, shown while that shop is not opened.
class StageElement : public Component {
 public:
  using Callback = std::function<void(E_Stage_Concept kind, int stage)>;

  void ReadFields(Fields& fields) override;

  void SetMapElementInfo(E_Stage_Concept kind, int stageidx, Callback cb);
  void ActiveElements();
  // Makes it the card that says why nothing can be chosen yet.
  void SetDisabledElement();

 private:
  Ref<CommonButton> button;
  Ref<Image> logo;
  Ref<Node> tipText;
  int _stageIdx = 0;
};

// Lets the player choose which kind of shop to open next. Nothing in the game opens it at present:
// the map's shops come in a fixed order.
class PopupWolrdMapSelect : public PopupBase {
 public:
  using Callback = std::function<void(int selectOrder, E_Stage_Concept kind, int stage)>;

  void ReadFields(Fields& fields) override;

  // selectOrder is the place on the map that is being filled. The callback of the first call stays.
  void ShowWolrdMapSelectPopup(int selectOrder, const Callback& selectcb);

 private:
  // The first stands for stage 1.
  std::vector<Ref<StageElement>> stageElements;
  Ref<Node> stageElementGroup;
  Ref<StageElement> unOpenedElement;
  bool _isInit = false;
  int _selectOrder = 0;
};

}  // namespace qb
