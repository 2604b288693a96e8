#pragma once

#include "engine/scene/Component.h"

namespace qb {

// Moves the bars and the popups of its canvas clear of a notch or a system bar.
class SafeArea : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void Start() override;

  float SafeTop() const { return _safeTop; }
  float SafeBottom() const { return _safeBottom; }

 private:
  Ref<Node> popupManagerTransform;
  Ref<Node> rectTransformTop;
  Ref<Node> rectTransformBottom;
  float _safeTop = 0;
  float _safeBottom = 0;
};

}  // namespace qb
