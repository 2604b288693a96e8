/*
 * Turns a snapshot of the game, or a list of points, into JSON. ToJson builds the outer object and
 * leaves its structured parts to overloads of Describe, chosen by type; a template among them
 * walks vectors and calls back into the others for the items. No state is kept, and the input is
 * left unchanged.
 */
#include "tools/drive/StateJson.h"

namespace qb {
namespace {

Json Describe(int number) { return number; }
Json Describe(const std::string& text) { return text; }
Json Describe(Vec2 point) { return Json::Array({point.x, point.y}); }

Json Describe(const GameState::Stock& stock) {
  return Json::Object({{"kind", stock.kind}, {"count", stock.count}, {"capacity", stock.capacity}});
}

// Must stand before the vector template, which finds the overloads for its items by plain lookup
// from where it is written, since lookup by argument type does not reach into an unnamed
// namespace. The body comes later, because it needs the template for its inputs.
Json Describe(const GameState::Facility& facility);

Json Describe(const GameState::Guide& guide) {
  // The name tells which space the point is in: {"screen": [x, y]} or {"world": [x, y]}.
  return Json::Object({{guide.isOnScreen ? "screen" : "world", Describe(guide.point)}});
}

Json Describe(const GameState::Button& button) {
  // Given as corner and size, so a rect from 10, 20 to 50, 60 becomes [10, 20, 40, 40].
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

Json Describe(const GameState::Facility& facility) {
  Json spots = Json::Object();
  for (const auto& [name, point] : facility.spots) spots.Append(name, Describe(point));
  Json order = Json::Object();
  // JSON names are text, so kind 3 with a count of 2 becomes "3": 2.
  for (const auto& [kind, count] : facility.order) order.Append(std::to_string(kind), count);
  return Json::Object({{"level", facility.level},
                       {"kind", facility.kind},
                       {"state", ToLower(EnumName(facility.state))},
                       {"remaining", facility.remaining.get_str()},
                       {"spots", spots},
                       {"takesPayment", facility.takesPayment},
                       {"inputs", Describe(facility.inputs)},
                       {"output", facility.output ? Describe(*facility.output) : Json()},
                       {"bills", facility.bills},
                       {"staffed", facility.isStaffed},
                       {"queue", facility.queue},
                       {"seats", facility.seats},
                       {"diners", facility.diners},
                       {"order", order}});
}

}  // namespace

// Money goes out as decimal text, which keeps digits that a reader's floating-point number could
// lose. The tutorial and the guide are null when there is none, so their names are present either
// way.
Json ToJson(const GameState& state) {
  return Json::Object({
      {"loading", state.loading},
      {"stage", state.stage},
      {"money", state.money.get_str()},
      {"points", Json::Array({state.points, state.totalPoints})},
      {"player", Json::Object({{"at", Describe(state.player.at)},
                               {"carrying", Describe(state.player.carrying)},
                               {"capacity", state.player.capacity},
                               {"auto", state.player.isAuto}})},
      {"customers", state.customers},
      {"staff", state.staff},
      {"sleepers", Describe(state.sleepers)},
      {"facilities", Describe(state.facilities)},
      {"tutorial", state.tutorial ? Json(EnumName(*state.tutorial)) : Json()},
      {"guide", state.guide ? Describe(*state.guide) : Json()},
      {"popups", Describe(state.popups)},
      {"buttons", Describe(state.buttons)},
      {"texts", Describe(state.texts)},
      {"clipped", Describe(state.clipped)},
      {"missing", Describe(state.missing)},
  });
}

Json ToJson(const std::vector<Vec2>& points) { return Describe(points); }

}  // namespace qb
