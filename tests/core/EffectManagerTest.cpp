/*
 * Plays pooled effects and bursts of flying icons and checks when they end, which callbacks run
 * and which objects are reused. The fixture sets up a camera, the manager's node and a till; the
 * tests then run frames, because timed endings and landings need them. Equal item pointers show
 * that the pool gave an object back.
 */
#include <gmock/gmock.h>

#include "core/EarnGoods.h"
#include "core/EffectManager.h"
#include "core/PrefabManager.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/core/TestCore.h"

namespace qb {
namespace {

struct EffectManagerTest : TestCore {
  // Both assets must be provided before InitLocal reads them. A single effect gets an entry, so a
  // request for another returns null.
  void UseTestEffects() {
    Provide("Templates/Timed", R"(<Node>
      <EffectItem effectType="Custom" customEndTime="0.5" baseLocalPos="0 1"/></Node>)");
    Provide("Scriptable/PrefabManager", R"(<PrefabManager>
      <VFXData key="VFX_Smoke_02" particleItem="Templates/Timed"/></PrefabManager>)");
    PrefabManager::InitLocal();
  }

  std::vector<EarnGoods*> Flying() const { return home.GetComponentsInChildren<EarnGoods>(); }

  static constexpr VFX_Type kTimed = VFX_Type::VFX_Smoke_02;

  Node& camera = Make("<Node><Camera/></Node>");
  Node& home = Make(R"(<Use template="Core/EffectManager"/>)");
  Node& till = Make(R"(<Node position="2 -3"/>)");
  // Members are built in the order written, so home, which carries the manager, has to come first.
  EffectManager& effects = *EffectManager::Instance();
  int count = 0;
  const EffectManager::Callback addOne = [this] { ++count; };
};

TEST_F(EffectManagerTest, EveryEffectOfTheGamePlaysAndGoesBackToItsPool) {
  PrefabManager::InitLocal();
  for (const EnumMember& member : EnumMembers<VFX_Type>()) {
    SCOPED_TRACE(member.name);
    const EffectItem* item = effects.ShowVFX(VFX_Type{member.value}, {0, 0});
    ASSERT_NE(item, nullptr);
    StepSeconds(0.3f);
    EXPECT_TRUE(item->IsPlaying());
    StepSeconds(2);
    EXPECT_FALSE(item->GetNode().IsActiveSelf());
    EXPECT_EQ(effects.ShowVFX(VFX_Type{member.value}, {0, 0}), item);
    Step(5);
    EXPECT_TRUE(item->IsPlaying());
  }
  EXPECT_THAT(Log::Instance()->MissingSoFar(), testing::IsEmpty());
}

TEST_F(EffectManagerTest, TimedCallbacksRunOnceAndOnlyWithinTheShowing) {
  UseTestEffects();
  EXPECT_EQ(effects.ShowVFX(VFX_Type::VFX_Smoke_03, {0, 0}), nullptr);

  std::string story;
  EffectItem* item = effects.ShowVFX(kTimed, {3, 3}, [&] { story += "end "; });
  EXPECT_TRUE(IsAt(item->GetNode(), {3, 4}));
  item->InsertCallback(2, [&] { story += "late "; });
  item->InsertCallback(0.1f, [&] { story += "early "; });
  // At 60 frames a second, 4 frames are 0.07 s, 28 are 0.47 s and 34 are 0.57 s, on either side of
  // 0.1 and 0.5.
  Step(4);
  EXPECT_EQ(story, "");
  Step(24);
  EXPECT_EQ(story, "early ");
  Step(6);
  EXPECT_EQ(story, "early end ");

  // Lasts longer than the 2 s of the late callback, which would run now if the item kept it from
  // the first showing.
  effects.ShowVFX(kTimed, till, {0, 0}, false)->SetCustomEndTime(5);
  StepSeconds(6);
  EXPECT_EQ(story, "early end ");
}

TEST_F(EffectManagerTest, ALoopLastsUntilItIsPushedAndIsPooledOnce) {
  UseTestEffects();
  EffectItem* loop = effects.ShowLoopVFX(kTimed, till, {1, 0}, addOne);
  StepSeconds(2);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(IsAt(loop->GetNode(), {3, -2}));

  loop->PushItem();
  // A second push must not pool the item twice, or both requests below would get it.
  loop->PushItem();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(effects.ShowVFX(kTimed, {0, 0}), loop);
  EXPECT_NE(effects.ShowVFX(kTimed, {0, 0}), loop);
}

TEST_F(EffectManagerTest, AnItemThatWentWithItsParentIsReplaced) {
  UseTestEffects();
  effects.ShowLoopVFX(kTimed, till, {0, 0})->PushItem();
  till.Destroy();
  Step();
  EXPECT_EQ(effects.ShowVFX(kTimed, {0, 0})->GetNode().Parent(), &home);
}

TEST_F(EffectManagerTest, OneIconFliesForEachUnitUpToTen) {
  // Cut to 32 bits, 1000000000000 would turn negative and send no icons instead of 10.
  const std::pair<const char*, int> cases[] = {
      {"0", 0}, {"-1000000000000", 0}, {"3", 3}, {"25", 10}, {"1000000000000", 10}};
  for (const auto& [amount, icons] : cases) {
    count = 0;
    effects.EarnGoodsEffect(GoodsType::Gem, BigInt(amount), till, addOne);
    StepSeconds(1.45f);
    EXPECT_EQ(count, 0);
    StepSeconds(0.55f);
    EXPECT_EQ(count, icons) << amount;
    EXPECT_TRUE(Flying().empty());
  }
}

TEST_F(EffectManagerTest, ABurstUsesOnlyIdleIcons) {
  for (const int amount : {10, 10, 6}) effects.EarnGoodsEffect(0, amount, till);
  // With 26 icons in flight this burst of 10 gets 4, so 30 can fly at once.
  effects.EarnGoodsEffect(0, 10, till, addOne);
  StepSeconds(2);
  EXPECT_EQ(count, 4);
}

TEST_F(EffectManagerTest, AnIconLandsOnTheCounterThoughTheCameraMovesOn) {
  hooks.goodsCounter = {3, 6};
  effects.EarnGoodsEffect(0, 1, till);
  const Node& icon = Flying().at(0)->GetNode();
  EXPECT_EQ(icon.GetComponent<Image>()->sprite->address, "UIIcon/UI_Icon_Money");
  EXPECT_TRUE(IsAt(icon, {2, -3}));

  // Moving the camera 10 to the right in mid-flight shifts the landing from 3 6 to 13 6.
  camera.SetPosition(Vec2(10, 0));
  StepSeconds(2);
  EXPECT_TRUE(IsAt(icon, {13, 6}));
}

}  // namespace
}  // namespace qb
