#include <gmock/gmock.h>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestEngine.h"

namespace qb {
namespace {

struct TweenTest : testing::Test, TestEngine {
  auto Note(const std::string& what) {
    return [this, what] { notes.push_back(what); };
  }

  Node& node = Root().AddChild("Node");
  Tracked owner;
  std::vector<std::string> notes;
};

TEST_F(TweenTest, SetsOutFromWhereItsFirstStepFindsTheTargetAndLandsOnTheFrame) {
  Tween::LocalMove(node, Vec2(8, 0), 0.1f).SetEase(Ease::Linear).OnComplete(&owner, Note("end"));
  node.SetLocalPosition(Vec3(2, 0, 7));
  node.SetActive(false);

  Step(3);
  EXPECT_NEAR(node.LocalPosition().x, 5, 1e-4);
  Step(2);
  EXPECT_THAT(notes, testing::IsEmpty());
  Step();
  EXPECT_EQ(node.LocalPosition(), Vec3(8, 0, 7));
  Step(5);
  EXPECT_THAT(notes, testing::ElementsAre("end"));
  EXPECT_EQ(Tweens::Instance()->Count(), 0u);
}

TEST_F(TweenTest, JumpsAndPathsPassTheirHighPoints) {
  Node& flyer = Root().AddChild("Flyer");
  Tween::LocalJump(node, {2, 0, 0}, 1.5f, 1).SetEase(Ease::Linear);
  Tween::LocalPath(flyer, {{1, 3, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);

  StepSeconds(0.5f);
  EXPECT_LT(glm::distance(node.Position2D(), Vec2(1, 1.5f)), 1e-3);
  EXPECT_LT(glm::distance(flyer.Position2D(), Vec2(1, 3)), 1e-3);
  StepSeconds(0.5f);
  EXPECT_EQ(node.Position2D(), Vec2(2, 0));
  EXPECT_EQ(flyer.Position2D(), Vec2(2, 0));
}

TEST(EaseTest, NoCurveLeaps) {
  for (const EnumMember& member : EnumMembers<Ease>()) {
    const auto ease = static_cast<Ease>(member.value);
    if (ease == Ease::Step) continue;
    for (float time = 0; time < 1; time += 0.001f) {
      ASSERT_NEAR(Eased(ease, time), Eased(ease, time + 0.001f), 0.02) << member.name << time;
    }
  }
}

TEST_F(TweenTest, CompletingCallsBackAndKillingDoesNot) {
  Node& other = Root().AddChild("Other");
  Tween::Scale(node, 3, 1).SetDelay(5).OnComplete(&owner, [&] {
    notes.emplace_back("completed");
    Tween::Rotate(node, 90, 1);
  });
  Tween::Scale(other, 3, 1).OnComplete(&owner, Note("killed"));

  Tween::CompleteAll(node);
  EXPECT_TRUE(Tween::IsTweening(other));
  Tween::KillAll(other);
  EXPECT_EQ(node.LocalScale(), Vec2(3));
  EXPECT_EQ(node.LocalRotation(), 0) << "what a callback starts is left running";

  StepSeconds(7);
  EXPECT_EQ(node.LocalRotation(), 90);
  EXPECT_EQ(other.LocalScale(), Vec2(1));
  EXPECT_THAT(notes, testing::ElementsAre("completed"));
}

TEST_F(TweenTest, ASequenceRunsItsPartsInTurnAndCompletesThemInOrder) {
  const Tween sequence = Tween::Sequence(node)
                             .AppendInterval(0.5f)
                             .Append(Tween::LocalMove(node, Vec2(4, 0), 0.5f))
                             .Join(Tween::Scale(node, 2, 1))
                             .AppendCallback(&owner, Note("middle"))
                             .Append(Tween::LocalMove(node, Vec2(4, 6), 1).SetEase(Ease::Linear))
                             .AppendCallback(&owner, Note("last"))
                             .OnComplete(&owner, Note("end"));
  StepSeconds(0.5f);
  EXPECT_NEAR(node.Position2D().x, 0, 1e-4);
  StepSeconds(0.9f);
  EXPECT_EQ(node.Position2D(), Vec2(4, 0));
  EXPECT_THAT(notes, testing::IsEmpty());
  StepSeconds(0.6f);
  EXPECT_LT(glm::distance(node.Position2D(), Vec2(4, 3)), 1e-3);

  sequence.Complete();
  EXPECT_EQ(node.Position2D(), Vec2(4, 6));
  EXPECT_THAT(notes, testing::ElementsAre("middle", "last", "end"));
}

TEST_F(TweenTest, DiesWithItsTargetOrWithTheOwnerOfItsCallback) {
  auto shortLived = std::make_unique<Tracked>();
  Node& doomed = Root().AddChild("Doomed");
  const Tween ofTarget = Tween::Scale(doomed, 2, 1).OnComplete(&owner, Note("target"));
  const Tween ofOwner = Tween::Scale(node, 2, 1).OnComplete(shortLived.get(), Note("owner"));
  Tween::Sequence(owner).Append(Tween::Rotate(doomed, 9, 1)).OnComplete(&owner, Note("sequence"));

  doomed.Destroy();
  Step();
  shortLived.reset();
  const Vec2 scale = node.LocalScale();
  ofTarget.Complete();
  StepSeconds(2);
  ofOwner.SetEase(Ease::Linear).Complete();

  EXPECT_EQ(node.LocalScale(), scale);
  EXPECT_THAT(notes, testing::ElementsAre("sequence"));
}

TEST_F(TweenTest, CallbacksMayEndTheirOwnTweenTargetAndNeighbours) {
  struct Gauge : Tracked {
    float fill = 0;
  };
  auto gauge = std::make_unique<Gauge>();
  Tween::To(*gauge, gauge->fill, 1, 0).OnComplete(gauge.get(), [&] {
    Tween::CompleteAll(*gauge);
    gauge.reset();
    for (int i = 0; i < 100; ++i) Tween::Delay(owner, 0);
  });
  Tween::To(*gauge, gauge->fill, 1, 1).OnComplete(&owner, Note("neighbour"));
  Tween::Sequence(node)
      .AppendCallback(&owner, [&] { Tween::KillAll(node); })
      .AppendCallback(&owner, Note("after the kill"));
  Tween::Sequence(owner)
      .AppendCallback(&owner, [&] { Tween::CompleteAll(owner); })
      .AppendInterval(9)
      .OnComplete(&owner, Note("once"));

  StepSeconds(10);
  EXPECT_THAT(notes, testing::ElementsAre("neighbour", "once"));
}

}  // namespace
}  // namespace qb
