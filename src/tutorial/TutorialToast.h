#pragma once

#include "engine/base/Ref.h"

namespace qb {

class ToastMessage;

// The sentence that goes with a step. There is one at a time, and it goes away by itself.
class TutorialToast : public Tracked {
 public:
  enum class Layer { UnderPopups, OverPopups };

  // Nothing happens for a text of 0.
  void Show(int text, Layer layer);
  void Kill();

 private:
  Ref<ToastMessage> _toast;
};

}  // namespace qb
