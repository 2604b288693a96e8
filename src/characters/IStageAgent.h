#pragma once

#include <vector>

namespace qb {

// Whoever the floor tiles tell which rooms it stands in.
class IStageAgent {
 public:
  // In the order of entry, with a room once for each of its tiles.
  virtual const std::vector<int>& CurrentRoomIndexes() const = 0;
  virtual void OnRoomEnter(int roomOrder) = 0;
  virtual void OnRoomExit(int roomOrder) = 0;

 protected:
  ~IStageAgent() = default;
};

}  // namespace qb
