#pragma once

#include <functional>

#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Image;

// The world map's panel that asks whether to open a new shop. Its button works only once the
// current shop is complete.
class PopupWolrdMapSelectConfirm : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;

  void ShowWolrdMap(int stageidx, std::function<void(int stage)> confirmcb);

 private:
  Ref<Image> logo;
  Ref<Image> icon;
  Ref<CommonButton> button;
  // What it says while the shop can be opened, and while it can't.
  Ref<Node> readyObject;
  Ref<Node> lockedObject;
};

}  // namespace qb
