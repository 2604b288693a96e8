#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

// Something that stands on a tile of the grid.
class TileObject : public Component {
 public:
  void ReadFields(Fields& fields) override;
  bool IsPassable() const { return isPassable; }

 private:
  bool isPassable = false;
};

enum class TileType { None, Normal, Wall, Obstacle };

struct Tile {
  bool IsPassable() const;

  glm::ivec2 tileIndex{0};
  TileType tileType = TileType::None;
  Ref<TileObject> placedObject;
};

// A square grid of isometric tiles, for trying out floors built tile by tile. No shop uses it.
class TilemapManager {
 public:
  static constexpr int kSize = 256;

  // Lays the grid out for the sprite "Effects/TileBase".
  void GenerateTiles();

  static bool IsValidIndex(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }
  // Null outside the grid.
  Tile* GetTile(int x, int y);
  // (-1, -1) outside the grid.
  Vec2 GetTilePosition(int x, int y) const;

 private:
  void SetTileValues();

  Vec2 _tileSize{0};
  // How far the top and left corners of the rhombus lie from the picture's corner.
  Vec2 _addition{0};
  std::vector<Tile> _tiles;
};

// Shows a corner of the grid.
class TilemapTester : public Component {
 public:
  void Start() override;
};

}  // namespace qb
