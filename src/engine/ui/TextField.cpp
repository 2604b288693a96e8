/*
 * Edits a string with what the input system reports as typed while the field has the focus, and
 * mirrors it in a label. Update types first and then looks for touches elsewhere. Every change of
 * focus passes through SetFocus, which also tells the input system whether text is wanted.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace qb {
namespace {

constexpr int kCaretBlinkFrames = 30;
constexpr float kCaretWidth = 3;

}  // namespace

QB_COMPONENT(TextField);

void TextField::ReadFields(Fields& fields) {
  Control::ReadFields(fields);
  fields.Require("label", _label);
  fields.Read("placeholder", _placeholder);
  fields.Read("maxLength", _maxLength);
}

void TextField::Awake() {
  TextStyle style = _label->Style();
  // Typed text stays on one line, and markup in it shows as plain characters.
  style.wrap = false;
  style.richText = false;
  _label->SetStyle(style);
  ShowText();
}

void TextField::Update() {
  if (_hasFocus) Type(Input::Instance()->TypedText());
  // Checked again because enter may just have ended the focus.
  if (_hasFocus && IsTouchedElsewhere()) SetFocus(false);
}

void TextField::OnDisable() {
  Control::OnDisable();
  // Otherwise the input system would go on wanting text for a field that no longer reads it.
  SetFocus(false);
}

void TextField::Draw(DrawList& list, float opacity) {
  // Shown in frames 0 to 29, hidden in 30 to 59, and so on.
  if (!_hasFocus || Scene::Instance()->FrameCount() / kCaretBlinkFrames % 2 != 0) return;

  const TextLayout& layout = _label->Layout();
  const Vec2 middle{layout.bounds.max.x + kCaretWidth, _label->GetNode().LocalRect().Center().y};
  const Vec2 half = 0.5f * Vec2(kCaretWidth, layout.size);
  list.AddRect(_label->GetNode().World(), {middle - half, middle + half},
               _label->color.WithAlpha(opacity));
}

void TextField::OnPointerClick(const PointerEvent&) { SetFocus(interactable); }

void TextField::SetText(const std::string& text) {
  if (text == _text) return;
  _text = text;
  ShowText();
  onValueChanged.Raise(text);
}

void TextField::SetFocus(bool hasFocus) {
  // Without this return, disabling an idle field would switch off text input for another that has
  // the focus.
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  Input::Instance()->wantsText = hasFocus;
  ShowText();
}

bool TextField::IsTouchedElsewhere() const {
  return std::ranges::any_of(Input::Instance()->Touches(), [this](const Touch& touch) {
    // Only a new touch counts, not a finger that already rests elsewhere.
    return touch.phase == TouchPhase::Down && !Blocks(ScreenToLocal(GetNode(), touch.position));
  });
}

void TextField::Type(std::string_view typed) {
  if (typed.empty()) return;

  std::u32string characters;
  // Split into whole characters, so that backspace and the length limit don't count the bytes of
  // UTF-8.
  for (std::string_view rest = _text; !rest.empty();) characters += TakeCharacter(rest);
  while (_hasFocus && !typed.empty()) {
    const char32_t character = TakeCharacter(typed);
    if (character == '\n') {
      // This also ends the loop, dropping whatever was typed after enter.
      SetFocus(false);
    } else if (character == Input::kBackspace) {
      if (!characters.empty()) characters.pop_back();
    } else if (character >= ' ' && std::ssize(characters) < _maxLength) {
      characters += character;
    }
  }
  // Set once for the whole batch: listeners hear of one change, or of none when a letter and a
  // backspace cancel out.
  SetText(ToUtf8(characters));
}

void TextField::ShowText() {
  _label->SetText(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_hasFocus);
}

}  // namespace qb
