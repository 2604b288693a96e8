#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "stage/facilities/FacilityBase.h"

namespace qb {

class Customer;
class Product;
class ProductStacker;
enum class RallyPointDir : std::int32_t;

// A dining table: seats, plates that its diners share, and a money spot for their tips.
class FacilityTable : public FacilityBase {
 public:
  void ReadFields(Fields& fields) override;

  // The free seats.
  int RemainTableCount() const;
  // Gives the customer a seat and a plate, and answers the seat.
  int AddWaitCustomer(Customer* customer);
  // Frees its seat, and lays out the tips.
  void RemoveWaitCustomer(const Customer* customer);
  // Turns a product that has been eaten into a tip.
  void CounterPop(Product* product, std::function<void()> completecb);

  const std::vector<Ref<Node>>& Seats() const { return RallyPoint; }
  Node* GetRallyPoint(int order) const;
  RallyPointDir GetRallyPointDir(int order) const;
  // The first plate takes pizza, the others drinks.
  const std::vector<Ref<ProductStacker>>& Plates() const { return productStacker; }

  // Set when the table fills up. Customers pass over such a table until all with room are, which
  // spreads them over the shop.
  bool TableOccupied = false;

 protected:
  void InitStacker() override;
  void InitTrigger() override;
  void OnPurchaseSuccess() override;
  std::vector<NamedSpot> WorkSpots() const override;

 private:
  std::vector<Ref<ProductStacker>> productStacker;
  std::vector<Ref<Node>> RallyPoint;
  Ref<ColliderTrigger> moneyTrigger;

  std::vector<bool> _isSeatTaken;
};

}  // namespace qb
