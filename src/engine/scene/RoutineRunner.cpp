/*
 * Drives started routines from one frame counter, which both classes hold by reference. A run
 * keeps a stack of nested routines; an await made while the innermost runs either pushes onto it
 * or sets a wait, and the loop in Resume acts on that.
 */
#include "engine/scene/RoutineRunner.h"

namespace qb {

RoutineRun::RoutineRun(Routine routine, const std::int64_t& frameCount) : _frameCount(frameCount) {
  Enter(std::move(routine));
}

void RoutineRun::Enter(Routine routine) {
  routine._frame.promise().run = this;
  _stack.push_back(std::move(routine));
}

void RoutineRun::WaitFrames(std::int64_t frames) {
  _isWaiting = true;
  _wakeFrame = _frameCount + frames;
}

void RoutineRun::WaitForEndOfFrame() {
  WaitFrames(0);
  _wakesAtEndOfFrame = true;
}

void RoutineRun::WaitUntil(std::function<bool()> condition) {
  // A condition that holds leaves _isWaiting false, so the loop in Resume goes straight on in this
  // frame.
  if (_isOver || condition()) return;
  WaitFrames(1);
  _condition = std::move(condition);
}

void RoutineRun::Resume() {
  _isWaiting = false;
  _wakesAtEndOfFrame = false;
  _condition = nullptr;
  while (!_isOver && !_isWaiting) {
    _stack.back()._frame.resume();
    // Popping destroys the finished routine, and the next turn resumes its caller.
    if (_stack.back()._frame.done()) _stack.pop_back();
    if (_stack.empty()) _isOver = true;
  }
}

void RoutineRun::ResumeIfDue(bool isEndOfFrame) {
  if (_isOver || _frameCount < _wakeFrame || _wakesAtEndOfFrame != isEndOfFrame) return;
  // A condition that fails leaves _wakeFrame in the past, so it is asked again next frame.
  if (!_condition || _condition()) Resume();
}

RoutineRun& RoutineRunner::Add(Routine routine) {
  return *_runs.emplace_back(std::make_unique<RoutineRun>(std::move(routine), _frameCount));
}

void RoutineRunner::ResumeDue(bool isEndOfFrame) {
  // By index, and only those that were there: a routine may start others.
  for (size_t i = 0, count = _runs.size(); i < count; ++i) _runs[i]->ResumeIfDue(isEndOfFrame);
}

void RoutineRunner::Sweep() {
  std::erase_if(_runs, [](const auto& run) { return run->IsOver(); });
}

}  // namespace qb
