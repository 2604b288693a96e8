/*
 * Runs the game from code, one frame at a time. Touches are posted to Input and take effect in the
 * frames that Step runs afterwards, so Tap, Press and StepUntil all rest on Step. Once _hasQuit is
 * set, Step runs nothing more.
 */
#include "tools/drive/Driver.h"

#include "characters/Player.h"
#include "engine/base/Bitmap.h"
#include "engine/base/Errors.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Routine.h"
#include "platform/graphics/Png.h"
#include "stage/GameScene.h"
#include "tools/drive/OpenPopup.h"

namespace qb {

Driver::Driver(const DriveOptions& options)
    : _platform(options, options.now, options.language),
      _game(_platform.Bundle(), _platform.BundleProviders(), options.seed) {}

void Driver::Step(int frames) {
  for (int i = 0; i < frames && !_hasQuit; ++i) {
    _platform.Step(_game.GetEngine());
    if (_platform.device.IsQuitRequested()) Quit();
  }
}

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and after each one, so even zero seconds gives
  // it one chance.
  for (int left = static_cast<int>(seconds * kFramesPerSecond); !condition(); --left) {
    if (left <= 0 || _hasQuit) return false;
    Step();
  }
  return true;
}

void Driver::Touch(TouchPhase phase, Vec2 point, int finger) {
  Input::Instance()->PostTouch(phase, finger, FlipScreenPoint(point));
}

void Driver::Tap(Vec2 point) {
  for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
    Touch(phase, point);
    // A frame runs after each phase, so that down and up do not land in the same one.
    Step();
  }
}

void Driver::Press(std::string_view buttonName) {
  const GameState state = State();
  const GameState::Button* button = state.FindButton(buttonName);
  if (!button) throw DriveError("no button " + std::string(buttonName) + " can be pressed");
  // The rectangle counts from the top left, as Touch expects, and Touch flips the point for the
  // engine.
  Tap(button->rect.Center());
}

void Driver::Quit() {
  // The exchange lets the engine be told to quit once, however often this is called.
  if (!std::exchange(_hasQuit, true)) _game.GetEngine().Quit();
}

std::vector<Vec2> Driver::Route(Vec2 to) const {
  return Navigation::Instance()->FindPath(GameScene::Instance()->player->GetNode().Position2D(),
                                          to);
}

void Driver::Open(std::string_view popup) {
  if (!GameScene::Instance()->loadStageComplete) throw DriveError("the game is still loading");
  if (!OpenPopup(popup)) throw DriveError("there is no popup " + std::string(popup));
}

void Driver::Shot(const std::string& file) {
  try {
    SavePng(_platform.Photograph(_game.GetEngine()), file);
  } catch (const FatalError& error) {
    throw DriveError(error.what());
  }
}

}  // namespace qb
