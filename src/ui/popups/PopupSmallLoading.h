#pragma once

#include "ui/popups/PopupBase.h"

namespace qb {

class Image;

// Covers a short wait. It is shown and closed directly, and never counts as an open popup.
class PopupSmallLoading : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void RandomProduct();

 private:
  Ref<Image> productImage;
};

}  // namespace qb
