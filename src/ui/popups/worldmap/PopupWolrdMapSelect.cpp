/*
 * Offers one card per stage whose shop is still closed and reports which card is tapped. The popup
 * wires its cards on the first showing and keeps that wiring. Each showing then asks UserData
 * whether a next stage may be opened, and puts either the group of cards or the one locked card on
 * screen.
 */
#include "ui/popups/worldmap/PopupWolrdMapSelect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "save/UserData.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

QB_COMPONENT(StageElement);
QB_COMPONENT(PopupWolrdMapSelect);

void StageElement::ReadFields(Fields& fields) {
  fields.Require("button", button);
  fields.Require("logo", logo);
  fields.Require("tipText", tipText);
}

void StageElement::SetMapElementInfo(E_Stage_Concept kind, int stageidx, Callback cb) {
  _stageIdx = stageidx;
  tipText->SetActive(false);
  logo->sprite = LoadStageLogo(stageidx);
  button->SetListener(this, [=, cb = std::move(cb)] { cb(kind, stageidx); });
}

void StageElement::ActiveElements() {
  GetNode().SetActive(!UserData::Instance()->IsOpenStage(_stageIdx));
}

void StageElement::SetDisabledElement() { tipText->SetActive(true); }

void PopupWolrdMapSelect::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("stageElements", stageElements);
  fields.Require("stageElementGroup", stageElementGroup);
  fields.Require("unOpenedElement", unOpenedElement);
}

void PopupWolrdMapSelect::ShowWolrdMapSelectPopup(int selectOrder, const Callback& selectcb) {
  ShowPopup();
  _selectOrder = selectOrder;
  if (!std::exchange(_isInit, true)) {
    // _selectOrder is read through this at the moment of the tap, so cards wired in the first
    // showing still report the order of the latest one.
    const auto choose = [this, selectcb](E_Stage_Concept kind, int stage) {
      ClosePopup();
      if (selectcb) selectcb(_selectOrder, kind, stage);
    };
    // One number serves as kind and as stage: the second card gets CHICKEN and 2. The order of the
    // cards in the content therefore decides what each one opens.
    for (int stage = 1; StageElement * element : stageElements) {
      element->SetMapElementInfo(static_cast<E_Stage_Concept>(stage), stage, choose);
      ++stage;
    }
  }

  const bool canOpen = UserData::Instance()->IsNextStageEnabled();
  stageElementGroup->SetActive(canOpen);
  unOpenedElement->SetDisabledElement();
  unOpenedElement->GetNode().SetActive(!canOpen);
  for (StageElement* element : stageElements) element->ActiveElements();
}

}  // namespace qb
