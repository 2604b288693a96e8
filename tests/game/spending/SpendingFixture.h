#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace qb {

// A player past the tutorial, whose advertisements play by themselves.
class SpendingFixture : public InterfaceFixture {
 protected:
  static constexpr int kFortune = 100'000'000;

  void TearDown() override { EXPECT_THAT(game->State().missing, testing::IsEmpty()); }

  void StartAt(const Progress& progress) {
    game.options.overrides = {"ads.outcome=reward"};
    SkipTo(game, progress);
    CloseOffers();
  }

  // Whatever a shop offers on arrival.
  void CloseOffers() {
    Settle();
    Popups().CloseAllPopup();
    Settle();
  }

  // "reward", "close" or "fail".
  static void LetAdvertisements(const char* outcome) {
    Settings::Instance()->Set("ads.outcome", outcome);
  }

  // Waits for what the press starts: a popup's spring, or an advertisement.
  void Press(std::string_view button) {
    game->Press(button);
    Settle();
  }
  void Tap(const Node& node) {
    game->Tap(ScreenPointOf(node));
    Settle();
  }
  static Vec2 ScreenPointOf(const Node& node) {
    return FlipScreenPoint(Camera::Main()->WorldToScreen(node.WorldRect().Center()));
  }

  // Below the top popup; the path goes from name to name, as in content.
  static Node& Part(std::string_view path) {
    if (!Popups().IsPopup()) throw DriveError("no popup is open");
    return Part(Popups().CurrentPopups().back()->GetNode(), path);
  }
  static Node& Part(Node& top, std::string_view path) {
    Node* node = &top;
    for (const std::string_view name : Split(path, '/')) {
      node = node->FindDescendant(name);
      if (!node) throw DriveError("there is no node " + std::string(path));
    }
    return *node;
  }
  static std::string TextOf(const Node& node) {
    return node.GetComponentInChildren<Text>(Inactive::Include)->GetText();
  }

  // The screen shows all of these, and cuts no text short.
  void ExpectTexts(const std::vector<std::string>& texts = {}) {
    const GameState state = game->State();
    EXPECT_THAT(state.texts, testing::IsSupersetOf(texts));
    EXPECT_THAT(state.clipped, testing::IsEmpty());
  }

  // The values of some parameters, joined by spaces, for each analytics event of that name.
  std::vector<std::string> Events(std::string_view name, const std::vector<std::string>& keys) {
    std::vector<std::string> found;
    const std::string file = ReadFile(game.folder / "events.jsonl").value_or("");
    for (const std::string_view line : Split(file, '\n')) {
      const Json event = Json::Parse(line).value_or(Json());
      if (event["name"].Text() != name) continue;
      std::string values;
      for (const std::string& key : keys) values += event["params"][key].Text() + " ";
      found.emplace_back(Trim(values));
    }
    return found;
  }

  static const Table_Config_Setting& Config() { return TableManager::Config_Setting(); }
  static std::string Short(const BigInt& amount) { return GameUtil::ConvertNumberToShort(amount); }

  // What a shop earns in the player's absence, at a level of its offline income.
  static int OfflineIncome(int minutes, int level = 1, int buffPercent = 0) {
    const Table_OfflineReward_Data& row = TableManager::OfflineReward().Find(1);
    const double plain = row.RewardMoney * minutes;
    return static_cast<int>(plain * (100 + row.IncreasePerLevel * (level + 1)) *
                            (100 + buffPercent) / 10'000);
  }

  bool Await(const std::function<bool()>& condition, float seconds) {
    return game->StepUntil(condition, seconds);
  }

  // How far the cat gets from its starting point in a moment with the joystick pushed.
  float Stride() {
    TheStage().SetPlayerStartPoint();
    game->Touch(TouchPhase::Down, {375, 800});
    game->Step();
    game->Touch(TouchPhase::Move, {375, 650});
    game->Step(3);
    const Vec2 start = TheCat().GetNode().Position2D();
    game->Step(6);
    const float stride = glm::distance(start, TheCat().GetNode().Position2D());
    game->Touch(TouchPhase::Up, {375, 650});
    game->Step();
    return stride;
  }
};

}  // namespace qb
