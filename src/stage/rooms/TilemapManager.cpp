/*
 * Builds a square grid of tiles and works out where each lies from the size of one sprite.
 * GenerateTiles has to come first, as it sets both the tile size and the list that the lookups
 * use.
 */
#include "stage/rooms/TilemapManager.h"

#include <fmt/core.h>

#include "engine/render/Atlases.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(TileObject);
QB_COMPONENT(TilemapTester);

void TileObject::ReadFields(Fields& fields) { fields.Read("isPassable", isPassable); }

bool Tile::IsPassable() const {
  if (tileType == TileType::Normal || tileType == TileType::Wall) return false;
  return !placedObject || placedObject->IsPassable();
}

void TilemapManager::SetTileValues() {
  const Sprite* tile = Atlases::Find("Effects/TileBase");
  // Without the sprite the size is zero, and every tile of the grid then lies at the origin.
  _tileSize = tile ? tile->Size() / kPixelsPerUnit : Vec2(0);
  _addition = _tileSize / 2.0f;
}

void TilemapManager::GenerateTiles() {
  SetTileValues();
  _tiles.clear();
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) _tiles.push_back({.tileIndex = {x, y}});
  }
}

Tile* TilemapManager::GetTile(int x, int y) {
  // Tiles are stored column by column, matching the loops in GenerateTiles: (2,3) is at 2 * 256 +
  // 3 = 515.
  return IsValidIndex(x, y) && !_tiles.empty() ? &_tiles[x * kSize + y] : nullptr;
}

Vec2 TilemapManager::GetTilePosition(int x, int y) const {
  if (!IsValidIndex(x, y)) return {-1, -1};
  // A step in x goes right and down, one in y right and up. For a 2 by 1 tile these are (1,-0.5)
  // and (1,0.5), so tile (2,1) lies at (3,-0.5).
  const Vec2 alongX(_tileSize.x - _addition.x, -_addition.y);
  const Vec2 alongY(_addition.x, _tileSize.y - _addition.y);
  return alongX * static_cast<float>(x) + alongY * static_cast<float>(y);
}

void TilemapTester::Start() {
  TilemapManager grid;
  grid.GenerateTiles();
  for (int x = 0; x < 30; ++x) {
    for (int y = 0; y < 15; ++y) {
      Node& tile = GetNode().AddChild(fmt::format("({},{})", x, y));
      tile.SetPosition(grid.GetTilePosition(x, y));
      tile.AddComponent<SpriteRenderer>().sprite = Atlases::Find("Effects/DebugTile");
    }
  }
}

}  // namespace qb
