#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Singleton.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"

namespace qb {

// Sets UTF-8 texts in lines. It needs no renderer, and remembers the texts that it has shaped.
class Typesetter : public Singleton<Typesetter> {
 public:
  explicit Typesetter(Fonts& fonts) : _fonts(fonts) {}

  TextLayout LayOut(std::string_view text, const TextStyle& style, const Rect& box);
  // The room that the text takes at its full size, wrapped to a width if the style wraps.
  Vec2 Measure(std::string_view text, const TextStyle& style,
               float width = std::numeric_limits<float>::infinity());

  // The text as the player reads it, without its colour tags.
  static std::string StripTags(std::string_view text);

 private:
  const ShapedText& Shaped(std::string_view text, bool richText);

  Fonts& _fonts;
  std::map<std::pair<std::string, bool>, ShapedText> _shaped;
};

}  // namespace qb
