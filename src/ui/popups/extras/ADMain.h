#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace qb {

class Button;
class Image;
class Text;
struct Table_AD_Data;

// A button that offers something for an advertisement, and counts down while its buff lasts.
class ADMain : public Component {
 public:
  void ReadFields(Fields& fields) override;

  void SetData(const Table_AD_Data& adTableData, std::function<void()> touchCB);
  // This callback gets the button's node, and a running buff goes on counting as one.
  void SetData(const Table_AD_Data& adTableData, std::function<void(Node&)> touchCB);
  void SetTableData(const Table_AD_Data& adTableData);
  void SetText(std::string text);
  // It is shown over its siblings.
  void SetEnable(bool isEnable);

  // Holds the button for `remaintime` of `totaltime` seconds.
  Routine co_BuffRemainTimer(int remaintime, int totaltime, std::function<void()> endcb);
  bool IsBuffWork() const { return _isBuffWork; }

 private:
  void SetBuffWork(bool isWorking);

  Ref<Button> button;
  Ref<Image> buttonIcon;
  Ref<Text> buttonText;
  // The count-down, and the label that it replaces.
  Ref<Node> timerSliderObj;
  Ref<Node> timerTextObj;
  Ref<Image> timerSlider;
  Ref<Text> remainText;
  bool _isBuffWork = false;
};

}  // namespace qb
