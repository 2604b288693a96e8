#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace qb {

class Button;
class Text;

// Shows one of several options, and unfolds a list of them all when it is clicked.
class Dropdown : public Control {
 public:
  void ReadFields(Fields& fields) override;
  void OnEnable() override;
  void OnPointerClick(const PointerEvent& event) override;

  void SetOptions(std::vector<std::string> options);
  // The chosen option; empty when there are none.
  std::string Caption() const;
  int Value() const { return _value; }
  // Clamps to the options. A real change raises onValueChanged.
  void SetValue(int value);

  Event<int> onValueChanged;

 private:
  int Clamped(int value) const;
  void FillList();

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Text> _caption;
  Ref<Node> _list;
  // The first comes from content, and is the pattern of the others.
  std::vector<Ref<Button>> _items;
};

}  // namespace qb
