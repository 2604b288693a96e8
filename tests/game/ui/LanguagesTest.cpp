/*
 * Takes the game through its popups, shops, order sheet, local provider panels, toasts and
 * tutorial sentences once for each language, and checks how every non-empty text on them is laid
 * out. The tests bring a screen up and hand it a label; the helpers that open a popup end in
 * ProofreadPopup, which waits, reads and closes, and every reading ends in Proofread. The label
 * goes into failure messages and picture names, so it has to differ for each state of the same
 * popup. A popup left open would be read again with the next screen, which is why reading and
 * closing go together.
 */
#include <cstdlib>

#include "core/CameraManager.h"
#include "engine/platform/Settings.h"
#include "engine/ui/CanvasSystem.h"
#include "services/AdService.h"
#include "services/StoreService.h"
#include "stage/facilities/FacilityVehicleCounter.h"
#include "tests/game/spending/SpendingFixture.h"

namespace qb {
namespace {

// A tour of every screen in one language. With QUILLBOX_SHOTS naming a folder, it leaves a picture
// of each there for proofreading.
class LanguagesTest : public SpendingFixture, public testing::WithParamInterface<Language> {
 protected:
  // No text may shrink below this size.
  static constexpr float kReadableSize = 20;

  // Does not call the inherited SetUp, so loading has to be finished here. The language is set
  // before a test body opens its first screen.
  void SetUp() override {
    FinishLoading(game);
    UserData::Instance()->userSettingData.SetLanguage(GetParam());
  }

  // Takes in the rows that a list has scrolled out of sight too.
  void Proofread(const std::string& screen) {
    // Names the screen in each failure below, which would otherwise show only the text.
    SCOPED_TRACE(screen);
    for (const PlacedItem& placed : CanvasSystem::Instance()->Items()) {
      const auto* text = dynamic_cast<const Text*>(placed.item);
      // The cast gives null for items that are not text, such as images. An empty text has nothing
      // to clip or split.
      if (!text || text->GetText().empty()) continue;
      const TextLayout& layout = text->Layout();
      EXPECT_TRUE(layout.fits) << "clipped: " << text->GetText();
      EXPECT_FALSE(layout.splitsWord) << "split: " << text->GetText();
      // A text styled at 30 may shrink to 20, but one styled at 16 is held to 16, so small styles
      // do not fail for being small by design.
      EXPECT_GE(layout.size, std::min(kReadableSize, text->Style().size))
          << "tiny: " << text->GetText();
    }
    if (const char* folder = std::getenv("QUILLBOX_SHOTS")) {
      // The language comes first in the name, so the tours of two languages do not write to the
      // same picture.
      game->Shot(fmt::format("{}/{}-{}.png", folder, EnumName(GetParam()), screen));
    }
  }

  // Reads what has just been opened, and closes it.
  void ProofreadPopup(const std::string& screen) {
    Settle();
    // Without this check a popup that failed to open would pass, since the screen behind it would
    // be read instead.
    EXPECT_TRUE(Popups().IsPopup()) << screen;
    Proofread(screen);
    CloseOffers();
  }

  // The state only lengthens the label; it does not change what is opened.
  void ProofreadOpened(const std::string& popup, const std::string& state = "") {
    game->Open(popup);
    ProofreadPopup(popup + state);
  }

  // Reads what a button of the popup leads to. The popup has to settle before the press, because
  // it takes no touch while it animates.
  void ProofreadAfterPressing(const std::string& popup, const std::string& button,
                              const std::string& state = "") {
    game->Open(popup);
    Settle();
    Press(button);
    ProofreadPopup(popup + button + state);
  }

  void ProofreadToast(int text) {
    Hud().ShowToastMessage(GameUtil::GetDes(text));
    game->Step(20);
    // Makes sure the toast is still on the screen after 20 frames; otherwise Proofread would pass
    // without having seen it.
    EXPECT_THAT(game->State().texts, testing::Contains(GameUtil::GetDes(text)));
    Proofread(fmt::format("Toast{}", text));
  }
};

TEST_P(LanguagesTest, EveryPopupIsReadable) {
  StartAt({.level = 12, .money = 500});
  Proofread("Hud");
  for (const char* popup :
       {"PopupAutoReward", "PopupClose", "PopupDataLoad", "PopupDataSave", "PopupDeleteAccount",
        "PopupGetItem", "PopupInfoStep", "PopupLackItem", "PopupNormal", "PopupOfflineReward",
        "PopupOption", "PopupRemoveAds", "PopupReview", "PopupRoulette", "PopupShop",
        "PopupWifiCheck", "PopupWolrdMap", "PopupWolrdMapSelect", "PopupWorldMapOfflineReward"}) {
    ProofreadOpened(popup);
  }
  for (const char* celebration : {"PopupStageOpen", "PopupStageClear"}) {
    game->Open(celebration);
    game->Step(2 * kFramesPerSecond);
    ProofreadPopup(celebration);
  }
  // The tour of the first shop opens this popup again without a state, so the suffix keeps the two
  // labels apart.
  ProofreadOpened("PopupWolrdMapSelectConfirm", "Locked");
  // Every offer is shown under the same buff group and with empty callbacks, since only its text
  // matters here. The index keeps the labels apart.
  for (const auto& [index, offer] : TableManager::RewardAD().mapTable) {
    Popups().ShowAdReward(E_BuffGroup::PlayerSpeed, offer, {}, {});
    ProofreadPopup(fmt::format("PopupAdReward{}", index));
  }

  for (const char* entry : {"cloud.endpoint", "url.terms.en", "url.terms.ko", "url.privacy.en",
                            "url.privacy.ko", "support.mail"}) {
    // Set before PopupMenu opens, so that it is built with all six entries present.
    Settings::Instance()->Set(entry, "https://example.com");
  }
  ProofreadOpened("PopupMenu");
  ProofreadAfterPressing("PopupMenu", "LanguageButton");

  // The roulette is opened by hand because it has to stay open through two spins. The prize is
  // read after the first, and the second leads to the state in which the popup waits; only then
  // does ProofreadPopup close it.
  game->Open("PopupRoulette");
  Settle();
  Press("SpinButton");
  game->Step(7 * kFramesPerSecond);
  Proofread("PopupRoulettePrize");
  Press("RewardDim");
  Press("SpinButton");
  game->Step(7 * kFramesPerSecond);
  Press("RewardDim");
  ProofreadPopup("PopupRouletteWaiting");
}

TEST_P(LanguagesTest, EachShopsUpgradesAndOffersAreReadable) {
  for (int stage = 1; stage <= 3; ++stage) {
    const std::string shop = std::to_string(stage);
    StartAt({.stage = stage, .money = kFortune});
    Proofread("Hud" + shop);
    ProofreadOpened("PopupFacilityUpgrade", shop);
    ProofreadOpened("PopupUpgrade", shop);
    ProofreadAfterPressing("PopupUpgrade", "StaffTab", shop);
    ProofreadOpened("PopupMainShop", shop);
    // The confirmation is read in this state once, from the first shop, and not again from the
    // later ones.
    if (stage == 1) ProofreadOpened("PopupWolrdMapSelectConfirm");
  }
  for (const auto& [index, row] : TableManager::Shop().mapTable) {
    Popups().ShowGetItem(row, {});
    ProofreadPopup(fmt::format("PopupGetItem{}", index));
    // Rows of these two categories are read only in PopupGetItem; the packages popup is not opened
    // for them.
    if (row.Category == E_Shop_Category::StepRoll ||
        row.Category == E_Shop_Category::AdSkipTicket) {
      continue;
    }
    Popups().ShowPackages(row.Category, row, {});
    ProofreadPopup(fmt::format("PopupPackages{}", index));
  }
}

TEST_P(LanguagesTest, TheOrderSheetAndTheLocalProvidersAreReadable) {
  StartAt({});
  const auto& window = First<FacilityVehicleCounter>();
  // The limit follows the configured cool time, so a longer cool time in the configuration does
  // not fail the test.
  ASSERT_TRUE(Await([&] { return window.IsVehicleCustomerIn(); }, Config().VipSpawnCoolTime + 30));
  ASSERT_TRUE(Await([] { return !CameraManager::Instance()->IsCameraEvents(); }, 10));
  StandOn(window, "cashier");
  ProofreadPopup("PopupVip");

  // The result is ignored, because the purchase is cancelled as soon as the panel has been read.
  // Cancelling also clears the screen for the advertisement.
  StoreService::Instance()->Purchase(Table_Shop::GetPurchaseKey(Config().RemoveAdPurchaseKey),
                                     [](PurchaseResult) {});
  Settle();
  Proofread("PurchasePanel");
  Press("CancelPurchaseButton");

  LetAdvertisements("ask");
  AdService::Instance()->ShowRewardedAd(ADRewardLogType::Null, {});
  // The close button is awaited so that the panel is read with the button's text on it.
  ASSERT_TRUE(Await([&] { return game->State().FindButton("AdCloseButton"); }, 10));
  Settle();
  Proofread("AdPanel");
}

TEST_P(LanguagesTest, EveryToastAndTutorialSentenceIsReadable) {
  // SetUp leaves the game waiting for its first touch, so this has to be read before StartAt moves
  // on.
  game->Step(2 * kFramesPerSecond);
  Proofread("FirstTouch");
  StartAt({.level = 1});
  for (const int text : {1019, 1020, 1021, 1026, 1105, 1109, 3141, 9650}) ProofreadToast(text);
  for (const auto& [index, step] : TableManager::Tutorial().mapTable) {
    // A step with description 0 has no sentence to look up.
    if (step.Description != 0) ProofreadToast(step.Description);
  }
}

// Built from the enum itself, so a language added there is toured without a change here. None is a
// member too and has to be taken out.
std::vector<Language> AllLanguages() {
  std::vector<Language> languages;
  for (const EnumMember& member : EnumMembers<Language>()) {
    languages.push_back(static_cast<Language>(member.value));
  }
  std::erase(languages, Language::None);
  return languages;
}

// The language becomes the end of each test's name, so one language can be picked with a filter.
// GoogleTest accepts only letters, digits and underscores there, which the enum names have to
// respect.
INSTANTIATE_TEST_SUITE_P(Long, LanguagesTest, testing::ValuesIn(AllLanguages()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace qb
