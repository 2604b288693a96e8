#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace qb {

// A label in its node's rectangle. It is typeset only when somebody looks at it, so changing it
// every frame costs next to nothing.
class Text : public Graphic {
 public:
  void ReadFields(Fields& fields) override;
  void Draw(DrawList& list, float opacity) override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);

  const TextLayout& Layout() const;
  // The room that it takes at its full size when it may be this wide.
  Vec2 PreferredSize(float width) const;

  Color outlineColor{0, 0, 0};

 private:
  void Invalidate();

  std::string _text;
  TextStyle _style;

  mutable std::optional<TextLayout> _layout;
  mutable Rect _layoutBox;
  mutable std::optional<Vec2> _preferredSize;
  mutable float _preferredForWidth = 0;
};

}  // namespace qb
