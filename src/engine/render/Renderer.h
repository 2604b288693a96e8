#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/base/Bitmap.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace qb {

// A picture that quads can show. It must not outlive the renderer that made it.
class Texture {
 public:
  virtual ~Texture() = default;

  // Replaces the pixels whose top left is at (x, y).
  virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
};

struct Vertex {
  Vec2 position;
  // From (0, 0) at the texture's top left to (1, 1).
  Vec2 uv;
  Pixel tint;
};

// Replace is the cheaper one, and looks the same wherever all that is drawn is opaque.
enum class Blend { Over, Replace };

// What the engine needs of a graphics device. Positions are pixels from the picture's top left.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Throws FatalError when the file is not a picture.
  virtual Bitmap LoadBitmap(const std::string& path) = 0;
  virtual std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) = 0;

  // Starts a picture and answers its size in pixels. With a resolution below 1 the picture is that
  // much smaller until RestoreResolution.
  virtual Vec2 BeginFrame(Color background, float resolution) = 0;
  // Stretches what is drawn so far to the full size, and answers that size.
  virtual Vec2 RestoreResolution() = 0;

  virtual void SetClip(const std::optional<Rect>& clip) = 0;
  // Four vertices a quad, in order around it. Without a texture the quads are flat colour.
  virtual void DrawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) = 0;

  // The picture so far; to be called before Present.
  virtual Bitmap ReadPixels() = 0;
  virtual void Present() = 0;
};

}  // namespace qb
