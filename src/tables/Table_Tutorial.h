#pragma once

#include "tables/Table.h"
#include "tables/TutorialType.h"

namespace qb {

// One step of the tutorial.
struct Table_Tutorial_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(E_TutorialType, Type);
  QB_COLUMN(int, Step);         // the order of the steps
  QB_COLUMN(int, Description);  // text
  QB_COLUMN(float, CameraSize);
  QB_COLUMN(std::int8_t, IsArrow);
  QB_COLUMN(Vec3, ArrowVector);
  QB_COLUMN(std::int8_t, Level);    // of the facility that the step points at
  QB_COLUMN(std::int8_t, SkipChk);  // not 0: may be cleared ahead of its turn
};

// The tutorial.
class Table_Tutorial : public Table<Table_Tutorial_Data> {
 public:
  using Table::Table;

  // The first step of a type.
  const Row& GetData(E_TutorialType type) const;
};

}  // namespace qb
