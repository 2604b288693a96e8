#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace qb {

// The way back to the main thread: what is posted here runs at the start of the next frame.
class MainQueue {
 public:
  // From any thread. A Ref or a WhileAlive may only be captured on the main thread.
  void Post(std::function<void()> work) {
    const std::lock_guard lock(_mutex);
    _posted.push_back(std::move(work));
  }

  // Runs what was posted so far, in order. What that posts waits for the next call.
  void Drain() {
    std::vector<std::function<void()>> due;
    {
      const std::lock_guard lock(_mutex);
      due.swap(_posted);
    }
    for (const auto& work : due) work();
  }

 private:
  std::mutex _mutex;
  std::vector<std::function<void()>> _posted;
};

}  // namespace qb
