#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSurvey.h"
#include "engine/ui/CanvasSystem.h"
#include "tests/support/TestEngine.h"

namespace qb {

// A screen canvas under a camera that is neither centred nor at its default size. Points are
// canvas pixels from the middle of the screen.
class CanvasFixture : public testing::Test, public TestEngine, public Tracked {
 protected:
  void Build(const std::string& nodes) {
    Make(R"(<Node name="Camera" position="3 -7"><Camera size="9"/></Node>)");
    Make(R"(<Node name="Canvas"><Canvas/>)" + nodes + "</Node>");
    Step();
  }

  static Node& Named(std::string_view name) { return *Scene::Instance()->Find(name); }
  template <class T>
  static T& Get(std::string_view name) {
    return *Named(name).GetComponent<T>();
  }
  static Vec2 MiddleOf(std::string_view name) {
    return glm::round(CanvasView().Point(Named(name).WorldRect().Center()) - kScreenSize / 2.0f);
  }

  void Finger(TouchPhase phase, Vec2 point, int finger = 0) {
    Input::Instance()->PostTouch(phase, finger, point + kScreenSize / 2.0f);
    Step();
  }
  void Tap(Vec2 point) {
    Finger(TouchPhase::Down, point);
    Finger(TouchPhase::Up, point);
  }
  // Leaves the finger down.
  void Drag(Vec2 from, Vec2 to, int frames) {
    Finger(TouchPhase::Down, from);
    for (int i = 1; i <= frames; ++i) {
      Finger(TouchPhase::Move, glm::mix(from, to, static_cast<float>(i) / frames));
    }
  }
};

}  // namespace qb
