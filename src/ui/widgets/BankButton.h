#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/GoodsType.h"

namespace qb {

class Button;

// Base of a HUD button that goods fly into, and that shakes when they arrive.
class BankButton : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // isInit also binds the button.
  virtual void Init(bool isInit);
  virtual bool IsButtonEnabled() const { return true; }
  virtual void OnClickButton() {}
  virtual void Refresh() {}

  // Runs when the first of the goods arrives.
  void SetApplyEvent(std::function<void()> applyEvent) { _applyEvent = std::move(applyEvent); }
  void ShowReceivedEffect(GoodsType goodsType, int count, const Node& startPoint);
  void OnEffectArrive();

 private:
  Ref<Button> button;
  Ref<Node> buttonObject;
  Ref<Node> reddot;
  Ref<Node> iconTransform;
  Ref<Node> effectArriveTransform;
  float shakeAmount = 12;
  float shakeDuration = 0.08f;
  bool _isEffectArrived = false;
  std::function<void()> _applyEvent;
};

}  // namespace qb
