#pragma once

#include "engine/scene/Component.h"

namespace qb {

class Image;
class Slider;
class Text;

// The bar of the stage's facility points, which calls for the celebration when it is full.
class HudProgress : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void ShowProgressStage(bool effect, const Node* trans, bool isLoad);

 private:
  static Routine IStageCompleteProcess();

  Ref<Text> stageText;
  Ref<Text> stageProgressText;
  Ref<Slider> stageProgress;
  Ref<Image> stageIcon;
  bool _stageComplete = false;
};

}  // namespace qb
