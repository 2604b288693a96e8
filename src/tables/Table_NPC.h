#pragma once

#include "tables/Table.h"

namespace qb {

// Normal is a stocker.
QB_ENUM(E_NPC, Customer, Car, Normal, Cashier, Maker, Robot);

// A kind of customer, car or staff member.
struct Table_NPC_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(E_NPC, Type);
  QB_COLUMN(int, MinStack);  // the smallest order
  QB_COLUMN(int, MaxStack);  // what it can carry, and orders stay below it
  QB_COLUMN(int, NpcSpeed);
  QB_COLUMN(std::string, Prefab);  // the body or car, pooled under "KEY_" and this
  QB_COLUMN(Color, CarBodyColor, 0, 0, 0, 0);
  QB_COLUMN(int, SpawnProb);  // a customer's weight in the draw
  QB_COLUMN(int, CustomerSpawnLevel);
  QB_COLUMN(float, TipRate);  // percent, of a car's order
};

// The kinds of character.
class Table_NPC : public Table<Table_NPC_Data> {
 public:
  using Table::Table;

  using Table::Find;
  std::vector<Row> Find(E_NPC type) const;
};

}  // namespace qb
