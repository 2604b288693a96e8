/*
 * Looks products up in a catalogue document and settles purchases by a setting or a dialog. The
 * catalogue is read at the first Find and kept in _catalogue for later ones. Both ways of settling
 * a purchase end in the same callback, which passes the answer on through the main queue.
 */
#include "platform/providers/LocalStore.h"

#include "engine/assets/AssetLoader.h"
#include "engine/base/Log.h"
#include "engine/platform/MainQueue.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Fields.h"
#include "platform/providers/PurchasePanel.h"

namespace qb {
namespace {

std::vector<StoreProduct> ReadCatalogue() {
  std::vector<StoreProduct> products;
  const Element* document = AssetLoader::Instance()->LoadDocument("Scriptable/StoreCatalogue");
  // The empty list is kept like a full one, so a missing document is not looked for again.
  if (!document) return products;

  Fields::ReadElement(*document, [&](Fields& catalogue) {
    std::string currency;
    // Read before the products, since each takes a copy of it.
    catalogue.Require("currency", currency);
    catalogue.ForEach("Product", [&](Fields& fields) {
      StoreProduct& product = products.emplace_back(StoreProduct{.currency = currency});
      fields.Require("id", product.id);
      fields.Require("price", product.priceText);
    });
  });
  return products;
}

}  // namespace

std::optional<StoreProduct> LocalStore::Find(const std::string& productId) {
  if (!_catalogue) _catalogue = ReadCatalogue();
  for (const StoreProduct& product : *_catalogue) {
    if (product.id == productId) return product;
  }
  Log::Missing("product", productId);
  return std::nullopt;
}

void LocalStore::Purchase(const StoreProduct& product, std::function<void(bool)> onDone) {
  auto answer = WhileAlive(
      this, [this, onDone](bool isPaid) { _queue.Post([onDone, isPaid] { onDone(isPaid); }); });
  // A value other than "success" or "fail" opens the dialog.
  const std::string outcome = Settings::Instance()->Get("store.outcome", "ask");
  if (outcome == "success" || outcome == "fail") {
    answer(outcome == "success");
  } else {
    PurchasePanel::Ask(product, answer);
  }
}

}  // namespace qb
