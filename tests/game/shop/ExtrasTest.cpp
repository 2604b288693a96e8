/*
 * Plays the roulette popup and some smaller pieces of the shop's interface the way a player does,
 * and checks the texts shown and the gems held afterwards. The roulette tests first overwrite the
 * weights on the open wheel, so that the outcome of a spin is known, and then press the button or
 * draw directly. The other tests build a single piece from its template, or open a popup by name,
 * and look at what it shows and which callbacks it runs.
 */
#include "core/ResourcesLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/spending/SpendingFixture.h"
#include "ui/popups/extras/ADMain.h"
#include "ui/popups/extras/InhouseSlot.h"
#include "ui/popups/extras/PopupRoulette.h"
#include "ui/popups/shop/ItemSlot.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kGem = static_cast<int>(GoodsType::Gem);

BigInt GemsHeld() { return UserData::Instance()->GetGoods(GoodsType::Gem); }

class Roulette : public SpendingFixture {
 protected:
  void SetUp() override {
    SpendingFixture::SetUp();
    LetAdvertisements("reward");
    Reopen();
  }
  // Called again after a day has passed, so that the popup is opened afresh and its caption can be
  // read for the new day.
  void Reopen() {
    CloseOffers();
    game->Open("PopupRoulette");
    Settle();
  }

  static PopupRoulette& Wheel() { return *Popups().FixedPopup<PopupRoulette>(); }
  static UserOtherData& Record() { return UserData::Instance()->userOtherData; }
  static std::string Caption() { return TextOf(Part("SpinButton")); }

  // Place i holds i + 1 gems; the places beyond the weights are empty.
  static void Weigh(const std::vector<int>& weights) {
    for (int i = 0; i < std::ssize(Wheel().rouletteItemList); ++i) {
      Table_Roulette_Data& row = Wheel().rouletteItemList[i].RouletteData;
      const bool isUsed = i < std::ssize(weights);
      row.Index = isUsed ? i + 1 : 0;
      // An empty place still gets a weight of 50, so a draw that counted it would be noticed at
      // once: next to used weights of 1, 1 and 2, one such place would take 50 parts of 54.
      row.GainRatio = isUsed ? weights[i] : 50;
      row.ItemIndex = kGem;
      // The amount tells which place has won: 4 gems can only come from place 3.
      row.ItemAmount = i + 1;
    }
  }

  // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the test runs on
  // with the reward still unconfirmed.
  void Spin() {
    Press("SpinButton");
    ASSERT_TRUE(Await([] { return Part("RewardDim").IsActiveSelf(); }, 7));
    Press("RewardDim");
  }
};

// The weights add up to 4, so of 8000 draws places 1 and 2 expect a quarter each, 2000, and place
// 4 a half, 4000. The standard deviation is about 39 to 45, which puts the tolerance of 150 beyond
// three of them. Exactly three winners means that neither a zero weight nor an empty place has
// won.
TEST_F(Roulette, TheOddsOfAPlaceAreItsShareOfTheWeight) {
  Weigh({0, 1, 1, 0, 2});
  std::map<int, int> wins;
  for (int i = 0; i < 8000; ++i) ++wins[Wheel().GetRouletteResult()];
  ASSERT_THAT(wins, SizeIs(3));
  EXPECT_NEAR(wins[1], 2000, 150);
  EXPECT_NEAR(wins[2], 2000, 150);
  EXPECT_NEAR(wins[4], 4000, 150);
}

TEST_F(Roulette, AWheelWithNothingToWinDoesNotSpin) {
  // The first case leaves each place empty, the second has two used places that weigh nothing.
  // SpinRoulette is also called directly, as the refusal must not depend on the button, and the
  // free spin must not be used up.
  for (const std::vector<int>& weights : {std::vector<int>{}, {0, 0}}) {
    Weigh(weights);
    Press("SpinButton");
    Wheel().SpinRoulette();
    Settle();
    EXPECT_EQ(Part("Wheel").LocalRotation(), 0);
    EXPECT_EQ(Record().UsedFreeRouletteCount(), 0);
  }
}

TEST_F(Roulette, ThePrizeIsGrantedAtOnceAndEndsUnderThePointer) {
  Weigh({0, 0, 0, 1});
  Press("SpinButton");
  EXPECT_EQ(GemsHeld(), 4);
  // The gems are already held before the wheel stops. Going back during the spin must not cut it
  // short, since the win is still awaited.
  game->Back();
  ASSERT_TRUE(Await([] { return Part("Win").IsActiveSelf(); }, 5));

  const Vec2 prize = ScreenPointOf(Part(*Part("Wheel").Children()[3], "Icon"));
  EXPECT_LT(glm::distance(prize, ScreenPointOf(Part("Pointer"))), 90);
  game->Step(70);
  EXPECT_EQ(TextOf(Part("RewardSlot")), "x4");
  // Showing the reward must not grant it a second time.
  EXPECT_EQ(GemsHeld(), 4);
}

// With one gem a spin, the 4 gems at the end count one free spin and three for advertisements. An
// advertisement that is closed early uses up no spin, so the caption stays at 3/3.
TEST_F(Roulette, ADayHasAFreeSpinAndThreeForAdvertisementsWithAWaitBetween) {
  Weigh({1});
  ExpectTexts({GameUtil::GetDes(1116)});
  Spin();
  LetAdvertisements("close");
  Press("SpinButton");
  EXPECT_EQ(Caption(), "3/3");

  LetAdvertisements("reward");
  for (const char* left : {"2/3", "1/3", "0/3"}) {
    Spin();
    EXPECT_EQ(Caption(), left);
    // Brackets the wait between spins: after 590 seconds and 60 frames the button is still away,
    // and 10 seconds and 60 frames later the next round needs it back. After the third round it
    // stays away, because no spins are left.
    game->Skip(590);
    game->Step(60);
    EXPECT_FALSE(game->State().FindButton("SpinButton"));
    game->Skip(10);
    game->Step(60);
  }
  EXPECT_FALSE(game->State().FindButton("SpinButton"));
  EXPECT_EQ(GemsHeld(), 4);

  Record().OnPurchaseMembership();
  // The membership is recorded before the day passes, and the new day's caption then counts 2 of
  // 2.
  game->Skip(86'400);
  Reopen();
  EXPECT_EQ(Caption(), GameUtil::GetDes(1119) + " 2/2");
}

class ShopPieces : public SpendingFixture {};

TEST_F(ShopPieces, AnItemSlotPrefersALabelToAnAmountOrAName) {
  Node& node = Make(R"(<Use template="UI/ItemSlot"/>)");
  ItemSlot& slot = *node.GetComponent<ItemSlot>();
  const Table_Buff_Data buff = TableManager::Buff().Find(1001);
  const Table_Package_Data plain;
  Table_Package_Data labelled;
  labelled.Text = 101;

  // The cases run in order on one slot, so a text left over from the case before would fail the
  // next. An amount of 1 is left out for plain goods but shown as x1 for a package row, 1234 is
  // cut to 1.23 thousands, and a negative buff value hides even a label.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { slot.SetItemData(kGem, 1); }, ""},
      {[&] { slot.SetItemData(kGem, 1234); }, "x1.23A"},
      {[&] { slot.SetItemData("UI_Icon_Gem", 1, plain); }, "x1"},
      {[&] { slot.SetItemData("", 1, labelled); }, GameUtil::GetDes(101)},
      {[&] { slot.SetBuffData(buff.Index, 0, plain); }, GameUtil::GetDes(buff.Name)},
      {[&] { slot.SetBuffData(buff.Index, 0, labelled); }, GameUtil::GetDes(101)},
      {[&] { slot.SetBuffData(buff.Index, -1, labelled); }, ""},
      {[&] { slot.SetBuffData(77, "1m"); }, ""},
  };
  for (const auto& [set, quantity] : cases) {
    set();
    EXPECT_EQ(TextOf(node), quantity);
  }
  // Looks at the slot after the last case, buff 77, which must not keep a sprite from an earlier
  // one.
  EXPECT_EQ(Part(node, "Icon").GetComponent<Image>()->sprite, nullptr);
}

TEST_F(ShopPieces, ARecommendationIsRewardedOnce) {
  InhouseSlot& slot =
      *Make(R"(<Use template="UI/Popups/Extras/InhouseSlot"/>)").GetComponent<InhouseSlot>();
  std::vector<bool> hasReward;
  // Hands itself to the slot as the callback for showing it again. The first visit therefore adds
  // the second entry, false, and the second visit adds neither gems nor an entry.
  std::function<void()> show = [&] {
    slot.SetSlot([&](bool has) { hasReward.push_back(has); }, show);
  };
  show();
  Settle();
  ExpectTexts({"10"});
  Press("VisitButton");
  Press("VisitButton");
  EXPECT_EQ(GemsHeld(), 10);
  EXPECT_THAT(hasReward, ElementsAre(true, false));
  ExpectTexts({GameUtil::GetDes(1063)});
}

TEST_F(ShopPieces, AnAdvertisementOfferIsHeldWhileItsBuffCountsDown) {
  Node& node = Make(R"(<Use template="UI/Popups/Extras/AdOffer"/>)");
  ADMain& offer = *node.GetComponent<ADMain>();
  const Table_AD_Data row = TableManager::AD().Find(1);
  int touches = 0;
  bool hasEnded = false;
  offer.SetData(row, [&] { ++touches; });
  EXPECT_EQ(Part(node, "Icon").GetComponent<Image>()->sprite,
            ResourcesLoader::LoadItemSprite(row.RewardId));

  // With 3 of 10 seconds left, the fill goes 0.3, 0.2, 0.1. A tap and 58 steps make up about a
  // second of 60 frames, so each round finds the clock one lower. The taps during the countdown
  // must not reach the callback, which is why only the last one counts.
  offer.StartRoutine(offer.co_BuffRemainTimer(3, 10, [&] { hasEnded = true; }));
  for (const int left : {3, 2, 1}) {
    ExpectTexts({"00:00:0" + std::to_string(left)});
    EXPECT_FLOAT_EQ(Part(node, "Fill").GetComponent<Image>()->fillAmount, left / 10.0f);
    game->Tap(ScreenPointOf(node));
    game->Step(58);
  }
  EXPECT_TRUE(hasEnded);
  EXPECT_FALSE(offer.IsBuffWork());
  Tap(node);
  EXPECT_EQ(touches, 1);
}

TEST_F(ShopPieces, TheShortfallAndTheReviewSayTheirPieceAndClose) {
  UserData::Instance()->SetGoods(GoodsType::Money, 40);
  game->Open("PopupLackItem");
  Settle();
  ExpectTexts({"x250", FillIn(GameUtil::GetDes(7024), {GameUtil::GetDes(11000)})});
  Press("OkButton");

  game->Open("PopupReview");
  Settle();
  Press("ReviewButton");
  EXPECT_THAT(Events("review_requested", {}), SizeIs(1));
  EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(ShopPieces, TheDriverShowsEachOfThePopupsAndRefusesOthers) {
  for (const char* popup :
       {"PopupGetItem", "PopupInfoStep", "PopupMainShop", "PopupNormal", "PopupOption",
        "PopupPackages", "PopupRemoveAds", "PopupShop", "PopupWifiCheck"}) {
    game->Open(popup);
    Settle();
    // Asks for this popup alone, so one that its close button did not close would fail the next
    // round.
    EXPECT_THAT(game->State().popups, ElementsAre(popup));
    ExpectTexts();
    Press("CloseButton");
  }
  EXPECT_THROW(game->Open("PopupNothing"), DriveError);
}

}  // namespace
}  // namespace qb
