#pragma once

#include <string>

#include "engine/base/Math.h"

namespace qb {

class AtlasPage;
struct FieldText;

// The widths of the edges that keep their size when a nine-slice sprite is stretched.
struct SliceBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const SliceBorder&) const = default;
};

// One picture of an atlas. Sprites last as long as the game, so a plain `const Sprite*` may be
// kept; null stands for no picture.
struct Sprite {
  Vec2 Size() const { return bounds.Size(); }
  bool IsSliced() const { return border != SliceBorder{}; }

  // "<Atlas>/<Name>".
  std::string address;
  // In art pixels around the pivot, y up.
  Rect bounds;
  // In art pixels.
  SliceBorder border;

  AtlasPage* page = nullptr;
  // Where it lies on the page, in the page's pixels from the top left.
  Rect texels;
  // Nothing shows through it. Known once the page is decoded.
  bool isOpaque = false;
};

// Reads an address. An empty one, or one that no atlas has, gives null.
void ParseField(const FieldText& field, const Sprite*& value);

}  // namespace qb
