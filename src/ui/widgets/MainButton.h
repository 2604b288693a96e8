#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/ReddotType.h"

namespace qb {

class Button;
class Image;

// A button of the main screen with a red dot.
class MainButton : public Component {
 public:
  void ReadFields(Fields& fields) override;
  // A click puts the dot out, unless it belongs to a kind that is refreshed elsewhere.
  void SetOnClickCallBack(std::function<void()> onClickCallBack, ReddotType refreshReddotType);

 private:
  Ref<Button> button;
  Ref<Node> reddot;
};

// The parts of an offer's button, for its owner to fill.
class PackageButton : public Component {
 public:
  void ReadFields(Fields& fields) override;

  Ref<Button> button;
  Ref<Image> buttonIcon;
  Ref<Node> reddot;
};

}  // namespace qb
