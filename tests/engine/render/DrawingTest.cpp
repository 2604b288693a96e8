#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Atlases.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestEngine.h"

namespace qb {
namespace {

using testing::ElementsAre;

// Keeps the box around each quad of the last picture.
struct RecordingRenderer : Renderer {
  struct BlankTexture : Texture {
    void Write(int, int, const Bitmap&) override {}
  };

  Bitmap LoadBitmap(const std::string&) override {
    ++pagesDecoded;
    return {100, 100};
  }
  std::unique_ptr<Texture> CreateTexture(const Bitmap&) override {
    return std::make_unique<BlankTexture>();
  }
  Vec2 BeginFrame(Color, float) override {
    quads.clear();
    batches = 0;
    return kScreenSize;
  }
  Vec2 RestoreResolution() override { return kScreenSize; }
  void SetClip(const std::optional<Rect>&) override {}
  void DrawQuads(Texture*, Blend, std::span<const Vertex> vertices) override {
    ++batches;
    for (size_t i = 0; i < vertices.size(); i += 4) {
      const Vec2 a = vertices[i].position, b = vertices[i + 2].position;
      quads.push_back({glm::round(glm::min(a, b)), glm::round(glm::max(a, b))});
    }
  }
  Bitmap ReadPixels() override { return {}; }
  void Present() override {}

  int pagesDecoded = 0;
  int batches = 0;
  std::vector<Rect> quads;
};

// The camera shows a unit as 100 pixels, with the origin at (375, 667).
struct DrawingTest : testing::Test, TestEngine {
  DrawingTest() {
    AssetLoader::Instance()->Provide("Atlas/Test.xml", R"(
      <Atlas scale="2"><Page file="Test_0.pixels" width="100" height="100">
        <Sprite name="Box" x="0" y="0" w="80" h="40" pivotX="20" pivotY="40" slice="20 8 20 8"/>
      </Page></Atlas>)");
    Make("<Node><Camera/></Node>");
  }

  const std::vector<Rect>& Draw() {
    engine.Draw(renderer);
    return renderer.quads;
  }

  RecordingRenderer renderer;
};

TEST_F(DrawingTest, SortsByLayerOrderDepthAndTreeAndKeepsGroupsTogether) {
  const Node& top = Make(R"(<Node>
    <Node name="i"><SpriteRenderer layer="Effect" order="-9"/></Node>
    <Node name="h"><SpriteRenderer order="1"/></Node>
    <Node name="f"><SpriteRenderer/></Node>
    <Node name="g"><SpriteRenderer/></Node>
    <Node name="d" position="0 0 2"><SortingGroup/><SpriteRenderer/>
      <Node name="e"><SpriteRenderer layer="UI"/></Node>
      <Node><SortingGroup order="-1"/><Node name="c"><SpriteRenderer order="50"/></Node></Node>
    </Node>
    <Node name="b" position="0 0 3"><SpriteRenderer/></Node>
    <Node><SortingGroup enabled="false"/><Node name="a"><SpriteRenderer layer="Floor"/></Node></Node>
    <Node active="false"><Node name="x"><SpriteRenderer/></Node></Node>
    <Node name="y"><SpriteRenderer enabled="false"/></Node>
  </Node>)");
  std::string order;
  for (const Drawable* drawable : InDrawOrder(top)) order += drawable->GetNode().name;
  EXPECT_EQ(order, "abcdefghi");
}

TEST_F(DrawingTest, PlacesASpriteByItsPivotAndMirrorsAboutIt) {
  Make(R"(<Node position="1 1"><SpriteRenderer sprite="Test/Box"/>
            <SpriteRenderer sprite="Test/Box" flipX="true"/></Node>)");
  EXPECT_THAT(Draw(), ElementsAre(Rect{{465, 547}, {505, 567}}, Rect{{445, 547}, {485, 567}}));
  EXPECT_EQ(renderer.batches, 1);

  Camera::Main()->GetNode().SetPosition(Vec2(1, 1));
  Camera::Main()->orthographicSize *= 2;
  EXPECT_EQ(Draw().front(), (Rect{{370, 657}, {390, 667}}));
  EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorld({425, 767}), Vec2(2, 3)), 1e-4f);
}

TEST_F(DrawingTest, SlicesKeepTheirBorderUntilItNoLongerFits) {
  Make(R"(<Node><SpriteRenderer sprite="Test/Box" mode="Sliced" size="2 0.04" pivot="0"/></Node>)");
  ASSERT_EQ(Draw().size(), 6u);
  EXPECT_EQ(renderer.quads[0], (Rect{{375, 665}, {385, 667}}));
  EXPECT_EQ(renderer.quads[4], (Rect{{385, 663}, {565, 665}}));
}

TEST_F(DrawingTest, WhatIsOutOfSightIsNotDrawn) {
  Make(R"(<Node position="4 0"><SpriteRenderer sprite="Test/Box"/></Node>)");
  EXPECT_TRUE(Draw().empty());

  Make(R"(<Node><SpriteRenderer sprite="Test/Box" mode="Tiled" size="10000" tileSize="1"
                                pivot="0.5"/></Node>)");
  EXPECT_EQ(Draw().size(), 8u * 14);
}

TEST_F(DrawingTest, APageIsDecodedOnceAndBeforeItIsShown) {
  Draw();
  EXPECT_EQ(renderer.pagesDecoded, 0);
  Node& hidden = Make(R"(<Node><SpriteRenderer sprite="Test/Box"/></Node>)");
  hidden.SetActive(false);
  Draw();
  EXPECT_EQ(renderer.pagesDecoded, 1);
  hidden.SetActive(true);
  EXPECT_EQ(Draw().size(), 1u);
  EXPECT_EQ(renderer.pagesDecoded, 1);
}

TEST_F(DrawingTest, AnAbsentSpriteIsRecordedAndShowsNothing) {
  Make(R"(<Node><SpriteRenderer sprite="Test/Hat"/><SpriteRenderer sprite=""/></Node>)");
  EXPECT_EQ(Atlases::Find("Nowhere/Box"), nullptr);
  EXPECT_TRUE(Draw().empty());
  EXPECT_THAT(Log::Instance()->MissingSoFar(),
              ElementsAre("sprite Nowhere/Box", "sprite Test/Hat"));
}

TEST_F(DrawingTest, ParticlesFlyAndTheSystemEndsWithItsLastOne) {
  auto* system = Make(R"(<Node><ParticleSystem/><Node>
    <ParticleSystem sprites="Test/Box" count="2" duration="1.2" lifetime="1" direction="90"
                    speed="3" gravity="4" size="0.4"/></Node></Node>)")
                     .GetComponent<ParticleSystem>();
  Step(30);
  EXPECT_THAT(Draw(), ElementsAre(Rect{{365, 547}, {405, 567}}));
  Step(15);
  EXPECT_EQ(Draw().size(), 2u);
  Step(49);
  EXPECT_TRUE(system->IsPlaying());
  Step(3);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(Draw().empty());

  system->Play();
  EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(DrawingTest, ParticlesInTheCanvasAreSizedInPointsAndRideOnIt) {
  Make(R"(<Node><Canvas/><Node position="100 0">
    <ParticleSystem sprites="Test/Box" count="1" duration="10" lifetime="10" size="40"/>
  </Node></Node>)");
  Step(2);
  const std::vector<Rect> before = Draw();
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].Size().x, 40);
  Camera::Main()->GetNode().SetPosition(Vec2(1, 1));
  Step();
  EXPECT_EQ(Draw(), before);
}

TEST_F(DrawingTest, ALoopOfParticlesKeepsItsNumberUp) {
  Make(R"(<Node><ParticleSystem sprites="Test/Box" count="4" duration="1" loop="true" lifetime="2"/>
          </Node>)");
  Step(60 * 100 + 7);
  EXPECT_EQ(Draw().size(), 8u);
}

TEST(ParticleChanceTest, LeavesTheGamesChanceAlone) {
  const auto nextNumber = [](bool hasParticles) {
    RecordingRenderer renderer;
    TestEngine game;
    if (hasParticles)
      game.Make(R"(<Node><Camera/><Use template="Effects/Parts/Confetti"/></Node>)");
    game.Step(10);
    game.engine.Draw(renderer);
    EXPECT_EQ(renderer.quads.empty(), !hasParticles);
    return Random::Range(0, 1000000);
  };
  EXPECT_EQ(nextNumber(true), nextNumber(false));
}

}  // namespace
}  // namespace qb
