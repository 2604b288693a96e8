#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class Image;
struct Sprite;

// A pooled bubble with one icon.
class PurchaseBubble_Buff : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void SetBubbleIcon(const Sprite* sprite);
  void SetPosition(Vec2 pos);
  void Kill();

 private:
  Ref<Image> bubbleIcon;
};

// A sign over a cat: that it is paying, or that it is happy.
class ProductsEmotion : public Component {
 public:
  enum class Emotion { Cashier, HappyEmotion };

  void ReadFields(Fields& fields) override;
  void ActiveObject(bool active);
  void SetEmotion(Emotion type);

 private:
  Ref<Node> _cashObject;
  Ref<Node> _emotionObject;
};

// Marks a bubble that stands for an advertisement.
class ADBubble : public Component {};

}  // namespace qb
