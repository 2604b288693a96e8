/*
 * Looks products up in the store and runs one purchase at a time. A refused Purchase calls onDone
 * with Failed before it returns; an accepted one keeps _isPurchasing and the loading popup up
 * until the store answers.
 */
#include "services/StoreService.h"

#include "services/EventLog.h"
#include "services/ServiceHooks.h"
#include "services/providers/StoreProvider.h"

namespace qb {

bool StoreService::IsReady() const { return _provider.IsReady(); }

std::string StoreService::GetLocalizedPrice(const std::string& productId) const {
  return _provider.Find(productId).value_or(StoreProduct{}).priceText;
}

void StoreService::Purchase(const std::string& productId,
                            const std::function<void(PurchaseResult)>& onDone) {
  const std::optional<StoreProduct> product = _provider.Find(productId);
  if (!product || !IsReady() || _isPurchasing) return onDone(PurchaseResult::Failed);

  _isPurchasing = true;
  ServiceHooks::Instance()->ShowSmallLoadingPopup();
  // The product is copied, since the answer comes after this call has returned.
  const auto onAnswer = [this, product = *product, onDone](bool isPaid) {
    // Cleared before onDone is called, so that the callback may start another purchase.
    _isPurchasing = false;
    ServiceHooks::Instance()->KillSmallLoadingPopup();
    if (isPaid) EventLog::LogEvent_InAppEvent(product.currency, product.id, product.priceText);
    onDone(isPaid ? PurchaseResult::Success : PurchaseResult::Failed);
  };
  _provider.Purchase(*product, WhileAlive(this, onAnswer));
}

}  // namespace qb
