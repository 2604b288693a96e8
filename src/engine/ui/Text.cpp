/*
 * Keeps two results of typesetting, the layout for drawing and the measured size for fitting, and
 * works each out on demand. A new text or style drops both. A new box or width is noticed when the
 * result is next asked for.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/text/Typesetter.h"

namespace qb {
namespace {

// How far a text shrinks when content doesn't say.
constexpr float kSmallestTextShare = 0.6f;

}  // namespace

QB_COMPONENT(Text);

void Text::ReadFields(Fields& fields) {
  Graphic::ReadFields(fields);
  fields.Read("text", _text);
  fields.Read("size", _style.size);
  // Has to stand between the two reads: a size of 40 makes 24 the default, which minSize may then
  // replace.
  _style.minSize = _style.size * kSmallestTextShare;
  fields.Read("minSize", _style.minSize);
  fields.Read("outline", _style.outline);
  fields.Read("outlineColor", outlineColor);
  fields.Read("lineSpacing", _style.lineSpacing);
  fields.Read("align", _style.align);
  fields.Read("verticalAlign", _style.verticalAlign);
  fields.Read("wrap", _style.wrap);
  fields.Read("evenLines", _style.evenLines);
  fields.Read("richText", _style.richText);
}

void Text::Draw(DrawList& list, float opacity) {
  // The colours are handed over at drawing, so changing them leaves the layout valid.
  if (!_text.empty()) list.AddText(Layout(), GetNode().World(), FadedColor(opacity), outlineColor);
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
  if (std::exchange(_style, style) != style) Invalidate();
}

void Text::Invalidate() {
  _layout.reset();
  _preferredSize.reset();
}

const TextLayout& Text::Layout() const {
  const Rect box = GetNode().LocalRect();
  // Nobody reports a resized node to the text, so the box is compared here.
  if (!_layout || box != _layoutBox) {
    _layout = Typesetter::Instance()->LayOut(_text, _style, box);
    _layoutBox = box;
  }
  return *_layout;
}

Vec2 Text::PreferredSize(float width) const {
  if (!_preferredSize || width != _preferredForWidth) {
    // Rounded up, so that a node given this size isn't a fraction too small for its text.
    _preferredSize = glm::ceil(Typesetter::Instance()->Measure(_text, _style, width));
    _preferredForWidth = width;
  }
  return *_preferredSize;
}

}  // namespace qb
