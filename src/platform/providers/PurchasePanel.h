#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace qb {

class Text;
struct StoreProduct;

// The dialog of a test purchase. The message "Buy", or "Cancel" or the back key, answers it, and it
// destroys itself.
class PurchasePanel : public Component {
 public:
  using OnAnswer = std::function<void(bool isPaid)>;

  static void Ask(const StoreProduct& product, OnAnswer onAnswer);

  void ReadFields(Fields& fields) override;
  bool Receive(std::string_view message, std::string_view argument) override;

 private:
  void Answer(bool isPaid);

  Ref<Text> priceText;

  OnAnswer _onAnswer;
};

}  // namespace qb
