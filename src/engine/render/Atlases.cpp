/*
 * Reads an atlas's XML list into pages and named sprites on the first request for it, and answers
 * later requests from memory. Open does the reading, Find and Load go through it, and DecodePages
 * makes the textures of the atlases opened so far. Sprites and pages point at each other, so both
 * live in containers that keep their elements in place while they grow.
 */
#include "engine/render/Atlases.h"

#include <fmt/format.h>

#include <deque>

#include "engine/assets/AssetLoader.h"
#include "engine/base/Log.h"
#include "engine/render/AtlasPage.h"
#include "engine/scene/Fields.h"

namespace qb {
namespace {

Vec2 RequirePair(Fields& fields, std::string_view x, std::string_view y) {
  Vec2 pair{0};
  fields.Require(x, pair.x);
  fields.Require(y, pair.y);
  return pair;
}

// `scale` is page pixels to an art pixel.
void ReadSpriteShape(Fields& fields, float scale, Sprite& sprite) {
  const Vec2 corner = RequirePair(fields, "x", "y");
  const Vec2 size = RequirePair(fields, "w", "h");
  const Vec2 pivot = RequirePair(fields, "pivotX", "pivotY");
  sprite.texels = {corner, corner + size};
  // The page counts y downward and the pivot from the sprite's top left corner; bounds count y
  // upward from the pivot. At scale 2, a sprite of 100 by 50 with its pivot at (50, 40) spans
  // (-25, -5) to (25, 20).
  sprite.bounds = {Vec2(-pivot.x, pivot.y - size.y) / scale,
                   Vec2(size.x - pivot.x, pivot.y) / scale};

  if (std::vector<float> slice; fields.Read("slice", slice)) {
    if (slice.size() != 4) fields.Fail("needs four numbers for slice");
    sprite.border = {slice[0] / scale, slice[1] / scale, slice[2] / scale, slice[3] / scale};
  }
}

}  // namespace

struct Atlases::Atlas {
  void ReadFields(Fields& fields) {
    // Has to come before the pages, whose sprites are divided by it.
    fields.Require("scale", scale);
    fields.ForEach("Page", [this](Fields& page) { ReadPage(page); });
  }

  void ReadPage(Fields& fields) {
    std::string file;
    fields.Require("file", file);
    AtlasPage& page = pages.emplace_back(AssetLoader::Instance()->PathOf("Atlas/" + file),
                                         RequirePair(fields, "width", "height"));
    fields.ForEach("Sprite", [&](Fields& spriteFields) {
      std::string spriteName;
      spriteFields.Require("name", spriteName);
      Sprite& sprite = sprites[spriteName];
      sprite.address = name + "/" + spriteName;
      ReadSpriteShape(spriteFields, scale, sprite);
      page.Add(sprite);
    });
  }

  std::string name;
  float scale = 1;
  std::deque<AtlasPage> pages;
  std::map<std::string, Sprite, std::less<>> sprites;
};

// Defined here because the map's unique_ptr needs the whole Atlas to destroy it.
Atlases::Atlases() = default;
Atlases::~Atlases() = default;

const Sprite* Atlases::Find(std::string_view address) {
  const std::size_t slash = address.find('/');
  // Only the first slash divides: "a/b/c" is sprite "b/c" of atlas "a".
  return slash == address.npos ? Find({}, address)
                               : Find(address.substr(0, slash), address.substr(slash + 1));
}

const Sprite* Atlases::Find(std::string_view atlas, std::string_view name) {
  const auto& sprites = Instance()->Open(atlas).sprites;
  if (const auto found = sprites.find(name); found != sprites.end()) return &found->second;
  Log::Missing("sprite", fmt::format("{}/{}", atlas, name));
  return nullptr;
}

void Atlases::Load(std::string_view atlas) { Instance()->Open(atlas); }

void Atlases::DecodePages(Renderer& renderer) {
  for (const auto& [name, atlas] : _atlases) {
    for (AtlasPage& page : atlas->pages) page.Decode(renderer);
  }
}

const Atlases::Atlas& Atlases::Open(std::string_view name) {
  if (const auto found = _atlases.find(name); found != _atlases.end()) return *found->second;

  auto atlas = std::make_unique<Atlas>();
  // Set before reading, since sprite addresses are built from it.
  atlas->name = name;
  const std::string file = fmt::format("Atlas/{}.xml", name);
  if (const std::optional<std::string> xml = AssetLoader::Instance()->ReadBytes(file)) {
    Fields::ReadElement(Element::Parse(*xml, file),
                        [&](Fields& fields) { atlas->ReadFields(fields); });
  } else {
    Log::Warning(fmt::format("cannot read {}; its pictures are left out",
                             AssetLoader::Instance()->PathOf(file)));
  }
  // An atlas that could not be read is kept too, empty, so the file is tried and warned about
  // once.
  return *_atlases.emplace(name, std::move(atlas)).first->second;
}

void ParseField(const FieldText& field, const Sprite*& value) {
  // An empty text means no sprite and isn't noted as missing.
  value = field.text.empty() ? nullptr : Atlases::Find(field.text);
}

}  // namespace qb
