#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace qb {

class CommonButton;

// The menu's language list: a button with the current language, which unfolds the others.
class DropdownElement : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void OnDisable() override { sortListObject->SetActive(false); }

  // The elements are values of Language.
  void Init(std::function<void(int)> listButtonCallBack, std::vector<int> elements,
            int initElement);
  void UpdateElements(int currentElement);

 private:
  void AddEntry();

  Ref<CommonButton> currentButton;
  Ref<Node> sortListObject;
  // The first entry, and the pattern of the others.
  Ref<CommonButton> elementBaseObject;
  Ref<Node> elementParent;

  std::vector<Ref<CommonButton>> _elementList;
  std::vector<int> _elementIndexList;
  std::function<void(int)> _onChoose;
};

}  // namespace qb
