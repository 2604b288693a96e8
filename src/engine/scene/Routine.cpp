/*
 * Hands each co_await in a routine to the RoutineRun that the caller's promise points to, which
 * notes the wait or stacks the nested routine; nothing is resumed here.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RoutineRunner.h"

namespace qb {

void Routine::await_suspend(Frame caller) { caller.promise().run->Enter(std::move(*this)); }

void Seconds::await_suspend(Routine::Frame caller) const {
  constexpr double kRoundingSlack = 0.01;  // 0.1 s is six frames, not seven
  constexpr double kForEver = 1e15;
  const double frames = std::ceil(double{seconds} / kFrameTime - kRoundingSlack);
  // A zero or negative time gives one frame. The cap keeps the rounding, and the frame count added
  // later, within 64 bits.
  caller.promise().run->WaitFrames(frames > 1 ? std::llround(std::min(frames, kForEver)) : 1);
}

void NextFrame::await_suspend(Routine::Frame caller) const { caller.promise().run->WaitFrames(1); }

void EndOfFrame::await_suspend(Routine::Frame caller) const {
  caller.promise().run->WaitForEndOfFrame();
}

void Until::await_suspend(Routine::Frame caller) {
  caller.promise().run->WaitUntil(std::move(condition));
}

RoutineHandle::RoutineHandle(RoutineRun* run) : _run(run) {}

bool RoutineHandle::IsRunning() const { return _run && !_run->IsOver(); }

void RoutineHandle::Stop() const {
  if (_run) _run->Stop();
}

Until RoutineHandle::operator co_await() const {
  // The condition keeps its own copy of the handle, so it needs nothing from the awaiting routine.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace qb
