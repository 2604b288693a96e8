#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

namespace qb {

class ReviewProvider;

// Asks the player to rate the game. The game never learns whether they did.
class ReviewService : public Singleton<ReviewService>, public Tracked {
 public:
  explicit ReviewService(ReviewProvider& provider) : _provider(provider) {}

  void ShowReview();

 private:
  ReviewProvider& _provider;
};

}  // namespace qb
