#include "tools/drive/GameState.h"

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSurvey.h"

namespace qb {
namespace {

void ReadScreen(GameState& state) {
  CanvasSurvey survey = CanvasSurvey::Take();
  for (const auto& [name, label, rect] : survey.buttons) {
    const Vec2 topLeft = FlipScreenPoint({rect.min.x, rect.max.y});
    state.buttons.push_back({name, label, {topLeft, topLeft + rect.Size()}});
  }
  state.texts = std::move(survey.texts);
  state.clipped = std::move(survey.clipped);
}

Json Describe(const std::string& text) { return text; }

Json Describe(const GameState::Button& button) {
  const Rect& rect = button.rect;
  return Json::Object(
      {{"name", button.name},
       {"label", button.label},
       {"rect", Json::Array({rect.min.x, rect.min.y, rect.Size().x, rect.Size().y})}});
}

template <class T>
Json Describe(const std::vector<T>& items) {
  Json array = Json::Array();
  for (const T& item : items) array.Push(Describe(item));
  return array;
}

}  // namespace

Vec2 FlipScreenPoint(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

Json PointToJson(Vec2 point) { return Json::Array({point.x, point.y}); }

GameState GameState::Read() {
  GameState state;
  ReadScreen(state);
  // Last, since laying out the texts may find glyphs missing.
  const std::set<std::string>& missing = Log::Instance()->MissingSoFar();
  state.missing.assign(missing.begin(), missing.end());
  return state;
}

Json GameState::ToJson() const {
  return Json::Object({
      {"buttons", Describe(buttons)},
      {"texts", Describe(texts)},
      {"clipped", Describe(clipped)},
      {"missing", Describe(missing)},
  });
}

const GameState::Button* GameState::FindButton(std::string_view name) const {
  for (const Button& button : buttons) {
    if (button.name == name) return &button;
  }
  return nullptr;
}

}  // namespace qb
