/*
 * Tests the menu and the dialogs around it: switches, language, links, cloud buttons, notices, the
 * network question and the developer's panel. Each test presses what is on the screen and then
 * reads the user's data, the opened addresses or the list of popups. Many restart the game, some
 * with other settings, to see what is kept or how loading behaves. A restart only begins to load,
 * so a test that wants to play on has to finish loading first.
 */
#include "core/Debug.h"
#include "core/GameConfig.h"
#include "core/HapticManager.h"
#include "core/SoundManager.h"
#include "engine/ui/TextField.h"
#include "tests/game/spending/SpendingFixture.h"
#include "ui/popups/menu/PopupNormal.h"

namespace qb {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Menu : public SpendingFixture {
 protected:
  static UserSettingData& Chosen() { return UserData::Instance()->userSettingData; }
  const std::vector<std::string>& OpenedUrls() { return game->GetPlatform().device.OpenedUrls(); }
  bool CanPress(std::string_view button) { return game->State().FindButton(button) != nullptr; }

  // For choices that share one name, such as the languages of a list, and differ only in what they
  // read. It takes the first match and returns right after the tap, as the list of buttons was
  // read before it.
  void PressLabel(std::string_view label) {
    for (const GameState::Button& button : game->State().buttons) {
      if (button.label != label) continue;
      game->Tap(button.rect.Center());
      return Settle();
    }
    throw DriveError("no button reads " + std::string(label));
  }

  // The settings replace those of an earlier call. Loading is left to the caller, because the
  // forced update holds it up for good.
  void RestartWith(std::vector<std::string> settings, double secondsAway = 0) {
    game.options.overrides = std::move(settings);
    game.Restart(secondsAway);
  }
  void ComeBackOfflineAfterAnHour() {
    RestartWith({"network=off"}, 3600);
    FinishLoading(game);
    Settle();
  }
};

TEST_F(Menu, SwitchesAndLanguageActAtOnceAndAreKept) {
  Press("MenuButton");
  Tap(Part("SoundSwitch"));
  Tap(Part("HapticSwitch"));
  EXPECT_FALSE(SoundManager::Instance()->IsSoundOn());
  EXPECT_FALSE(HapticManager::Instance()->IsEnable());

  Press("LanguageButton");
  ExpectTexts({"한국어", "繁體中文"});
  PressLabel("日本語");
  EXPECT_FALSE(CanPress("LanguageChoice"));
  EXPECT_EQ(TextOf(Part("LanguageButton")), "日本語");
  // The language is named in the call, so the expected title does not depend on the setting under
  // test.
  EXPECT_EQ(TextOf(Part("Title")), GameUtil::GetDes(9890, Language::Ja));

  // A kill gives the game no chance to save on the way out, so the choices must have been stored
  // when they were made.
  game.KillAndRestart();
  FinishLoading(game);
  Press("MenuButton");
  EXPECT_EQ(Chosen().UserLanguage(), Language::Ja);
  EXPECT_TRUE(Part("SoundSwitch/Off").IsActiveSelf());
  EXPECT_TRUE(Part("Haptic/OffIcon").IsActiveSelf());
  // Turning the sound back on must leave the haptic switch off, as the two are kept apart.
  Tap(Part("SoundSwitch"));
  EXPECT_TRUE(Chosen().IsSoundOn());
  EXPECT_FALSE(Chosen().IsHaptic());
}

TEST_F(Menu, WhatHasNoAddressIsLeftOut) {
  Press("MenuButton");
  for (const char* button :
       {"SupportButton", "TermsButton", "PrivacyButton", "CloudSaveButton", "CloudLoadButton"}) {
    EXPECT_FALSE(CanPress(button)) << button;
  }
  EXPECT_EQ(CanPress("DeveloperButton"), Debug::isDebugBuild);
  ExpectTexts({"version " + std::string(Device::ApplicationVersion())});
  Press("CloseButton");

  // The menu was closed before this and is opened again after it, so that it is shown with the new
  // address. Each cloud popup then opens above the menu, and going back must close only the upper
  // one, since the next round presses a button of the menu again.
  Settings::Instance()->Set("cloud.endpoint", "http://127.0.0.1:1");
  Press("MenuButton");
  for (const auto& [button, popup] : {std::pair{"CloudSaveButton", "PopupDataSave"},
                                      std::pair{"CloudLoadButton", "PopupDataLoad"},
                                      std::pair{"DeleteAccountButton", "PopupDeleteAccount"}}) {
    Press(button);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupMenu", popup));
    // Waits for the small loading screen to end before going back.
    ASSERT_TRUE(Await([] { return !GameScene::Instance()->IsSmallLoading(); }, 20));
    game->Back();
    Settle();
  }
}

TEST_F(Menu, LinksFollowTheLanguageAndOpenOnlyPagesAndMail) {
  // The terms have an address in two languages, one with its scheme in capitals, which must still
  // open. The privacy page has only an English one, and it is a file: its button can be pressed
  // but must open nothing, and in Korean the button is gone.
  RestartWith({"url.terms.en=https://example.org/terms", "url.terms.ko=HTTP://example.org/ko",
               "url.privacy.en=file:///bin/sh", "support.mail=help@example.org",
               "account.id=an-account-that-opens-a-cloud-save"});
  FinishLoading(game);
  Press("MenuButton");
  Press("TermsButton");
  Press("PrivacyButton");
  Press("LanguageButton");
  PressLabel("한국어");
  EXPECT_FALSE(CanPress("PrivacyButton"));
  Press("TermsButton");
  Press("SupportButton");

  // Checked in pieces, because the text between them depends on the device. Spaces must come as
  // %20 and line ends as %0A, with no raw space or plus sign, and the account id must not be in
  // the mail although the user id is.
  const auto mail =
      AllOf(StartsWith("mailto:help@example.org?subject=%ED%80%BC%EB%B0%95%EC%8A%A4%20%2F%20"),
            HasSubstr("%0A%0A%0A%0A_______%0A%0A%0ADevice%20Model%20%3A%20"),
            HasSubstr("%0AUID%20%3A%20" + UserData::GetUserInstanceID() +
                      "%0AGame%20Version%20%3A%20" + std::string(Device::ApplicationVersion())),
            Not(HasSubstr("an-account-that-opens-a-cloud-save")), Not(HasSubstr(" ")),
            Not(HasSubstr("+")));
  EXPECT_THAT(OpenedUrls(),
              ElementsAre("https://example.org/terms", "HTTP://example.org/ko", mail));
}

TEST_F(Menu, TheForcedUpdateCannotBeClosedAndOnlyOpensTheStorePage) {
  RestartWith({"remote.Version_Update_AOS=9.9.9", "url.store=https://example.org/store"});
  // Loading is not finished here, as the dialog appears during it and keeps it from ending. Going
  // back and tapping low on the screen must both leave the dialog open, and so must its own
  // button, which only opens the store page.
  game->Step(120);
  game->Back();
  game->Tap({375, 1200});
  Settle();
  Press("LeftButton");

  const GameState state = game->State();
  EXPECT_TRUE(state.loading);
  EXPECT_THAT(state.popups, ElementsAre("PopupNormal"));
  EXPECT_FALSE(CanPress("CloseButton"));
  // Exactly once, so a second copy of the dialog would fail.
  EXPECT_THAT(state.texts, Contains(GameUtil::GetDes(1003, Language::En)).Times(1));
  EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.org/store"));
}

TEST_F(Menu, ANoticeLeavesOutWhatItIsNotGiven) {
  // Without a language no popup opens.
  Popups().ShowUpdatePopup(1002, 1003, 0, 1004, {}, Language::None);
  EXPECT_THAT(OpenPopups(), IsEmpty());

  game->Open("PopupNormal");
  auto& notice = *Popups().CurrentPopups().back()->GetNode().GetComponent<PopupNormal>();
  // A text id of 0 leaves that part out: here the main text and the left button are hidden, and
  // 1003 goes to the smaller text.
  notice.ShowNormalPopup(Language::En, 1002, 0, 1003, 0, {});
  Settle();
  EXPECT_FALSE(Part("MainText").IsActiveSelf());
  EXPECT_EQ(TextOf(Part("SubText")), GameUtil::GetDes(1003));
  EXPECT_FALSE(CanPress("LeftButton"));

  // Fills the same popup again, so the parts hidden before have to come back. The button has no
  // action of its own and then simply closes the notice.
  notice.ShowNormalPopup(Language::En, 1002, 1003, 0, 1004, {});
  Settle();
  Press("LeftButton");
  EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(Menu, TheNetworkDialogHoldsBackTheOfflineIncomeUntilEitherButtonEndsIt) {
  StartAt({.stage = 2, .level = 1});
  ComeBackOfflineAfterAnHour();
  // The network is still off, so the dialog stays and says so. It does not count among the open
  // popups, which is why the list is empty while its button can be pressed again.
  Press("RetryButton");
  ExpectTexts({GameUtil::GetDes(1026)});
  EXPECT_THAT(OpenPopups(), IsEmpty());
  Settings::Instance()->Set("network", "on");
  Press("RetryButton");
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupOfflineReward"));

  ComeBackOfflineAfterAnHour();
  Press("PlayOnButton");
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupOfflineReward"));

  // With this item the offline income comes up at once, though the network is off and no button of
  // the dialog is pressed.
  UserData::Instance()->AddItem(GameConfig::RemoveRewardADIndex, 1);
  ComeBackOfflineAfterAnHour();
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupOfflineReward")) << "who has paid is not asked";
}

TEST_F(Menu, ANewcomerIsNotAskedForANetwork) {
  // Unlike the test before, this one does not move the save on to a later shop first.
  ComeBackOfflineAfterAnHour();
  EXPECT_THAT(game->State().texts, Not(Contains(GameUtil::GetDes(9920))));
}

TEST_F(Menu, TheDevelopersPanelSetsGoodsOnlyFromSoundInput) {
  game->Open("PopupOption");
  Settle();
  Tap(Part("GoodsChoice"));
  PressLabel("AdTicket");

  // The goods are not reset between cases, so input that is refused has to leave the 7 of the
  // first case. The rank is a capital letter that stands for a power of a thousand: 5 with C is 5
  // times 1000 three times over, or 5,000,000,000, while a small c is refused.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"7", "", "7"}, {"x", "", "7"}, {"", "A", "7"}, {"5", "c", "7"}, {"5", "C", "5000000000"}};
  for (const auto& [number, rank, expected] : cases) {
    Part("AmountField").GetComponent<TextField>()->SetText(number);
    Part("RankField").GetComponent<TextField>()->SetText(rank);
    Press("SetGoodsButton");
    EXPECT_EQ(UserData::Instance()->GetGoods(GoodsType::AdTicket).get_str(), expected);
  }

  Tap(Part("LanguageChoice"));
  PressLabel("Ja");
  EXPECT_EQ(Chosen().UserLanguage(), Language::Ja);
  // The tap lands on the middle of the slider, hence half the volume.
  Tap(Part("Volume"));
  EXPECT_NEAR(SoundManager::Instance()->BGMVolume(), 0.5, 0.01);

  Press("CostumesButton");
  EXPECT_EQ(UserData::Instance()->userCostumeData.CostumeInventoryData().size(),
            TableManager::Costume().mapTable.size());
  // Granting the costumes closes the panel, so it has to be opened again for the wipe.
  EXPECT_THAT(OpenPopups(), IsEmpty());

  game->Open("PopupOption");
  Settle();
  Press("WipeButton");
  // The wipe ends the game by itself. The tickets set above must be gone after the next start.
  EXPECT_TRUE(game->HasQuit());
  game.KillAndRestart();
  FinishLoading(game);
  EXPECT_EQ(UserData::Instance()->GetGoods(GoodsType::AdTicket), 0);
}

}  // namespace
}  // namespace qb
