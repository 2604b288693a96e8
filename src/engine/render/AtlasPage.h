#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace qb {

// One picture file of an atlas. Only a game that is drawn decodes its pixels.
class AtlasPage {
 public:
  AtlasPage(std::string path, Vec2 size) : _path(std::move(path)), _size(size) {}

  const std::string& Path() const { return _path; }
  Vec2 Size() const { return _size; }
  void Add(Sprite& sprite);

  // The texture to show the page with at a given magnification: one of half the size where the
  // full one would shimmer.
  Texture& TextureFor(Renderer& renderer, float pixelsPerTexel);
  // Makes the textures, unless that is done.
  void Decode(Renderer& renderer);

 private:
  std::string _path;
  Vec2 _size;
  std::vector<Sprite*> _sprites;
  std::unique_ptr<Texture> _full;
  std::unique_ptr<Texture> _half;
};

}  // namespace qb
