/*
 * Launches the rating flow only once the provider has granted the request; a refusal ends
 * silently.
 */
#include "services/ReviewService.h"

#include "services/providers/ReviewProvider.h"

namespace qb {

void ReviewService::ShowReview() {
  _provider.RequestFlow(WhileAlive(this, [this](bool isGranted) {
    if (isGranted) _provider.LaunchFlow();
  }));
}

}  // namespace qb
