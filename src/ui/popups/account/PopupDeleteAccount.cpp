/*
 * Lets the account be deleted only while the input field holds the confirming word. Each change of
 * the text repaints the button, and a press checks the text again before DeleteID is called.
 */
#include "ui/popups/account/PopupDeleteAccount.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/TextField.h"
#include "services/SignInService.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

QB_COMPONENT(PopupDeleteAccount);

void PopupDeleteAccount::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("inputField", inputField);
  fields.Require("deleteButton", deleteButton);
}

void PopupDeleteAccount::ShowPopup() {
  deleteButton->SetListener(this, [this] {
    if (IsConfirmed()) SignInService::Instance()->DeleteID();
  });
  inputField->onValueChanged.Set(this, [this](const std::string&) { PaintButton(); });
  PopupBase::ShowPopup();

  // A word left from last time would arm a button that looks disabled.
  inputField->SetText("");
  inputField->SetFocus(true);
  // Painted directly as well, since clearing a field that is already empty may report no change.
  PaintButton();
}

// The match is exact: "delete", or the word with a space after it, does not confirm.
bool PopupDeleteAccount::IsConfirmed() const { return inputField->GetText() == "DELETE"; }

void PopupDeleteAccount::PaintButton() { deleteButton->LookAvailable(IsConfirmed()); }

}  // namespace qb
