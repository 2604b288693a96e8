/*
 * Checks account deletion, local reminders and review requests against the headless platform. The
 * deletion test restarts the game again and again on one folder, so each outcome meets the state
 * that the one before left on disk, while the others look at a single run.
 */
#include "tests/services/ServiceRig.h"

namespace qb {
namespace {

class DeviceServicesTest : public ServiceTest {};

TEST_F(DeviceServicesTest, OnlyADeletionThatSucceededWipesTheProgress) {
  Start().user.SetGoods(GoodsType::Money, 500);
  rig->Step(1);
  const std::string account = SignInService::Instance()->UserId();

  // Success has to come last: the two outcomes before it must leave the account and the 500 coins
  // in place for the next turn.
  for (const std::string outcome : {"cancel", "fail", "success"}) {
    SCOPED_TRACE(outcome);
    const bool isDeleted = outcome == "success";
    Start({"account.deletion=" + outcome});
    SignInService::Instance()->DeleteID();
    EXPECT_TRUE(rig->hooks.isLoading);
    rig->Step(1);
    EXPECT_FALSE(rig->hooks.isLoading);
    EXPECT_EQ(rig->hooks.isKilled, isDeleted);
    EXPECT_EQ(SignInService::Instance()->UserId(), isDeleted ? "-" : account);

    // Restarts first, so the amount is what was saved and not what was still in memory.
    EXPECT_EQ(Start().user.GetGoods(GoodsType::Money), isDeleted ? 0 : 500);
    EXPECT_EQ(SignInService::Instance()->UserId() != account, isDeleted);
  }
}

TEST_F(DeviceServicesTest, AReminderReplacesTheOneOfItsKind) {
  // A reference to the platform's live list, so it follows each call below; another Start would
  // leave it dangling.
  const auto& pending = Start().platform.notifications.Pending();
  LocalPush::SendNotification(0, LocalPushType::LocalTime21, "Old", "", 5);
  LocalPush::SendNotification(1, LocalPushType::LocalTime21, "New", "", 1800);
  LocalPush::SendNotification(0, LocalPushType::OfflineDay, "Day", "", 86400);

  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending.at(6).channelId, "high_id");
  EXPECT_EQ((pending.at(6).fireTicks - kTestTicks) / kTicksPerSecond, 1800);
  EXPECT_EQ(pending.at(1).channelId, "default_id");
  LocalPush::RemoveAllNotification();
  EXPECT_TRUE(pending.empty());
}

TEST_F(DeviceServicesTest, AReviewIsRecorded) {
  Start();
  ReviewService::Instance()->ShowReview();
  rig->Step(1);
  EXPECT_EQ(rig->Events("review_requested").size(), 1u);
}

}  // namespace
}  // namespace qb
