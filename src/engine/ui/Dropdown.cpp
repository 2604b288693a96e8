/*
 * Shows the chosen option in a caption and offers them all in a list of buttons. A click on the
 * control refills the list before toggling it; a click on an item closes the list and goes through
 * SetValue. SetOptions also closes the list, and it may clamp the value without raising
 * onValueChanged.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qb {

QB_COMPONENT(Dropdown);

void Dropdown::ReadFields(Fields& fields) {
  Control::ReadFields(fields);
  fields.Read("options", _options);
  fields.Require("caption", _caption);
  fields.Require("list", _list);
  fields.Require("item", _items.emplace_back());
}

void Dropdown::OnEnable() {
  _list->SetActive(false);
  _caption->SetText(Caption());
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!interactable) return;
  FillList();
  _list->SetActive(!_list->IsActiveSelf());
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  _value = Clamped(_value);
  _list->SetActive(false);
  _caption->SetText(Caption());
}

std::string Dropdown::Caption() const { return _options.empty() ? "" : _options[_value]; }

void Dropdown::SetValue(int value) {
  value = Clamped(value);
  if (std::exchange(_value, value) == value) return;
  _caption->SetText(Caption());
  onValueChanged.Raise(value);
}

int Dropdown::Clamped(int value) const {
  // The outer max has the last word: without options the upper limit is -1, and the result is
  // still 0. With three options, 7 becomes 2.
  return glm::max(0, glm::min(value, static_cast<int>(_options.size()) - 1));
}

void Dropdown::FillList() {
  // Refers to the node and not to the entry in _items, which may move as the vector grows.
  const Node& pattern = _items.front()->GetNode();
  while (_items.size() < _options.size()) {
    _items.emplace_back(Clone(pattern, *pattern.Parent()).GetComponent<Button>());
  }
  for (size_t i = 0; i < _items.size(); ++i) {
    Node& item = _items[i]->GetNode();
    item.SetActive(i < _options.size());
    if (i >= _options.size()) continue;

    if (Text* label = item.GetComponentInChildren<Text>()) label->SetText(_options[i]);
    _items[i]->onClick.Set(this, [this, i] {
      _list->SetActive(false);
      SetValue(static_cast<int>(i));
    });
  }
}

}  // namespace qb
