/*
 * Checks how copies of templates are made ahead, handed out, taken back and reused, and how
 * sprites, templates and colours are looked up. The first fixture provides a small list of
 * templates, reads it with InitLocal and starts InitPool; its tests then move copies between the
 * table and the pool node. The later tests use the bare core fixture and fill in what they need.
 */
#include <gmock/gmock.h>

#include "core/ColorManager.h"
#include "core/PrefabManager.h"
#include "core/ResourcesLoader.h"
#include "engine/base/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/TestCore.h"
#include "tests/tables/TestTables.h"

namespace qb {
namespace {

struct PrefabManagerTest : TestCore {
  // The assets must exist before InitLocal reads the list. The product key has two templates, and
  // the first has no SpriteRenderer.
  PrefabManagerTest() {
    Provide("Templates/Group", R"(<Node name="Group"><SortingGroup/></Node>)");
    Provide("Templates/Dish", R"(<Node name="Dish" position="1 2"><SpriteRenderer/></Node>)");
    Provide("Scriptable/PrefabManager", R"(<PrefabManager customerPool="2">
      <PrefabData key="KEY_Customer" gameObject="Templates/Dish"/>
      <PrefabData key="KEY_Product" gameObject="Templates/Group"/>
      <PrefabData key="KEY_Product" gameObject="Templates/Dish"/>
      <PopupData key="Note" popupBase="Templates/Dish"/>
    </PrefabManager>)");
    PrefabManager::InitLocal();
    prefabs = PrefabManager::Instance();
    // The two customer copies exist as soon as this returns; no frame has to run.
    prefabs->StartRoutine(prefabs->InitPool());
  }

  Node* Take(std::string_view key = PrefabManager::KEY_Product) {
    const auto* copy = prefabs->GetPrefab<SpriteRenderer>(key, table);
    return copy ? &copy->GetNode() : nullptr;
  }
  void Return(Node* copy) { prefabs->KillPrefab(PrefabManager::KEY_Product, copy); }

  // Built before the constructor's body, so the node is there when the pool starts to fill.
  Node& pool = Root().AddChild("ObjectPool");
  Node& table = Make(R"(<Node position="10 0"/>)");
  PrefabManager* prefabs = nullptr;
};

TEST_F(PrefabManagerTest, CopiesAreMadeAheadAndThenOnDemand) {
  ASSERT_EQ(pool.Children().size(), 2u);
  EXPECT_FALSE(pool.Children()[0]->IsActiveSelf());
  // The third copy goes beyond the two made ahead, so it is made on request.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Take(PrefabManager::KEY_Customer)->IsActiveInHierarchy());
  EXPECT_TRUE(pool.Children().empty());
  EXPECT_EQ(table.Children().size(), 3u);
}

TEST_F(PrefabManagerTest, TheTemplateIsTheFirstThatCarriesTheComponent) {
  const Node* copy = Take();
  EXPECT_EQ(copy->name, "Dish");
  EXPECT_TRUE(IsAt(*copy, {11, 2}));
  EXPECT_EQ(prefabs->GetPrefabObject<SortingGroup>("KEY_Product")->GetNode().name, "Group");

  EXPECT_EQ(Take("KEY_Unicorn"), nullptr);
  EXPECT_THAT(Log::Instance()->MissingSoFar(), testing::ElementsAre("template KEY_Unicorn"));
}

TEST_F(PrefabManagerTest, TheLastCopyHandedBackIsTheNextOneOut) {
  Node* first = Take();
  Node* second = Take();
  Return(first);
  Return(second);
  EXPECT_EQ(second->Parent(), &pool);
  EXPECT_FALSE(second->IsActiveSelf());
  EXPECT_EQ(Take(), second);
  EXPECT_EQ(Take(), first);
  // The way through the pool has not changed the copy's place under its parent: 10 0 plus the
  // template's 1 2.
  EXPECT_TRUE(IsAt(*first, {11, 2}));
}

TEST_F(PrefabManagerTest, ACopyHandedBackTwiceGoesToOneUser) {
  Node* copy = Take();
  Return(copy);
  Return(copy);
  EXPECT_EQ(Take(), copy);
  EXPECT_NE(Take(), copy);

  // Being handed out makes the copy returnable again, so the guard against double returns must not
  // outlast one stay in the pool.
  Return(copy);
  EXPECT_EQ(Take(), copy);
}

TEST_F(PrefabManagerTest, TemplatesAndDestroyedCopiesAreNeverHandedOut) {
  Node* doomed = Take();
  doomed->Destroy();
  // Handed back before the frame that completes its destruction; if pooled now, it would be a dead
  // copy later.
  Return(doomed);
  Step();
  Node* prototype = &prefabs->GetPrefabObject<SpriteRenderer>("KEY_Product")->GetNode();
  // If the template itself entered the pool, its next user could change what later copies are made
  // from.
  Return(prototype);
  Return(nullptr);

  const Node* copy = Take();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, prototype);
}

TEST_F(PrefabManagerTest, EveryPopupIsANewInactiveCopy) {
  const Node& kept = prefabs->AddPopup<SpriteRenderer>("Note", table, false)->GetNode();
  const Node& passing = prefabs->AddPopup<SpriteRenderer>("Note", table, true)->GetNode();
  EXPECT_FALSE(kept.IsActiveSelf());
  // The hook writes the close mode into the tag; had both calls shared one node, the second tag
  // would have replaced the first.
  EXPECT_EQ(kept.tag, "kept on close");
  EXPECT_EQ(passing.tag, "destroyed on close");
  EXPECT_EQ(prefabs->AddPopup<SpriteRenderer>("Other", table, true), nullptr);
}

using ResourcesTest = TestCore;

TEST_F(ResourcesTest, AnItemShowsItsGoodsOrItsOwnIcon) {
  const TestTables tables;
  TableManager::Item().Add({.Index = 11000, .Icon = "UI_Icon_Gift"});
  TableManager::Item().Add({.Index = 7, .Icon = "UI_Icon_Gift"});
  TableManager::Item().Add({.Index = 8});
  // The id 11000 stands for goods, whose icon wins over the one in its row. Row 8 has no icon,
  // which gives null without a note.
  EXPECT_EQ(ResourcesLoader::LoadItemSprite(11000)->address, "UIIcon/UI_Icon_Money");
  EXPECT_EQ(ResourcesLoader::LoadItemSprite(7)->address, "UIIcon/UI_Icon_Gift");
  EXPECT_EQ(ResourcesLoader::LoadItemSprite(8), nullptr);
  EXPECT_THAT(Log::Instance()->MissingSoFar(), testing::IsEmpty());
}

TEST_F(ResourcesTest, ATemplateIsHandedOverOnlyWithTheComponent) {
  Provide("Templates/Dish", R"(<Node><SpriteRenderer order="4"/></Node>)");
  std::vector<int> orders;
  const auto note = [&](Sortable& loaded) { orders.push_back(loaded.sortingOrder); };
  ResourcesLoader::Load<SpriteRenderer>("Templates/Dish", Root(), note);
  ResourcesLoader::Load<SortingGroup>("Templates/Dish", Root(), note);
  ResourcesLoader::Load<SpriteRenderer>("Templates/Absent", Root(), note);
  // The callback comes in a later frame, even for a template that is there. A missing component or
  // file means no callback at all.
  EXPECT_TRUE(orders.empty());
  Step();
  EXPECT_THAT(orders, testing::ElementsAre(4));
}

TEST_F(ResourcesTest, EveryButtonAndGradeHasItsColour) {
  ColorManager::InitLocal();
  const ColorManager& colors = *ColorManager::Instance();
  for (const EnumMember& member : EnumMembers<CommonButtonColor>()) {
    EXPECT_EQ(colors.GetCommonButtonColors(CommonButtonColor{member.value}).size(), 1u);
  }
  for (const EnumMember& member : EnumMembers<GradeType>()) {
    EXPECT_NE(colors.GetGradeColor(GradeType{member.value}),
              colors.GetGradeTextColor(GradeType{member.value}));
  }
  EXPECT_THAT(Log::Instance()->MissingSoFar(), testing::IsEmpty());
  EXPECT_EQ(colors.GetColor("text_alert"), Color{});
}

}  // namespace
}  // namespace qb
