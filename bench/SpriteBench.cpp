/*
 * Compares the engine's way of drawing many sprites with a plain SDL call for the same quads. Both
 * sides take places and tints from the same two functions, so equal frame numbers ask for equal
 * work and the times can be divided. One side moves nodes and lets the engine step and draw them;
 * the other fills a vertex array by itself. Both draw through the same SDL renderer, and each
 * frame is timed until a pixel has been read back.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/Benchmarks.h"
#include "bench/MeasuringRenderer.h"
#include "bench/Samples.h"
#include "engine/base/Errors.h"
#include "engine/base/PixelFile.h"
#include "engine/render/AtlasPage.h"
#include "engine/render/Atlases.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Options.h"
#include "tests/support/TestEngine.h"

namespace qb {
namespace {

constexpr int kSpriteCount = 2000;
constexpr std::string_view kBenchSprite = "Products/30000_1";

// In screen points from the middle. Every sprite circles a place of its own, and stays in sight.
Vec2 PlaceOf(int sprite, int frame) {
  // Neighbours are 0.05 radians apart, and a full circle takes about 126 frames.
  const float angle = static_cast<float>(sprite + frame) * 0.05f;
  // The remainders scatter the homes over x from -300 to 299 and y from -600 to 549. Sprite 20
  // gets 740 % 600 - 300 = -160 and 2020 % 1150 - 600 = 270.
  const Vec2 home(sprite * 37 % 600 - 300, sprite * 101 % 1150 - 600);
  return home + 20.0f * Vec2(std::cos(angle), std::sin(angle));
}

Pixel TintOf(int sprite) {
  const auto channel = [&](int step) {
    // Stays within 128 to 255, so the cast loses nothing: sprite 50 with step 3 gives 128 + 150 %
    // 128 = 150.
    return static_cast<std::uint8_t>(128 + sprite * step % 128);
  };
  return {channel(3), channel(5), channel(7), 255};
}

// The sprites as nodes: moved, stepped, sorted, culled and batched by the engine.
class SceneSprites {
 public:
  explicit SceneSprites(Renderer& renderer) : _renderer(renderer) {
    _game.Make("<Node><Camera/></Node>");
    for (int i = 0; i < kSpriteCount; ++i) {
      Node& node = *_nodes.emplace_back(&TestEngine::Root().AddChild("Sprite"));
      auto& graphic = node.AddComponent<SpriteRenderer>();
      graphic.sprite = Atlases::Find(kBenchSprite);
      const Pixel tint = TintOf(i);
      graphic.color = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f};
    }
  }

  void Draw(int frame) {
    for (int i = 0; i < kSpriteCount; ++i) {
      // PlaceOf answers in screen points, but nodes are placed in units.
      _nodes[i]->SetLocalPosition(PlaceOf(i, frame) / kPixelsPerUnit);
    }
    _game.Step();
    _game.engine.Draw(_renderer);
  }

 private:
  Renderer& _renderer;
  TestEngine _game{nullptr, 1, Options::DefaultAssetsDir()};
  std::vector<Node*> _nodes;
};

// The same quads from the same page, handed to SDL in one call.
class BareSprites {
 public:
  BareSprites(SDL_Renderer* sdl, const Sprite& sprite) : _sdl(sdl), _sprite(sprite) {
    const Bitmap page = LoadPixelFile(sprite.page->Path());
    _texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width,
                                 page.height);
    SDL_UpdateTexture(_texture, nullptr, page.pixels.data(), page.Pitch());
    // Adds the source colour unscaled and dims the target by one minus alpha, which is the blend
    // for premultiplied pixels.
    SDL_SetTextureBlendMode(
        _texture,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                   SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                   SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    for (int first = 0; first < 4 * kSpriteCount; first += 4) {
      // Two triangles share the diagonal from corner 0 to corner 2; the second quad gets 4, 5, 6,
      // 4, 6, 7. The sprite count is fixed, so the indices are built once.
      for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
    }
  }

  void Draw(int frame) {
    // Clearing keeps the capacity, so later frames need no new allocation.
    _vertices.clear();
    for (int i = 0; i < kSpriteCount; ++i) {
      const Vec2 place = PlaceOf(i, frame);
      const Pixel tint = TintOf(i);
      for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = place + _sprite.bounds.min + share * _sprite.Size();
        // Here share.y grows upwards and texel rows grow downwards, hence the 1 - share.y.
        // Dividing by the page size gives the fractions that SDL expects.
        const Vec2 uv = (_sprite.texels.min + Vec2(share.x, 1 - share.y) * _sprite.texels.Size()) /
                        _sprite.page->Size();
        // Moves the origin from the middle to the top left corner and turns y over.
        _vertices.push_back({{kScreenSize.x / 2 + point.x, kScreenSize.y / 2 - point.y},
                             {tint.r, tint.g, tint.b, tint.a},
                             {uv.x, uv.y}});
      }
    }
    SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
    SDL_RenderClear(_sdl);
    SDL_RenderGeometry(_sdl, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
  }

 private:
  SDL_Renderer* _sdl;
  // Only a reference, so the sprite must outlive this object.
  const Sprite& _sprite;
  // The renderer frees it.
  SDL_Texture* _texture = nullptr;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

// Milliseconds until the picture is finished.
template <class Sprites>
double TimeFrame(Sprites& sprites, int frame, const MeasuringRenderer& renderer) {
  const Stopwatch watch;
  sprites.Draw(frame);
  renderer.Finish();
  return watch.Elapsed();
}

}  // namespace

// The two take turns, so that a busy machine slows both alike.
void MeasureSprites(benchmark::State& state, Length length) {
  MeasuringRenderer renderer;
  SceneSprites scene(renderer);
  const Sprite* sprite = Atlases::Find(kBenchSprite);
  if (!sprite) throw FatalError("the assets are not built");
  BareSprites bare(SDL_GetRenderer(renderer.Window()), *sprite);
  // These two results are dropped, which keeps the cost of a first draw out of the samples.
  TimeFrame(scene, 0, renderer);
  TimeFrame(bare, 0, renderer);

  Samples times;
  Samples againstSdl;
  for (int frame = Amount(length, 150, 1); frame > 0; --frame) {
    const double time = TimeFrame(scene, frame, renderer);
    times.Add(time);
    // The same frame number goes to both, and each ratio comes from two neighbouring measurements.
    againstSdl.Add(time / TimeFrame(bare, frame, renderer));
  }
  state.counters["sprites"] = times.Mean();
  state.counters["sprites_ratio"] = againstSdl.Median();
}

}  // namespace qb
