/*
 * Runs the life of a window from request to report. ShowPopup activates the node and marks the
 * popup as animating if it has an animator; OnClickClose then drops requests until a message
 * through Receive ends that state. OnOpenComplete ends the opening, while a close request sets a
 * trigger and leaves the hiding to the later ClosePopup message. ClosePopup hides the node and
 * hands the popup to closeCB, by default the popup manager.
 */
#include "ui/popups/PopupBase.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "ui/InterfaceSound.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {

QB_COMPONENT(PopupBase);

void PopupBase::ReadFields(Fields& fields) {
  const auto read = [&](std::string_view field, Ref<Button>& button, std::string_view usualNode) {
    if (fields.Read(field, button)) return;
    if (const Node* node = GetNode().FindDescendant(usualNode))
      button = node->GetComponent<Button>();
  };
  read("closeButton", closeButton, "CloseButton");
  read("dimButton", dimButton, "Dim");
  read("frontDimButton", frontDimButton, "FrontDim");
}

bool PopupBase::Receive(std::string_view message, std::string_view) {
  if (message == "OnOpenComplete") {
    OnOpenComplete();
  } else if (message == "OnClickClose") {
    OnClickClose();
  } else if (message == "ClosePopup") {
    ClosePopup();
  } else if (message == "ShowPopup") {
    // As a front popup it opens at once even when others are open, and with isInGameRun false it
    // counts as holding the game.
    PopupManager::Instance()->AddPopup(this, [this] { ShowPopup(); }, true, false);
  } else {
    return false;
  }
  return true;
}

void PopupBase::InitializePopup() {
  if (std::exchange(isBaseInit, true)) return;

  if (closeButton) closeButton->onClick.Add(this, &PopupBase::OnClickClose);
  if (dimButton) dimButton->onClick.Add(this, &PopupBase::OnClickClose);
  animator = GetNode().GetComponent<Animator>();
  // A closeCB that was set before the first showing is kept.
  if (!closeCB) closeCB = [](PopupBase& popup) { PopupManager::Instance()->ClosePopup(popup); };
}

void PopupBase::ShowPopup() {
  InitializePopup();
  const bool wasShowing = GetNode().IsActiveSelf();
  GetNode().SetActive(true);
  _isClosing = false;
  SetAnimating(animator != nullptr);
  // Play is needed only for a node that was already active, where SetActive(true) changes nothing.
  // A node that was inactive is left to start its animation on activation.
  if (animator && wasShowing) animator->Play("Open");
  PlayInterfaceSound(SFXType::SFX_UI_Popup_Open);
}

void PopupBase::OnOpenComplete() { SetAnimating(false); }

void PopupBase::OnClickClose() {
  if (blockClose || isAnim) return;

  PlayInterfaceSound(SFXType::SFX_UI_Popup_Close);
  // With no animator there is no closing animation to wait for, so the popup closes directly.
  if (!animator) return ClosePopup();
  _isClosing = true;
  SetAnimating(true);
  animator->SetTrigger("Click_Close");
}

// It hides before it reports, because the report may show this very popup again.
void PopupBase::ClosePopup() {
  _isClosing = false;
  SetAnimating(false);
  GetNode().SetActive(false);
  if (isFront) MoveToLayer(PopupManager::Instance()->GetNode());
  if (closeCB) closeCB(*this);
}

// Clears both conditions that make OnClickClose drop a request, so even an opening in progress is
// cut short. A popup that is already closing is left alone, or its sound and trigger would be
// repeated.
void PopupBase::Dismiss() {
  if (_isClosing || !GetNode().IsActiveSelf()) return;
  blockClose = false;
  SetAnimating(false);
  OnClickClose();
}

void PopupBase::SetFrontPopup() {
  isFront = true;
  MoveToLayer(UIManager::Instance()->FrontPopupTransform());
}

void PopupBase::MoveAboveFrontLayer() {
  MoveToLayer(*UIManager::Instance()->FrontPopupTransform().Parent());
  GetNode().SetAsLastSibling();
}

void PopupBase::SetAnimating(bool isAnimating) {
  isAnim = isAnimating;
  if (frontDimButton) frontDimButton->GetNode().SetActive(isAnimating);
}

void PopupBase::MoveToLayer(Node& layer) {
  // The local position is put back after the change of parent, so the popup keeps the same offset
  // in whichever layer it lands.
  const Vec3 place = GetNode().LocalPosition();
  GetNode().SetParent(layer);
  GetNode().SetLocalPosition(place);
}

}  // namespace qb
