/*
 * Tests what the shop sells and gives away: packages, tickets, gifts, the weekly package and the
 * offers outside the shop. A test sets how the store or an advertisement will end, taps as a
 * player would, and compares the goods held with the rows of the tables, so that most amounts
 * follow the data. Goods and popups are also checked after a failed or cancelled purchase, and
 * several tests restart the game to see what lasts.
 */
#include "core/Debug.h"
#include "core/GameConfig.h"
#include "engine/ui/ScrollView.h"
#include "services/AdRules.h"
#include "tests/game/spending/SpendingFixture.h"
#include "ui/popups/shop/ShopElement.h"

namespace qb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int kBannerText = 9200;

class Shop : public SpendingFixture {
 protected:
  // The shop's floor is empty, so that no money comes in by itself.
  void EnterShop(int stage = 2) {
    StartAt({.stage = stage, .level = 1});
    LetStore("success");
    Press("ShopButton");
  }
  // Loading can bring up offers, so they are closed before the shop button is pressed.
  void ComeBackAfter(double seconds) {
    game.Restart(seconds);
    FinishLoading(game);
    CloseOffers();
    LetStore("success");
    Press("ShopButton");
  }

  static void LetStore(const char* outcome) { Settings::Instance()->Set("store.outcome", outcome); }
  static UserData& User() { return *UserData::Instance(); }
  static BigInt Tickets() { return User().GetGoods(GoodsType::AdTicket); }
  // Asked anew at each call, as a package that has been bought drops out of the list.
  static std::vector<Table_Shop_Data> Listed(ShopType type) {
    return TableManager::Shop().UpdateShopData(type);
  }
  // The first package of the category, or an empty row if none is listed. It is a copy, so a test
  // can go on using it after the purchase has taken the package off the list.
  static Table_Shop_Data Listed(E_Shop_Category category) {
    for (const Table_Shop_Data& row : Listed(ShopType::Package)) {
      if (row.Category == category) return row;
    }
    return {};
  }

  // Places count from 0, and one past the end throws.
  static Node& Card(std::string_view shelf, size_t place) {
    return Part(shelf).GetComponentsInChildren<ShopElement>().at(place)->GetNode();
  }
  static Node& Gift(size_t place) { return Part(Card("Gifts", place), "BuyButton"); }
  // Every package has a hidden button for each of the other categories.
  static Node& BuyButton(E_Shop_Category category) {
    for (const auto& element : Part("Packages/Offers").Children()) {
      Node& button = Part(*element, "Buy" + std::string(EnumName(category)));
      if (button.IsActiveInHierarchy()) return button;
    }
    // Tests also rely on this to show that a bought package is gone.
    throw DriveError("the package is not listed");
  }
  // A tap goes to a point on the screen, so the node has to be scrolled into view first, and the
  // step lets the scrolling take effect before its position is read.
  void ScrollAndTap(const Node& node) {
    Part("View").GetComponent<ScrollView>()->CenterOn(node);
    game->Step();
    Tap(node);
  }

  std::vector<std::string> Purchases() { return Events("m_purchase_inapp", {"idx"}); }
  bool HasBanner() {
    return std::ranges::count(game->State().texts, GameUtil::GetDes(kBannerText));
  }
};

TEST_F(Shop, EveryPackageGrantsWhatItShowsAndThenLeavesTheList) {
  EnterShop();
  // The weekly package is left out because it stays in the list when bought, as the last check
  // shows.
  for (const E_Shop_Category category :
       {E_Shop_Category::StagePackage, E_Shop_Category::AdPackage, E_Shop_Category::VIP,
        E_Shop_Category::PlayerStackPackage, E_Shop_Category::StaffStackPackage,
        E_Shop_Category::BuffPackage}) {
    SCOPED_TRACE(EnumName(category));
    const Table_Shop_Data row = Listed(category);
    std::map<int, BigInt> goods;
    std::map<int, float> buffs;
    for (const Table_Package_Data& content : TableManager::Package().FindList(row.ItemId)) {
      if (content.Type == E_Shop_Type::Buff) buffs[content.ItemId] = content.ItemValue;
      // Worked out before the purchase: what is held now plus what the package promises.
      goods[content.ItemId] = User().GetGoods(content.ItemId) + content.ItemValue;
    }
    ASSERT_THAT(goods, Not(IsEmpty()));
    // The package counts as an item as well. If its id is not among the contents, the map starts
    // it at 0, so the user is then expected to hold exactly the amount of the row.
    goods[row.ItemId] += row.ItemValue;

    ScrollAndTap(BuyButton(category));
    for (const auto& [id, amount] : goods) EXPECT_EQ(User().GetGoods(id), amount) << id;
    for (const auto& [id, value] : buffs) EXPECT_EQ(User().GetBuff(id), value) << id;
    EXPECT_THROW(BuyButton(category), DriveError);
    EXPECT_EQ(Purchases().back(), "quillbox_aos_" + row.PurchaseKey);
    ExpectTexts({GameUtil::GetDes(row.Index) + "\n" + GameUtil::GetDes(1105), Short(Purse())});
  }
  EXPECT_TRUE(AdRules::AreInterstitialsRemoved());
  Press("CloseButton");
  EXPECT_FALSE(game->State().FindButton("VipPackageButton"));

  // The stack bonus has to survive a restart and must not be added a second time by it.
  const float stack = User().GetBuff(E_BuffGroup::PlayerStack);
  ComeBackAfter(1);
  EXPECT_EQ(User().GetBuff(E_BuffGroup::PlayerStack), stack);
  EXPECT_THAT(Listed(ShopType::Package), SizeIs(1)) << "only the weekly package is left";
}

TEST_F(Shop, TicketsAreBoughtThroughTheStoresDialogAndOnlyWhenItIsPaid) {
  EnterShop();
  User().SetGoods(GoodsType::AdTicket, 1'000'000);
  // The third ticket row, which is the one that the card at place 2 shows.
  const Table_Shop_Data row = Listed(ShopType::Item).at(2);
  // All the user's data as text, so that a failed or cancelled purchase that changed anything in
  // it would be noticed.
  const std::string before = User().GetAllUserData();

  LetStore("fail");
  ScrollAndTap(BuyButton(E_Shop_Category::VIP));
  ScrollAndTap(BuyButton(E_Shop_Category::WeeklyItemPackage));
  LetStore("ask");
  ScrollAndTap(Card("Tickets", 2));
  Press("CancelPurchaseButton");
  EXPECT_EQ(User().GetAllUserData(), before);
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupMainShop"));
  // The amount of the row already includes the bonus, and the card shows them apart: 120 with a
  // bonus of 20 would read 100 and +20.
  ExpectTexts(
      {std::to_string(row.ItemValue - row.UIItemValue), "+" + std::to_string(row.UIItemValue)});

  // The first attempt tapped the card, this one taps the button on it; both have to lead to the
  // store's dialog.
  Tap(Part(Card("Tickets", 2), "BuyButton"));
  Press("ConfirmPurchaseButton");
  EXPECT_EQ(Tickets(), 1'000'000 + row.ItemValue);
  // The padding to three digits gives the right text only while the row holds fewer than 1000
  // tickets: 50 would read 1,000,050.
  ExpectTexts({fmt::format("1,000,{:03}", row.ItemValue)});
}

TEST_F(Shop, GiftsAreTakenInOrderAndNeverWhileTheyLookDisabled) {
  EnterShop();
  const std::vector<Table_Shop_Data> steps = Listed(ShopType::StepRoll);
  // Both the button and the card around it take taps, so a gift that looks disabled has to refuse
  // on both.
  const auto tapAllOf = [&](size_t place) {
    Tap(Gift(place));
    Tap(Card("Gifts", place));
  };

  // The second gift is tapped before the first was taken, and then the first with an advertisement
  // that is closed early. Neither may grant money or record a purchase.
  tapAllOf(1);
  LetAdvertisements("close");
  Tap(Gift(0));
  EXPECT_EQ(Purse(), 0);
  EXPECT_THAT(User().userTimeData.UserPurchase(), IsEmpty());

  LetAdvertisements("reward");
  tapAllOf(0);
  EXPECT_EQ(Purse(), steps[0].ItemValue) << "the second tap falls in the cool-down";
  // About a second of the cool-down has passed by the time the text is read.
  EXPECT_EQ(TextOf(Gift(0)), GameUtil::ConvertTimeToClock(steps[0].LimitedCoolTime - 1));
  // Taken in order, the second and third gifts add money and the fourth adds tickets, which leaves
  // the first one still cooling down.
  for (const size_t place : {1, 2, 3}) Tap(Gift(place));
  const int total = steps[0].ItemValue + steps[1].ItemValue + steps[2].ItemValue;
  EXPECT_EQ(Purse(), total);
  EXPECT_EQ(Tickets(), steps[3].ItemValue);
  EXPECT_THAT(Events("m_ad_reward", {"reward"}),
              testing::IsSupersetOf({"time_money1", "time_money3", "ad_skip_ticket"}));

  // Every cool-down runs out on the screen, but the ladder has gone back to its first step.
  game->Skip(steps[3].LimitedCoolTime);
  // A little over two seconds of frames, for the clocks on the screen to catch up with the skipped
  // time.
  game->Step(130);
  tapAllOf(1);
  EXPECT_EQ(Purse(), total);
  Tap(Card("Gifts", 0));
  EXPECT_EQ(Purse(), total + steps[0].ItemValue);
  EXPECT_EQ(Tickets(), steps[3].ItemValue - 1) << "a ticket stands in for the advertisement";
}

TEST_F(Shop, TheWeeklyPackageIsGrantedOnceHoweverItsReceiptCloses) {
  EnterShop();
  const Table_Shop_Data row = Listed(E_Shop_Category::WeeklyItemPackage);
  // The reward has to be granted when the package is bought, not when its receipt is closed. The
  // kill tests that most strictly, as the receipt is never answered, and it comes last because it
  // leaves the shop closed.
  const std::vector<std::function<void()>> waysOut = {
      [&] { Press("GetButton"); },
      [&] { Tap(Part("CloseButton")); },
      [&] { game->Back(); },
      [&] { game.KillAndRestart(), FinishLoading(game); },
  };
  for (const auto& leave : waysOut) {
    // Taking the item away lets the package be bought again in the next round, and starting from
    // no tickets makes a double grant visible.
    User().SetGoods(row.ItemId, 0);
    User().SetGoods(GoodsType::AdTicket, 0);
    CloseOffers();
    Press("ShopButton");
    ScrollAndTap(BuyButton(row.Category));
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupMainShop", "PopupGetItem"));
    leave();
    Settle();
    EXPECT_THAT(OpenPopups(), Not(Contains("PopupGetItem")));
    EXPECT_EQ(Tickets(), Config().WeeklyDirectItemValue);
    EXPECT_EQ(User().GetGoods(row.ItemId), row.ItemValue);
  }
}

TEST_F(Shop, AClaimIsFreeOnceADayUntilTheWeekIsUsedUp) {
  EnterShop();
  const Table_Shop_Data row = Listed(E_Shop_Category::WeeklyItemPackage);
  const std::string price = TextOf(BuyButton(row.Category));
  ScrollAndTap(BuyButton(row.Category));
  Press("GetButton");

  // The purchase itself gives the first day's tickets, so on day n the count is n times the daily
  // amount. The tap on the same day must add nothing; a day later it claims again. With an
  // ItemValue of 7 the loop makes 7 claims, which with the purchase gives 8 daily amounts for one
  // payment.
  for (int day = 1; day <= row.ItemValue; ++day) {
    EXPECT_EQ(TextOf(BuyButton(row.Category)), GameUtil::GetDes(101));
    Tap(BuyButton(row.Category));
    ASSERT_EQ(Tickets(), day * Config().WeeklyDirectItemValue) << "claimed twice in a day";

    Press("CloseButton");
    game->Skip(GameConfig::DailySeconds);
    Press("ShopButton");
    Tap(BuyButton(row.Category));
    Press("GetButton");
  }
  EXPECT_EQ(Tickets(), (row.ItemValue + 1) * Config().WeeklyDirectItemValue);
  EXPECT_THAT(Purchases(), SizeIs(1));
  // The last claim uses up the week, so the button asks for the price again.
  EXPECT_EQ(TextOf(BuyButton(row.Category)), price);
}

TEST_F(Shop, TheHudOffersOnePackageAndAutoPlayWorksOnceItIsBought) {
  StartAt({.stage = 2, .level = 1});
  for (const char* button : {"StagePackageButton", "VipPackageButton"}) {
    Press(button);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupPackages"));
    ExpectTexts();
    Press("NotNowButton");
  }

  // Without the package, the auto button opens its offer instead of starting auto play. A failed
  // purchase leaves the offer open and the banner in place, and a paid one closes it, after which
  // the same button does start auto play.
  Press("AutoButton");
  LetStore("fail");
  Press("BuyAdPackage");
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupPackages"));
  EXPECT_FALSE(AdRules::IsBannerRemoved());

  LetStore("success");
  Press("BuyAdPackage");
  EXPECT_THAT(OpenPopups(), IsEmpty());
  EXPECT_FALSE(game->State().FindButton("AdPackageButton"));
  EXPECT_FALSE(HasBanner());
  Press("AutoButton");
  EXPECT_TRUE(game->State().player.isAuto);
}

TEST_F(Shop, AnOfferSellsOnlyItsOwnCategoryAndOnlyForMoney) {
  StartAt({.stage = 2, .level = 1});
  LetStore("success");
  Table_Shop_Data row = Listed(E_Shop_Category::VIP);
  // With the price type changed to an advertisement, the button has to do nothing, although the
  // store is set to succeed.
  row.PriceType = E_Buy_Type::AD;
  Popups().ShowPackages(row.Category, row, {});
  Settle();
  Press("BuyVIP");
  EXPECT_FALSE(User().HasItems(row.ItemId));
  Press("NotNowButton");

  // The row is still the VIP one but the category is not. No button may be shown for it, not even
  // the one left from the offer before.
  Popups().ShowPackages(E_Shop_Category::AdPackage, row, {});
  Settle();
  EXPECT_FALSE(game->State().FindButton("BuyVIP")) << "the last offer is still on show";
}

TEST_F(Shop, EveryPackageFillsItsSlotsExactlyWhenItIsOfferedAlone) {
  for (const auto& [index, row] : TableManager::Shop().mapTable) {
    if (row.ListType() != ShopType::Package) continue;
    SCOPED_TRACE(index);
    // Shown directly from the table, so each package is checked whether or not the shop would list
    // it now.
    Popups().ShowPackages(row.Category, row, {});
    Settle();
    const size_t contents = TableManager::Package().FindList(row.ItemId).size();
    // A package without contents still has two slots.
    EXPECT_THAT(Part(std::string(EnumName(row.Category)) + "/Slots").Children(),
                SizeIs(contents > 0 ? contents : 2));
    ExpectTexts({GameUtil::GetDes(index)});
    Press("NotNowButton");
  }
}

TEST_F(Shop, ATimedOfferComesWhenAShopOpensAtItsCount) {
  SkipTo(game, {.stage = 2, .level = 1});
  EXPECT_THAT(OpenPopups(), IsEmpty());
  const Table_TimingPackage_Data timing = TableManager::TimingPackage().Find(1);
  // Raises the count to the value at which the offer is due. The offer is only looked for when a
  // shop opens, hence the restart.
  for (int i = 0; i < timing.ConValue2; ++i) User().UpdateInterstitialWatchCount();
  game.Restart();
  FinishLoading(game);
  Settle();
  ExpectTexts({GameUtil::GetDes(timing.ShopId)});
}

TEST_F(Shop, RemovingAdvertisementsFromTheMenuLastsOverARestart) {
  StartAt({.stage = 2, .level = 1});
  // A debug build has no banner to begin with, so the later checks that it is gone tell something
  // only in other builds. Those of AdRules count in both.
  EXPECT_EQ(HasBanner(), !Debug::isDebugBuild);
  Press("MenuButton");
  Press("RemoveAdsButton");
  LetStore("fail");
  Press("BuyButton");
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupMenu", "PopupRemoveAds"));
  EXPECT_FALSE(AdRules::IsBannerRemoved());
  // After a failed purchase the button still shows the price.
  EXPECT_THAT(TextOf(Part("BuyButton")), HasSubstr("$"));

  LetStore("success");
  Press("BuyButton");
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupMenu"));
  EXPECT_FALSE(game->State().FindButton("RemoveAdsButton"));
  EXPECT_FALSE(HasBanner());

  ComeBackAfter(1);
  // Advertisements are set to fail, so money from the gift shows that it no longer needs one.
  LetAdvertisements("fail");
  Tap(Gift(0));
  EXPECT_GT(Purse(), 0);
  EXPECT_FALSE(HasBanner());
  EXPECT_TRUE(AdRules::AreInterstitialsRemoved());
}

}  // namespace
}  // namespace qb
