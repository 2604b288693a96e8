#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace qb {

class CommonButton;
class Image;
class Text;

// One shop on the world map: an opened one with the income that waits there, or the empty lot of
// the next. Those further on are hidden.
class MapStageSelectElement : public Component {
 public:
  using Callback = std::function<void(int stage, bool opened)>;

  void ReadFields(Fields& fields) override;

  // selectOrder is its own stage, stageindex the player's. The callback runs at each tap.
  void SetMapElementInfo(int selectOrder, int stageindex, Callback cb);
  void SetInfoUI();
  void UpdateCurrentReward();

 private:
  Ref<CommonButton> button;
  Ref<Image> logo;
  Ref<Node> nextObject;
  Ref<Node> currentObject;
  Ref<Text> priceText;
  Ref<Node> priceIconObject;
  // "You are here".
  Ref<Node> location;
  Ref<Image> mapImage;
  // Draws the eye to a lot that can be opened.
  Ref<Node> pointObject;
  int _selectOrder = -1;
};

}  // namespace qb
