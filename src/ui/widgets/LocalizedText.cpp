/*
 * Writes a text of the table on the node's label and does so again when the language changes.
 * OnEnable starts a wait for the game scene to finish loading, after which the label subscribes to
 * language changes.
 */
#include "ui/widgets/LocalizedText.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "stage/GameScene.h"

namespace qb {

QB_COMPONENT(LocalizedText);

void LocalizedText::ReadFields(Fields& fields) { fields.Read("index", index); }

// Hiding the label ends its wait, so it tries again whenever it is shown.
void LocalizedText::OnEnable() {
  if (index != 0 && !_isSet) StartRoutine(Subscribe());
}

Routine LocalizedText::Subscribe() {
  co_await Until{[] { return GameScene::Instance() && GameScene::Instance()->IsLoadComplete(); }};
  // The flag makes the label subscribe once, however often it is hidden and shown.
  if (std::exchange(_isSet, true)) co_return;
  UserData::Instance()->userSettingData.AddChangeLanguageEvent(this, [this] { SetText(); }, true);
}

void LocalizedText::SetText() {
  Text* label = GetNode().GetComponent<Text>();
  // Index 0 or a node without a Text leaves everything as it is.
  if (label && index != 0) label->SetText(GameUtil::GetDes(index));
}

void LocalizedText::SetText(int textIndex, Language language) {
  Text* label = GetNode().GetComponent<Text>();
  if (label && textIndex != 0) label->SetText(GameUtil::GetDes(textIndex, language));
}

}  // namespace qb
