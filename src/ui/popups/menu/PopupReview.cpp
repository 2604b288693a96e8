/*
 * Offers one button, which asks the review service for its prompt and then closes the popup.
 */
#include "ui/popups/menu/PopupReview.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "services/ReviewService.h"

namespace qb {

QB_COMPONENT(PopupReview);

void PopupReview::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("button", button);
}

void PopupReview::InitializePopup() {
  // Connected on the first initialization only, so one tap asks for one review.
  if (!isBaseInit) button->onClick.Add(this, &PopupReview::Review);
  PopupBase::InitializePopup();
}

void PopupReview::Review() {
  ReviewService::Instance()->ShowReview();
  OnClickClose();
}

}  // namespace qb
