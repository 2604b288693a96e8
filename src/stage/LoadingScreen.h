#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace qb {

class Image;
class Text;

// The full screen with a bar that covers the start-up and every change of stage. It sits on the
// node that it shows and hides.
class LoadingScreen : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // Fills the bar up to that share; with isInit it starts from empty.
  void Show(float endValue, bool isInit);
  // Fills the bar, lingers, goes, and then calls back.
  void Finish(std::function<void()> callBack);

 private:
  void FillTo(float endValue, float duration);
  void SetFill(float share);

  Ref<Text> fullLoadingText;
  Ref<Image> fullLoadingGuage;
};

}  // namespace qb
