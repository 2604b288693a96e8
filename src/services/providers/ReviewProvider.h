#pragma once

#include <functional>

namespace qb {

// The store's "rate this game" flow.
class ReviewProvider {
 public:
  virtual ~ReviewProvider() = default;

  virtual void RequestFlow(std::function<void(bool isGranted)> onDone) = 0;
  virtual void LaunchFlow() = 0;
};

}  // namespace qb
