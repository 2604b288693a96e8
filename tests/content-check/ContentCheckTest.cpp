/*
 * Drives the content checks as a whole: Inspect loads the assets, applies one change, runs the
 * checks and returns their complaints as lines of text. ExpectComplaints does that for each case
 * and compares with a run on untouched content. Tables are changed through global access and
 * documents through the asset loader, so the spoiling helpers need a live Workbench or TestGame.
 * The last two tests differ: one brings a small project folder with source code, the other walks
 * the floors of a game.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <ranges>

#include "engine/assets/AssetLoader.h"
#include "engine/base/Files.h"
#include "tests/support/TestGame.h"
#include "tools/content-check/Checks.h"
#include "tools/content-check/Documents.h"
#include "tools/content-check/Inspection.h"
#include "tools/content-check/Workbench.h"

// Each case spoils the shipped content in one way, in memory, and expects to be told where and why.

namespace qb {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using Tables = TableManager;

// The complaint is a regular expression, to be found in some line of the result.
struct Spoiling {
  const char* complaint;
  std::function<void()> spoil;
};

// Puts some XML on the second line of a document, as the first child of its top element.
void Insert(const std::string& address, const std::string& xml) {
  std::string text = AssetLoader::Instance()->ReadBytes(address + ".xml").value();
  // Comments ahead of the top element start with '<' too; the loop steps past them.
  size_t top = text.find('<');
  while (text[top + 1] == '!') top = text.find('<', text.find("-->", top));
  text.erase(0, top);
  text.insert(text.find('>') + 1, "\n" + xml);
  AssetLoader::Instance()->Provide(address + ".xml", text);
}

std::function<void()> OnStage(const std::string& xml) {
  return [xml] { Insert("Stages/Stage01", xml); };
}

// Levels count from 1, and at() throws beyond the last. Going back to mapTable by Index makes a
// change reach the table.
Table_Stage_Data& Slot(int level) {
  return Tables::Stage().mapTable[Tables::Stage().GetStageData(1).at(level - 1).Index];
}

// Finds a row by what it is rather than by its key. The walk is over const rows, so the match is
// looked up again to get one that can be changed. Without a match it throws, since a case that
// spoils nothing would prove nothing.
template <class Table, class Test>
typename Table::Row& FirstRow(Table& table, Test test) {
  for (const auto& [index, row] : table.mapTable) {
    if (test(row)) return table.mapTable[index];
  }
  throw std::logic_error("no such row in " + table.TableName());
}

// Goes through the Facility table, where the group stands; the row may belong to any stage.
Table_Stage_Data& SlotOfGroup(E_Facility group) {
  return FirstRow(Tables::Stage(), [&](const Table_Stage_Data& row) {
    return Tables::Facility().Find(row.FacilityIndex).FacilityType == group;
  });
}

Table_FacilityUpgrade_Data& Step(E_Facility_Upgrade type) {
  return FirstRow(Tables::FacilityUpgrade(),
                  [&](const auto& row) { return row.FacilityUpgradeType1 == type; });
}

Table_String_Data& SomeText() { return Tables::String().mapTable[1050]; }

std::vector<std::string> Inspect(const std::function<void()>& spoil,
                                 const std::string& projectDir = QUILLBOX_PROJECT) {
  // The order matters: the workbench has to be up before spoil, which changes loaded content, and
  // the documents are gathered after it, so that they show the change.
  Workbench workbench("assets");
  spoil();
  Inspection inspection(projectDir);
  const Documents documents(inspection);
  CheckTableNames(inspection);
  CheckTexts(inspection, documents, workbench.GetFonts());
  CheckStages(inspection, documents);
  CheckEconomy(inspection);
  CheckAppearance(inspection);
  // Names in code are checked just for a case that brings a project folder of its own.
  if (projectDir != QUILLBOX_PROJECT) CheckCodeNames(inspection, documents);
  return inspection.Mistakes();
}

void ExpectComplaints(const std::vector<Spoiling>& spoilings) {
  // Complaints that the content gives without spoiling are taken out, so a case cannot pass on one
  // of those. Lines are compared whole: an old complaint whose line number moves counts as new.
  const std::vector<std::string> unspoiled = Inspect([] {});
  for (const auto& [complaint, spoil] : spoilings) {
    std::vector<std::string> mistakes = Inspect(spoil);
    std::erase_if(mistakes, [&](const auto& line) { return std::ranges::count(unspoiled, line); });
    EXPECT_THAT(mistakes, Contains(ContainsRegex(complaint)));
  }
}

TEST(ContentCheckTest, ADocumentMustLoadAndNameWhatExists) {
  ExpectComplaints({
      {"^content/stages/Stage01.xml:2: there is no sprite World/Nothing$",
       OnStage(R"(<Node><SpriteRenderer sprite="World/Nothing"/></Node>)")},
      {"^content/stages/Stage01.xml:2: there is no component Toaster$", OnStage("<Toaster/>")},
      {"^content/stages/Stage01.xml:2: there is no text 424242$",
       OnStage(R"(<Node><LocalizedText index="424242"/></Node>)")},
      {"^content/stages/Stage01.xml:2: there is no animated property .* in content/animations/Car",
       OnStage(R"(<Node><Animator animations="Animations/Car"/></Node>)")},
      {"^content/templates/Characters/Customer.xml:.* of Antlers",
       [] {
         // The track is added to the animation, but the complaint names the template: whether a
         // node exists shows where the animation is used.
         Insert("Animations/Cat", R"(<State name="X"><Track node="Antlers" scale="2"/></State>)");
       }},
      {"^content/animations/Car.xml:2: there is no sprite Cats/Nothing$",
       [] {
         Insert("Animations/Car", R"(<State name="X"><Track sprite="Cats/Nothing"/></State>)");
       }},
      {"^content/templates/Products/Product.xml:2: ",
       [] { Insert("Templates/Products/Product", "<<"); }},
      {"^content/scriptable/SoundManager.xml:2: there is no clip Audio/Nothing$",
       [] {
         Insert("Scriptable/SoundManager", R"(<BGMData soundKey="X" audioData="Audio/Nothing"/>)");
       }},
  });
}

TEST(ContentCheckTest, ATableMustNameWhatExists) {
  // Cells hold short names that the checks complete: Icon "Nothing" is looked for as
  // UIIcon/Nothing, Prefab "Dog" as KEY_Dog and the purchase key "moon" as quillbox_aos_moon.
  ExpectComplaints({
      {"^content/tables/Stage/Stage01.csv:[0-9]+: there is no row 7 in Facility$",
       [] { Slot(3).FacilityIndex = 7; }},
      {"FacilityUpgrade/.*: there is no sprite UIIcon/Nothing$",
       [] { Step(E_Facility_Upgrade::ProductStackUp).Icon = "Nothing"; }},
      {"FacilityUpgrade/.*: there is no text 424242$",
       [] { Step(E_Facility_Upgrade::ProductStackUp).Des = 424242; }},
      {"Stage_Base.csv.*: there is no clip Hum$",
       [] { Tables::Stage_Base().mapTable[1].StageBgm = "Hum"; }},
      {"NPC.csv.*: there is no template KEY_Dog$",
       [] { Tables::NPC().mapTable[1].Prefab = "Dog"; }},
      {"Config_Setting.csv.*: there is no product quillbox_aos_moon$",
       [] { Tables::Config_Setting().RemoveAdPurchaseKey = "moon"; }},
  });
}

TEST(ContentCheckTest, AStageMustBeASoundChainThatAgreesWithItsPlan) {
  // Several cases go one step past a limit. One more FacilityPoint turns a sum of 100 into 101,
  // and PlayerMoney cut to 3 entries has indexes 0 to 2, so stage 3 finds none.
  ExpectComplaints({
      {"the Level of this row must be 5", [] { Slot(5).Level = 6; }},
      {"MatchNum 99 meets 0 facilities", [] { Slot(5).MatchNum = 99; }},
      {"^content/stages/Stage01.xml:2: slot 98 has 0 rows",
       OnStage(R"(<Use template="Facilities/Table1" floor="0 0" slot="98" shop="1"/>)")},
      {"must be the main gate", [] { std::swap(Slot(1).MatchNum, Slot(2).MatchNum); }},
      {"a free slot works only with UnlockLevel 0", [] { Slot(7).UnlockCost = 0; }},
      {"a straight line", [] { Slot(7).UnlockLevel = Slot(6).UnlockLevel; }},
      {"adds up to 101", [] { ++Slot(7).FacilityPoint; }},
      {"stage 1 has 19 slots, and a shop needs at least 20",
       [] {
         // A copy, because the loop changes the rows in the table. Those after the first 19 move
         // to stage 99, which leaves stage 1 one short of the 20 it needs.
         const std::vector<Table_Stage_Data> rows = Tables::Stage().GetStageData(1);
         for (const Table_Stage_Data& row : rows | std::views::drop(19)) {
           Tables::Stage().mapTable[row.Index].StageIndex = 99;
         }
       }},
      {"no entry for stage 3", [] { Tables::Config_Setting().PlayerMoney.resize(3); }},
      {"start money of stage 1 must buy",
       [] { SlotOfGroup(E_Facility::Table).UnlockCost += 99999; }},
      {"a plate must hold", [] { Tables::NPC().mapTable[1].MaxStack = 500; }},
      {"ValueId1 is 2 or more", [] { SlotOfGroup(E_Facility::Product).ValueId1 = 1; }},
      {"look for this facility in group Counter",
       [] { Tables::Facility().mapTable[10006].FacilityType = E_Facility::Product; }},
      {"has no decoration 42", [] { Step(E_Facility_Upgrade::ProductStackUp).RewardDecoId = 42; }},
  });
}

TEST(ContentCheckTest, TheEconomyMustSuitTheRules) {
  const auto hiring = [](const Table_Buff_Data& buff) {
    return buff.BuffGroup == E_BuffGroup::NpcHireStaff;
  };
  // Of the two ProductTimeDown cases, 0.5 is not a whole second and 1000 takes away more than
  // there is. A shop row's Index is also looked up as a text, hence the complaint about 424242.
  ExpectComplaints({
      {"total effect", [] { Step(E_Facility_Upgrade::ProductStackUp).Value1 = 1000; }},
      {"whole seconds", [] { Step(E_Facility_Upgrade::ProductTimeDown).Value1 = 0.5f; }},
      {"leaves nothing", [] { Step(E_Facility_Upgrade::ProductTimeDown).Value1 = 1000; }},
      {"tab of stage 1 needs 3", [] { Tables::Upgrade().mapTable.clear(); }},
      {"hiring must come third",
       [&] { FirstRow(Tables::Buff(), hiring).BuffGroup = E_BuffGroup::NpcSpeed; }},
      {"the row with key 1", [] { Tables::OfflineReward().mapTable.clear(); }},
      {"comes as [0-9]+ bills", [] { Tables::Stage_Base().mapTable[1].PizzaPrice = 100'000; }},
      {"Index must be 2 or more", [] { Tables::Shop().Add({.Index = 1}); }},
      {"there is no text 424242", [] { Tables::Shop().Add({.Index = 424242}); }},
  });
}

TEST(ContentCheckTest, AShopMustSoundAndLookItsOwn) {
  // One change, two complaints: a sound effect played as the tune is too short and has no loop.
  const auto playsAnEffect = [] {
    Insert("Scriptable/SoundManager", R"(<BGMData soundKey="Ding" audioData="Audio/SFX_VIP"/>)");
    Tables::Stage_Base().mapTable[1].StageBgm = "Ding";
  };
  // Colours are compared across columns: stage 2 gets stage 1's Color1 as its Color2. Giving
  // customer 2 the prefab of customer 1 leaves 7 breeds of 8.
  ExpectComplaints({
      {"Stage_Base.csv:[0-9]+: the tune of stage 1 lasts [0-9.]+ s, and a shop's tune at least 30",
       playsAnEffect},
      {"the tune of stage 1 needs a loop", playsAnEffect},
      {"Stage_Base.csv:[0-9]+: stage 2 wears E8604C, which stage 1 has already",
       [] { Tables::Stage_Base().mapTable[2].Color2 = Tables::Stage_Base().mapTable[1].Color1; }},
      {"NPC.csv:[0-9]+: customers come in 7 breeds, and a shop needs 8",
       [] { Tables::NPC().mapTable[2].Prefab = Tables::NPC().mapTable[1].Prefab; }},
  });
}

TEST(ContentCheckTest, ATextMustBeWholeInEveryLanguage) {
  // "{0 j" lacks its closing brace, so the placeholders no longer match. U+13000 is an Egyptian
  // hieroglyph, which the fonts have no glyph for.
  ExpectComplaints({
      {"text 424242 is empty in th",
       [] { Tables::String().Add({.Index = 424242, .String_En = "a"}); }},
      {"String/core.csv:[0-9]+: text 1050 in Fr has other placeholders",
       [] { SomeText().String_Fr = "{0 j"; }},
      {"in DE has other colour tags", [] { SomeText().String_DE = "<color=red>T"; }},
      {"there is no glyph U\\+13000", [] { SomeText().String_Ja = "\U00013000"; }},
  });
}

TEST(ContentCheckTest, TheCodeMustNameWhatExists) {
  const ScratchFolder project;
  // The link puts the shipped content beside a source folder that holds just the file below.
  std::filesystem::create_directory_symlink(QUILLBOX_PROJECT "/content", project / "content");
  WriteFile(project / "src/FacilityTill.cpp", R"(constexpr int kHelloText = 424242;
      Atlases::Find("Effects/Nothing"); Instantiate("Templates/Nothing", parent);
      Take("KEY_Nothing", ColorManager::MAUVE);
      counterAni->SetBool("Empty", true);
class FacilityCounter : public FacilityTill {)");

  const std::vector<std::string> mistakes = Inspect([] {}, project.Path());
  for (const char* complaint : {
           "^src/FacilityTill.cpp:1: there is no text 424242",
           ":2: there is no sprite Effects/Nothing",
           ":2: there is no template Templates/Nothing",
           ":3: there is no template KEY_Nothing",
           ":3: there is no colour MAUVE",
           ":4: there is no animation boolean Empty in content/animations/Facilities/Till.xml",
       }) {
    EXPECT_THAT(mistakes, Contains(ContainsRegex(complaint)));
  }
}

TEST(ContentCheckTest, EverySpotAndPlaceMustBeClearAtEveryPurchase) {
  TestGame game;
  // All of this lies on a floor of its own, far from the shop, with a corridor that leads there,
  // but for a pad where the player's cat begins.
  Insert("Stages/Stage01",
         R"(<Node floor="100 0"><NavMeshFloor rects="-70 -2.5 10 -0.5, 20 0 24 4"/>
      <Use template="Facilities/BuffPad" floor="0 -1.5"/>
      <Use template="Facilities/BuffPad" floor="0.5 -1.5"/>
      <Use template="Facilities/BuffPad" floor="9 -1.5"><NavMeshModifier size="1 1"/></Use>
      <Use template="Facilities/Parts/Place" floor="22 2" facing="None"/>
      <Use template="Facilities/BuffPad" floor="-89.7 12.7"/></Node>)");
  // Positions add to the node's floor of 100 0, so -89.7 becomes 10.3, on the player's cat. The
  // Place at 122 stands on a rectangle from 120 to 124, cut off from the corridor, which ends at
  // 110.
  Inspection inspection(QUILLBOX_PROJECT);
  WalkFloors(inspection, *game);
  for (const char* complaint : {
           "^content/stages/Stage01.xml:3: Spot at floor 100.0 -1.5 lies beyond a barrier",
           ":4: Spot at floor 100.5 -1.5 overlaps Spot at floor 100.0 -1.5",
           ":5: Spot at floor 109.0 -1.5 lies under something",
           ":6: Place at floor 122.0 2.0 cannot be reached with 2 slots of stage 1 bought",
           "Inside at floor 10.3 12.7 stands on Spot at floor 10.3 12.7",
       }) {
    EXPECT_THAT(inspection.Mistakes(), Contains(ContainsRegex(complaint)));
  }
}

}  // namespace
}  // namespace qb
