#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace qb {

class RoutineRun;

// Logic advances in fixed frames, whatever the display does.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.0f / kFramesPerSecond;

// A member function that can wait. Start it with Component::StartRoutine, or co_await it from
// another routine, which then goes on in the frame in which it ends. It takes its parameters by
// value, and holds a Ref to whatever else must still be there after a wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    RoutineRun* run = nullptr;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// What the waits below have in common.
struct Wait {
  bool await_ready() const { return false; }
  void await_resume() const {}
};

// Waits that long, rounded up to whole frames, and for at least one.
struct Seconds : Wait {
  explicit Seconds(float seconds) : seconds(seconds) {}
  void await_suspend(Routine::Frame caller) const;

  float seconds;
};

struct NextFrame : Wait {
  void await_suspend(Routine::Frame caller) const;
};

// Waits until the updates, routines and tweens of this frame have run.
struct EndOfFrame : Wait {
  void await_suspend(Routine::Frame caller) const;
};

// Asks once a frame, and does not wait at all when the condition already holds.
struct Until : Wait {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  void await_suspend(Routine::Frame caller);

  std::function<bool()> condition;
};

// Names a started routine. It needs no clearing: it stops running when the routine ends, however
// that comes about. To co_await it is to wait for that.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineRun* run);

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait, and ends there.
  void Stop() const;

  Until operator co_await() const;

 private:
  Ref<RoutineRun> _run;
};

}  // namespace qb
