#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace qb {

class Text;

// One line that the player types. A click gives it the focus; enter, or a touch anywhere else,
// takes that away.
class TextField : public Control {
 public:
  TextField() { bounce = false; }

  void ReadFields(Fields& fields) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void Draw(DrawList& list, float opacity) override;
  void OnPointerClick(const PointerEvent& event) override;

  const std::string& GetText() const { return _text; }
  // A real change raises onValueChanged.
  void SetText(const std::string& text);
  bool HasFocus() const { return _hasFocus; }
  void SetFocus(bool hasFocus);

  Event<const std::string&> onValueChanged;

 private:
  bool IsTouchedElsewhere() const;
  void Type(std::string_view typed);
  void ShowText();

  std::string _text;
  int _maxLength = 24;
  bool _hasFocus = false;
  Ref<Text> _label;
  Ref<Node> _placeholder;
};

}  // namespace qb
