#pragma once

#include "engine/scene/Component.h"
#include "tables/Language.h"

namespace qb {

// Keeps one text of the text table on the label of its node, in the player's language.
class LocalizedText : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void OnEnable() override;

  void SetText();
  void SetText(int textIndex, Language language);
  // Shows the Korean text, to see how it fits.
  void SetByEditor() { SetText(index, Language::Ko); }

 private:
  Routine Subscribe();

  // 0 leaves the label to others.
  int index = 0;
  bool _isSet = false;
};

}  // namespace qb
