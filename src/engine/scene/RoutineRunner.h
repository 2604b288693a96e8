#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace qb {

// One started routine, with the routines that it is in the middle of. A loop resumes the innermost,
// so nesting never grows the stack.
class RoutineRun : public Tracked {
 public:
  RoutineRun(Routine routine, const std::int64_t& frameCount);

  bool IsOver() const { return _isOver; }
  void Stop() { _isOver = true; }

  void Enter(Routine routine);
  void WaitFrames(std::int64_t frames);
  void WaitForEndOfFrame();
  void WaitUntil(std::function<bool()> condition);

  // Runs up to the next wait.
  void Resume();
  void ResumeIfDue(bool isEndOfFrame);

 private:
  const std::int64_t& _frameCount;
  std::vector<Routine> _stack;
  std::function<bool()> _condition;
  std::int64_t _wakeFrame = 0;
  bool _wakesAtEndOfFrame = false;
  bool _isWaiting = false;
  bool _isOver = false;
};

// Resumes the routines whose wait is over, in the order in which they were started.
class RoutineRunner {
 public:
  explicit RoutineRunner(const std::int64_t& frameCount) : _frameCount(frameCount) {}

  // Registers a routine, for the caller to resume for the first time.
  RoutineRun& Add(Routine routine);
  void ResumeDue(bool isEndOfFrame);
  // Frees the routines that are over. Until then their locals stay valid, since a handler that
  // refers to them may be what stopped them.
  void Sweep();

  size_t Count() const { return _runs.size(); }

 private:
  const std::int64_t& _frameCount;
  std::vector<std::unique_ptr<RoutineRun>> _runs;
};

}  // namespace qb
