#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/base/Errors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace qb {
namespace {

struct TestShelf : Component {
  QB_MEMBER_ENUM(Wood, Oak, Pine = 5);

  void ReadFields(Fields& fields) override {
    fields.Read("wood", wood);
    fields.Read("width", width);
    fields.Read("jars", jars);
    fields.Read("twin", twin);
  }

  Wood wood = Wood::Oak;
  int width = 0;
  std::vector<Ref<Node>> jars;
  Ref<TestShelf> twin;
};

QB_COMPONENT(TestShelf);

Node& MakeRoom(const std::string& xml) {
  AssetLoader::Instance()->Provide("Templates/Shelf.xml", R"(<Node name="Shelf">
      <Param name="count" default="1"/>
      <TestShelf width="2" jars="Jars/*"/>
      <Node name="Jars"><Repeat count="${count}" position="1 0"><Node/></Repeat></Node>
    </Node>)");
  AssetLoader::Instance()->Provide("Templates/Room.xml", xml);
  return *Instantiate("Templates/Room", Scene::Instance()->Root());
}

TEST(Template, UsesTakeArgumentsAndChanges) {
  AssetLoader assets("none");
  Scene scene;
  const Node& room = MakeRoom(R"(<Node>
      <Use template="Shelf" name="Small"/>
      <Use template="Shelf" name="Big" count="3" position="10 0">
        <TestShelf wood="Pine" twin="Small"/>
        <Edit node="Jars" position="0 5"/>
      </Use>
    </Node>)");

  const TestShelf& big = *room.FindChild("Big")->GetComponent<TestShelf>();
  EXPECT_EQ(big.wood, TestShelf::Wood::Pine);
  EXPECT_EQ(big.width, 2);
  EXPECT_EQ(big.twin->jars.size(), 1u);
  ASSERT_EQ(big.jars.size(), 3u);
  EXPECT_EQ(big.jars[2]->Position(), Vec3(12, 5, 0));
}

TEST(Template, AMistakeIsReportedWithFileLineAndCause) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Node>\n</Nod>", "mismatch"},
      {"<Node>\n<Wardrobe/></Node>", "there is no component Wardrobe"},
      {"<Node\ncolour='red'/>", "a node has no attribute colour"},
      {"<Node><TestShelf\ndepth='1'/></Node>", "TestShelf has no field depth"},
      {"<Node><TestShelf\nwidth='1.5'/></Node>", "is not a whole number"},
      {"<Node><TestShelf\nwood='Elm'/></Node>", "is not one of Oak, Pine"},
      {"<Node><TestShelf\njars='Lids'/></Node>", "names no node"},
      {"<Node><Node name='A'/>\n<TestShelf twin='A'/></Node>", "without the component"},
      {"<Node>\n<Use template='Cupboard'/></Node>", "there is no template Cupboard"},
      {"<Node>\n<Use template='Room'/></Node>", "Room uses itself"},
      {"<Use template='Shelf'>\n<Edit node='Door'/></Use>", "has no node Door"},
      {"<Node\nname='${who}'/>", "no Param who"},
  };
  for (const auto& [xml, cause] : cases) {
    AssetLoader assets("none");
    Scene scene;
    EXPECT_THAT([&] { MakeRoom(xml); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                            testing::StartsWith("content/templates/Room.xml:2: "),
                                            testing::HasSubstr(cause))));
  }
}

}  // namespace
}  // namespace qb
