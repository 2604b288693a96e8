/*
 * Checks the names and parameters of the events that a game writes to events.jsonl while it is
 * played. One test lets a bot play through the first shop, the other presses buttons on the HUD.
 * Both then compare the shapes found in the file with a list, where further events are allowed but
 * each listed shape must match exactly.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "tests/support/ShopFloor.h"
#include "tools/bot/Bot.h"

namespace qb {
namespace {

// Every kind of event so far, as its name followed by the names of its parameters.
std::set<std::string> EventShapes(const TestGame& game) {
  // A set, so an event sent many times counts once. Parameters keep their order in the file, so
  // the same event with its parameters added, dropped or swapped makes a second shape.
  std::set<std::string> shapes;
  const std::string file = ReadFile(game.folder / "events.jsonl").value_or("");
  for (const std::string_view line : Split(Trim(file), '\n')) {
    const Json event = Json::Parse(line).value();
    std::string shape = event["name"].Text();
    for (const Json::Member& parameter : event["params"].Members()) shape += " " + parameter.name;
    shapes.insert(shape);
  }
  return shapes;
}

TEST(LongEventCatalogueTest, PlayingTheFirstShopSendsItsEvents) {
  TestGame game({"ads.outcome=reward"});
  Bot bot(*game);
  ASSERT_TRUE(bot.PlayUntil([](const GameState& state) { return state.stage == 2; }, 7200))
      << bot.Describe();
  // Plays on a little after the stage has changed, so that events sent after the change get into
  // the file as well.
  bot.Play(10);

  EXPECT_THAT(EventShapes(game),
              testing::IsSupersetOf({
                  "ad_impression ad_platform ad_source ad_unit_name ad_format value currency",
                  "attribution token",
                  "m_open_slot UID stage slot",
                  "m_process_franchise UID stage process idx",
                  "m_upgrade_machine UID stage idx level",
                  "m_upgrade_unit UID stage spend skip upgrade level",
                  "review_requested",
                  "stage_2_clear",
              }));
}

TEST(EventCatalogueTest, TheHudsOffersSendTheirEvents) {
  TestGame game({"ads.outcome=reward"});
  SkipTo(game, {.level = 8});
  // Waits for the button to be listed before pressing it, as an earlier press may be what brings
  // it up. The 60 frames afterwards give the press time to take effect and its events time to be
  // written.
  const auto press = [&](std::string_view button) {
    game->StepUntil([&] { return game->State().FindButton(button); }, 10);
    game->Press(button);
    game->Step(60);
  };
  press("BuffButton");
  press("WatchButton");
  press("AutoButton");

  EXPECT_THAT(EventShapes(game), testing::IsSupersetOf({
                                     "m_ad_reward UID stage skip reward level",
                                     "m_buff_gain UID stage skip buff",
                                     "m_click_auto UID stage idx",
                                 }));
}

}  // namespace
}  // namespace qb
