/*
 * Turns clicks of the engine button into a sound followed by the button's own event, and paints
 * the button by named colours. Start makes that link, while owners add their listeners to the
 * event, so they can be swapped without touching the engine button. Painting the background goes
 * through SetCommonColor, which also records that it has happened, so that Awake does not paint
 * over an owner's choice.
 */
#include "ui/widgets/CommonButton.h"

#include "core/GameConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "ui/InterfaceSound.h"

namespace qb {

QB_COMPONENT(CommonButton);

void CommonButton::ReadFields(Fields& fields) {
  // Content may leave the field out when the Button sits on the same node.
  if (!fields.Read("button", button)) button = GetNode().GetComponent<Button>();
  if (!button) fields.Fail("needs a Button");
  fields.Read("buttonIcon", buttonIcon);
  fields.Read("buttonIcon2", buttonIcon2);
  fields.Read("buttonText", buttonText);
  fields.Read("buttonColors", buttonColors);
  fields.Read("defaultColor", defaultColor);
  fields.Read("isSkipSFX", _isSkipSFX);
}

// Its owner may have painted it while it was still hidden.
void CommonButton::Awake() {
  if (!_isPainted) SetEnableColor();
}

void CommonButton::Start() {
  if (IsEventRegistered()) return;
  button->onClick.Add(this, [this] {
    RunButtonClickEffect();
    onButtonClickEvent.Raise();
  });
}

// A single listener bound by content does not count: Start then still adds the sound and the
// event.
bool CommonButton::IsEventRegistered() const { return button->ContentListenerCount() > 1; }

void CommonButton::RunButtonClickEffect() const {
  if (!_isSkipSFX) PlayInterfaceSound(SFXType::SFX_UI_Button_Click);
}

// Asking has a side effect, so call it once per click. Without tickets it lets every click
// through. With tickets the first click passes and starts the lock, and further ones are dropped
// until the lock runs out or ResetDelay stops it.
bool CommonButton::IsAdTicketDelay() {
  if (UserData::Instance()->GetGoods(GoodsType::AdTicket) <= 0) return false;
  if (_lock.IsRunning()) return true;
  _lock = StartRoutine(HoldLock());
  return false;
}

// The routine does nothing but wait, because its running is itself the lock.
Routine CommonButton::HoldLock() { co_await Seconds{GameConfig::ADButtonDelayTime}; }

void CommonButton::ResetDelay() { _lock.Stop(); }

void CommonButton::ChangeColor(CommonButtonColor color) {
  defaultColor = color;
  SetEnableColor();
}

void CommonButton::LookAvailable(bool isAvailable) {
  SetCommonColor(isAvailable ? defaultColor : CommonButtonColor::DISABLE);
  PaintText(isAvailable ? ColorManager::TEXT_ENABLE : ColorManager::TEXT_DISABLE);
}

void CommonButton::SetAvailable(bool isAvailable) {
  button->interactable = isAvailable;
  LookAvailable(isAvailable);
}

void CommonButton::SetCommonColor(CommonButtonColor color) {
  const ColorManager* colors = ColorManager::Instance();
  // Leaving here keeps _isPainted false, so a call made before the ColorManager exists does not
  // stop Awake from painting later.
  if (!colors) return;

  const std::vector<Color> set = colors->GetCommonButtonColors(color);
  // The shorter list sets the limit: three colours and two images paint two images. Empty image
  // slots are skipped but still use up their colour.
  for (size_t i = 0; i < std::min(set.size(), buttonColors.size()); ++i) {
    if (buttonColors[i]) buttonColors[i]->color = set[i];
  }
  _isPainted = true;
}

void CommonButton::PaintText(std::string_view colorName) {
  if (buttonText) buttonText->color = ColorManager::Instance()->GetColor(colorName);
}

}  // namespace qb
