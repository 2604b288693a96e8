#pragma once

#include <cstdint>
#include <vector>

#include "stage/facilities/FacilityTill.h"

namespace qb {

class Customer;
enum class RallyPointDir : std::int32_t;

// The counter at which walking customers queue. The customer at its head drives the sale.
class FacilityCounter : public FacilityTill {
 public:
  void ReadFields(Fields& fields) override;
  bool GetIstutorialActive(E_TutorialType tutorialType) const override;

  // The back of the queue.
  Node* LastCustomerRallyPoint() const;
  RallyPointDir LastRallyPointDir() const;
  RallyPointDir GetRallyPointDir(int order) const;
  const std::vector<Ref<Node>>& CustomerRallyPoints() const { return customerRallyPoints; }

  void AddWaitCustomer(Customer* customer);
  // Sends everybody to their place in the queue.
  void SortWaitCustomers();
  int WaitCustomerCount() const { return static_cast<int>(_waitCustomerList.size()); }
  // 0 at the till, -1 for one that is not in the queue.
  int GetWaitCustomerIndex(const Customer* customer) const;
  // The customer leaves, and what it paid is laid out.
  void RemoveWaitCustomer(const Customer* customer);
  // A customer stands at the till and nobody serves.
  void OnCustomerWaiting() { _hasCustomer = true; }
  // True for the first two customers of a player who has never sold anything.
  bool GetFixedTargetCount();
  // Before the first sale every customer orders one of each kind, so the sale waits for a kind that
  // is neither on the shelf nor in the paws of the customer at the till. 0 when none is lacking.
  int TutorialLackingKind() const;

 protected:
  void InitStacker() override;
  void PurchasedCB(bool isLoad) override;
  void InitProcess() override;
  void OnPurchaseSuccess() override;
  MoneyPile::PickupRule MoneyRule() override;
  void OnProductHandedOver() override;

 private:
  void AnnounceProducts() const;

  std::vector<Ref<Node>> customerRallyPoints;

  std::vector<Ref<Customer>> _waitCustomerList;
  bool _hasCustomer = false;
  int _fixedCountSetRemain = 2;
};

}  // namespace qb
