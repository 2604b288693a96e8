#pragma once

#include "stage/facilities/FacilityBase.h"

namespace qb {

// The gate to the next shop. Once it is bought its spot stays, marked, and takes no more money.
class FacilityNextStage : public FacilityBase {
 protected:
  void PurchasedCB(bool isLoad) override;
};

}  // namespace qb
