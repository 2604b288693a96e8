/*
 * Holds small signs shown over things in the shop: a bubble with one icon, a two-way sign for
 * customers, and a bare marker type. They keep no state beyond their scene nodes, and their owners
 * set the picture and the position.
 */
#include "ui/bubbles/MarkerBubbles.h"

#include "core/PrefabManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace qb {

QB_COMPONENT(PurchaseBubble_Buff);
QB_COMPONENT(ProductsEmotion);
QB_COMPONENT(ADBubble);

void PurchaseBubble_Buff::ReadFields(Fields& fields) { fields.Require("bubbleIcon", bubbleIcon); }

void PurchaseBubble_Buff::SetBubbleIcon(const Sprite* sprite) { bubbleIcon->sprite = sprite; }

void PurchaseBubble_Buff::SetPosition(Vec2 pos) { GetNode().SetPosition(pos); }

void PurchaseBubble_Buff::Kill() {
  // The key names the pool that the node goes back to, so it must be the one the bubble was taken
  // with.
  PrefabManager::Instance()->KillPrefab(PrefabManager::KEY_PurchaseBubble_Buff, &GetNode());
}

void ProductsEmotion::ReadFields(Fields& fields) {
  fields.Require("cashObject", _cashObject);
  fields.Require("emotionObject", _emotionObject);
}

void ProductsEmotion::ActiveObject(bool active) { GetNode().SetActive(active); }

// Switches both signs on each call, so that just the chosen one is left on, and then shows the
// whole node, even if ActiveObject had hidden it.
void ProductsEmotion::SetEmotion(Emotion type) {
  _cashObject->SetActive(type == Emotion::Cashier);
  _emotionObject->SetActive(type == Emotion::HappyEmotion);
  ActiveObject(true);
}

}  // namespace qb
