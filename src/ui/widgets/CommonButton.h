#pragma once

#include <vector>

#include "core/ColorManager.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace qb {

class Button;
class Image;
class Text;

// The game's button: an engine button with the click sound, named colours, and a lock that keeps a
// double tap from spending two advertisement tickets.
class CommonButton : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override { ResetDelay(); }

  // The listener is a member function of its owner, or a lambda.
  template <class Owner, class Listener>
  void AddListener(Owner* owner, Listener listener, bool isAdButton = false) {
    Event<> call;
    call.Add(owner, std::move(listener));
    onButtonClickEvent.Add(owner, [this, call, isAdButton] {
      if (!isAdButton || !IsAdTicketDelay()) call.Raise();
    });
  }
  void RemoveAllListeners() { onButtonClickEvent.Clear(); }
  // Makes this the only listener.
  template <class Owner, class Listener>
  void SetListener(Owner* owner, Listener listener, bool isAdButton = false) {
    RemoveAllListeners();
    AddListener(owner, std::move(listener), isAdButton);
  }

  // Content has bound several listeners. Such a button keeps to those, and makes no sound.
  bool IsEventRegistered() const;
  void RunButtonClickEffect() const;
  // Whether a click must be dropped. One that passes starts the lock if the player has tickets.
  bool IsAdTicketDelay();
  void ResetDelay();

  // Paints it, and makes that the colour of its enabled state.
  void ChangeColor(CommonButtonColor color);
  void SetEnableColor() { SetCommonColor(defaultColor); }
  void SetDisableColor() { SetCommonColor(CommonButtonColor::DISABLE); }
  // Paints it and its caption as enabled or as disabled. It takes clicks either way.
  void LookAvailable(bool isAvailable);
  // One that is not available is grey, and takes no clicks.
  void SetAvailable(bool isAvailable);
  void SetCommonColor(CommonButtonColor color);
  void SetEnableText() { PaintText(ColorManager::TEXT_ENABLE); }
  void SetDisableText() { PaintText(ColorManager::TEXT_DISABLE); }
  void SetAlertText() { PaintText(ColorManager::TEXT_ALERT); }

  Ref<Button> button;
  Ref<Image> buttonIcon;
  Ref<Image> buttonIcon2;
  Ref<Text> buttonText;

 private:
  void PaintText(std::string_view colorName);
  static Routine HoldLock();

  Event<> onButtonClickEvent;
  std::vector<Ref<Image>> buttonColors;
  CommonButtonColor defaultColor = CommonButtonColor::WHITE;
  bool _isSkipSFX = false;
  bool _isPainted = false;
  RoutineHandle _lock;
};

}  // namespace qb
