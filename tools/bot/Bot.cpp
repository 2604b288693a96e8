/*
 * Runs the game as a loop of thoughts: each reads the state, asks the goal, lets Think decide, and
 * then steps a dozen frames or more. The clerk has the first say; only when the screen needs no
 * answer does Think carry on with the errand, open a screen or start another errand. Frames pass
 * only in Step, whose counter is the clock for time limits, deadlines and shunning.
 */
#include "tools/bot/Bot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/Routine.h"

namespace qb {
namespace {

constexpr int kFramesPerThought = 12;
// Reading the screen costs more than reading the floor, and seldom shows anything new.
constexpr int kThoughtsPerGlance = 10;
constexpr float kLongestWalk = 20;
constexpr float kShunSeconds = 3;

int Frames(float seconds) { return static_cast<int>(seconds * kFramesPerSecond); }

}  // namespace

bool Bot::PlayUntil(const Goal& goal, float seconds) {
  bool isReached = false;
  const int end = _frame + Frames(seconds);
  for (int thought = 0; !_driver.HasQuit(); ++thought) {
    GameState state = _driver.State(GameState::Detail::Floor);
    isReached = goal(state);
    // The goal is asked before the time is checked, so that one reached in the last stretch still
    // counts.
    if (isReached || _frame >= end) break;

    if (!state.popups.empty() || thought % kThoughtsPerGlance == 0) {
      state = _driver.State();
      if (onGlance) onGlance(state);
    }
    if (!state.loading) Think(state);
    // A swipe queues 26 touches, more than a dozen frames can post, and the next thought has to
    // wait for the last of them.
    for (int i = 0; i < kFramesPerThought || _thumb.IsBusy(); ++i) Step();
  }
  LetGo();
  return isReached;
}

void Bot::Play(float seconds) {
  PlayUntil([](const GameState&) { return false; }, seconds);
}

bool Bot::WalkTo(Vec2 place) {
  _thumb.WalkTo(place);
  for (int left = Frames(kLongestWalk); _thumb.IsWalking() && left > 0; --left) Step();
  // Read before LetGo, which clears the route and would make any walk look finished.
  const bool hasArrived = !_thumb.IsWalking();
  LetGo();
  return hasArrived;
}

void Bot::Step() {
  _thumb.Move();
  if (beforeFrame) beforeFrame();
  _driver.Step();
  ++_frame;
  if (onFrame) onFrame();
}

void Bot::LetGo() {
  _errand.reset();
  _thumb.Stop();
  while (_thumb.IsBusy()) Step();
}

void Bot::Think(const GameState& state) {
  // The clerk's answer has ended the walk, so an errand kept here would take the stop for its
  // arrival.
  if (_clerk.AnswerScreen(state)) return _errand.reset();
  if (state.tutorial == E_TutorialType::Control) return _thumb.Tap(Thumb::kJoystickCentre);
  if (state.player.isAuto && state.tutorial == E_TutorialType::Guide_AutoPlay) return _thumb.Stop();

  if (state.tutorial != std::exchange(_step, state.tutorial)) _errand.reset();
  if (_errand && !IsErrandOver(state)) return;

  _errand.reset();
  _thumb.Stop();
  const std::string_view button = _clerk.ScreenToOpen(state);
  if (button.empty() || !_clerk.Press(_driver.State(), button)) StartErrand(state);
}

bool Bot::IsErrandOver(const GameState& state) {
  if (_errand->isDone(state)) return true;
  // At the first thought after the walk ends, the deadline changes from the limit for walking to
  // the errand's patience: with a patience of 3, three seconds from now. The exchange lets this
  // happen only once.
  if (!_thumb.IsWalking() && !std::exchange(_hasArrived, true))
    _deadline = _frame + Frames(_errand->patience);
  if (_frame < _deadline) return false;

  _shunned[_errand->name] = _frame + Frames(kShunSeconds);
  return true;
}

void Bot::StartErrand(const GameState& state) {
  for (Errand& errand : ChooseErrands(state, habits)) {
    if (_frame < _shunned[errand.name]) continue;
    _thumb.WalkTo(errand.place);
    _errand = std::move(errand);
    _deadline = _frame + Frames(kLongestWalk);
    _hasArrived = false;
    return;
  }
}

float Bot::SecondsPlayed() const { return static_cast<float>(_frame) * kFrameTime; }

std::string Bot::Describe() const {
  const GameState state = _driver.State(GameState::Detail::Floor);
  return fmt::format(
      "{:.0f} s, shop {}, {} points, money {}, step {}, at ({:.1f}, {:.1f}) with [{}], errand {}, "
      "popups [{}]",
      SecondsPlayed(), state.stage, state.points, state.money,
      state.tutorial ? EnumName(*state.tutorial) : "none", state.player.at.x, state.player.at.y,
      fmt::join(state.player.carrying, " "), _errand ? _errand->name : "none",
      fmt::join(state.popups, " "));
}

}  // namespace qb
