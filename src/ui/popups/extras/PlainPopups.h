#pragma once

#include "ui/popups/PopupBase.h"

namespace qb {

// A shop with nothing on its shelves.
class PopupShop : public PopupBase {
 public:
  void Init() { isInit = true; }

  bool isInit = false;
};

// A page of information, all of which is in its template.
class PopupInfoStep : public PopupBase {};

}  // namespace qb
