/*
 * Keeps a row of reusable buttons, one per offered language, and shows all but the current one.
 * Init stores the callback and the list, and UpdateElements creates missing buttons and redraws
 * the rest. Each button knows only its place, which is the same in _elementList and
 * _elementIndexList.
 */
#include "ui/widgets/DropdownElement.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

std::string NameOfLanguage(int language) {
  return GameUtil::GetDes(GameUtil::GetLanguageIndex(static_cast<Language>(language)));
}

}  // namespace

QB_COMPONENT(DropdownElement);

void DropdownElement::ReadFields(Fields& fields) {
  fields.Require("currentButton", currentButton);
  fields.Require("sortListObject", sortListObject);
  fields.Require("elementBaseObject", elementBaseObject);
  fields.Require("elementParent", elementParent);
}

void DropdownElement::Init(std::function<void(int)> listButtonCallBack, std::vector<int> elements,
                           int initElement) {
  _onChoose = std::move(listButtonCallBack);
  _elementIndexList = std::move(elements);
  // With nothing to offer, the pattern entry is hidden and the main button gets no listener from
  // here.
  if (_elementIndexList.empty()) return elementBaseObject->GetNode().SetActive(false);

  sortListObject->SetActive(false);
  currentButton->SetListener(
      this, [this] { sortListObject->SetActive(!sortListObject->IsActiveSelf()); });
  UpdateElements(initElement);
}

void DropdownElement::UpdateElements(int currentElement) {
  while (_elementList.size() < _elementIndexList.size()) AddEntry();

  // Buttons are never removed, so a shorter list leaves some over. With five buttons and three
  // languages, places 3 and 4 are hidden, and the size check comes first to keep them from reading
  // past the list.
  for (size_t i = 0; i < _elementList.size(); ++i) {
    CommonButton& entry = *_elementList[i];
    const bool isOffered = i < _elementIndexList.size() && _elementIndexList[i] != currentElement;
    entry.GetNode().SetActive(isOffered);
    if (!isOffered) continue;
    entry.buttonText->SetText(NameOfLanguage(_elementIndexList[i]));
    // This changes only the colour, and the entry still takes clicks.
    entry.SetDisableColor();
  }
  currentButton->buttonText->SetText(NameOfLanguage(currentElement));
}

void DropdownElement::AddEntry() {
  const size_t place = _elementList.size();
  // The pattern itself becomes entry 0, so no unused template is left in the list.
  CommonButton* entry =
      place == 0 ? elementBaseObject.Get()
                 : Clone(elementBaseObject->GetNode(), *elementParent).GetComponent<CommonButton>();
  _elementList.emplace_back(entry);
  entry->SetListener(this, [this, place] {
    // The language is looked up at the click, so a reused button answers for the list as it is
    // now. The caption stays unchanged until UpdateElements is called with the new language.
    if (_onChoose) _onChoose(_elementIndexList[place]);
    sortListObject->SetActive(false);
  });
}

}  // namespace qb
