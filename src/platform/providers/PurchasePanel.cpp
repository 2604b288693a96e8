/*
 * Shows the price of a product and passes one yes or no to whoever asked. Ask creates the panel
 * from its template and stores the callback; messages and the back key then meet in Answer.
 */
#include "platform/providers/PurchasePanel.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "services/providers/StoreProvider.h"

namespace qb {

QB_COMPONENT(PurchasePanel);

void PurchasePanel::Ask(const StoreProduct& product, OnAnswer onAnswer) {
  Node* node = Instantiate("Templates/Local/PurchasePanel", Scene::Instance()->Root());
  // Without a panel nobody could answer, so the purchase counts as declined.
  if (!node) return onAnswer(false);
  auto* panel = node->GetComponent<PurchasePanel>();
  panel->priceText->SetText(product.priceText);
  panel->_onAnswer = std::move(onAnswer);
  Input::Instance()->backCapture.Add(panel, [panel] { panel->Answer(false); });
}

void PurchasePanel::ReadFields(Fields& fields) { fields.Require("priceText", priceText); }

bool PurchasePanel::Receive(std::string_view message, std::string_view) {
  if (message != "Buy" && message != "Cancel") return false;
  Answer(message == "Buy");
  return true;
}

void PurchasePanel::Answer(bool isPaid) {
  GetNode().Destroy();
  // Taking the callback out of the member lets it run once: a back key that follows "Buy" finds it
  // empty.
  if (const OnAnswer onAnswer = std::exchange(_onAnswer, nullptr)) onAnswer(isPaid);
}

}  // namespace qb
