/*
 * Drives the loading bar with tweens bound to this component. Show and Finish both go through
 * FillTo, which replaces whatever tween is running and carries on from the bar's present fill.
 */
#include "stage/LoadingScreen.h"

#include <fmt/core.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qb {

QB_COMPONENT(LoadingScreen);

void LoadingScreen::ReadFields(Fields& fields) {
  fields.Require("fullLoadingText", fullLoadingText);
  fields.Require("fullLoadingGuage", fullLoadingGuage);
}

void LoadingScreen::Show(float endValue, bool isInit) {
  GetNode().SetActive(true);
  if (isInit) SetFill(0);
  FillTo(endValue, 1);
}

void LoadingScreen::Finish(std::function<void()> callBack) {
  constexpr float kFillSeconds = 0.5f;
  constexpr float kLingerSeconds = 0.5f;
  // Must come before the delay below, because FillTo kills every tween on this component and would
  // take the delay with it.
  FillTo(1, kFillSeconds);
  Tween::Delay(*this, kFillSeconds + kLingerSeconds)
      .OnComplete(this, [this, callBack = std::move(callBack)] {
        GetNode().SetActive(false);
        if (callBack) callBack();
      });
}

// Whatever the screen was doing, going away included, is called off.
void LoadingScreen::FillTo(float endValue, float duration) {
  Tween::KillAll(*this);
  Tween::Value(*this, fullLoadingGuage->fillAmount, endValue, duration,
               [this](float share) { SetFill(share); });
}

void LoadingScreen::SetFill(float share) {
  // The bar and the text are set together. The percentage is cut, not rounded, so 0.996 reads 99%.
  fullLoadingGuage->fillAmount = share;
  fullLoadingText->SetText(fmt::format("{}%", static_cast<int>(share * 100)));
}

}  // namespace qb
