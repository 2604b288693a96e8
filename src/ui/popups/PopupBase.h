#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/ReddotType.h"

namespace qb {

class Animator;
class Button;

// A window over the shop floor, on a node that is inactive while it is closed. With an animator on
// that node it opens and closes by animation, and cannot be touched meanwhile.
class PopupBase : public Component {
 public:
  // A button that content doesn't name is looked for as "CloseButton", "Dim" or "FrontDim".
  void ReadFields(Fields& fields) override;
  // Understands OnOpenComplete, OnClickClose, ClosePopup, and ShowPopup, which opens it in front.
  bool Receive(std::string_view message, std::string_view argument) override;

  virtual ReddotType RefreshReddotType() const { return ReddotType::None; }
  // Runs at the start of every ShowPopup, and does its work once.
  virtual void InitializePopup();
  virtual void ShowPopup();
  virtual void OnOpenComplete();
  // A request to close, which is dropped while the popup is animating or blocked.
  virtual void OnClickClose();
  // Hides it at once, and reports that.
  virtual void ClosePopup();

  // A request to close that is not dropped.
  void Dismiss();
  // Moves it to the layer over the other popups, until it closes.
  void SetFrontPopup();
  // Moves it over that layer too.
  void MoveAboveFrontLayer();
  bool IsAnim() const { return isAnim; }

  // Told when it has closed; the popup manager unless somebody sets another.
  std::function<void(PopupBase&)> closeCB;
  // Sound effects go on while it is open.
  bool isInGameRun = false;
  bool blockClose = false;

 protected:
  Ref<Button> closeButton;
  Ref<Button> dimButton;
  // Unseen, over the whole popup while it animates.
  Ref<Button> frontDimButton;
  Ref<Animator> animator;
  bool isAnim = false;
  bool isBaseInit = false;

 private:
  void SetAnimating(bool isAnimating);
  void MoveToLayer(Node& layer);

  bool isFront = false;
  bool _isClosing = false;
};

}  // namespace qb
