/*
 * Plays the part of advertisements with two panels. ShowRewardAD grants at once when rewards are
 * free or an ad ticket can be taken; otherwise its panel waits for one of two buttons, which lead
 * to the grant or to the fail callback. ShowInterstitialAD shows the other panel for five seconds.
 */
#include "services/TEMP_AD.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "save/UserData.h"
#include "services/AdRules.h"

namespace qb {
namespace {

constexpr float kFakeInterstitialSeconds = 5;

}  // namespace

QB_COMPONENT(TEMP_AD);

void TEMP_AD::ReadFields(Fields& fields) {
  fields.Require("fakeRewardAD", fakeRewardAD);
  fields.Require("fakeInterstitialAD", fakeInterstitialAD);
  fields.Require("sucessButton", sucessButton);
  fields.Require("failButton", failButton);
}

void TEMP_AD::ShowRewardAD(int adIndex, const Callback& successCallback, Callback failCallback,
                           bool isSave) {
  const Callback grant = [=] {
    if (isSave) UserData::Instance()->userTimeData.SetADHistory(adIndex);
    if (successCallback) successCallback();
  };
  // Free rewards are tested first, so that no ticket is taken for them.
  if (AdRules::AreRewardsFree() || UserData::Instance()->AddGoods(GoodsType::AdTicket, -1, false)) {
    return grant();
  }
  fakeRewardAD->SetActive(true);
  Bind(*sucessButton, grant);
  Bind(*failButton, std::move(failCallback));
}

void TEMP_AD::Bind(Button& button, Callback callback) {
  button.onClick.Set(this, [this, callback = std::move(callback)] {
    // Hidden before the callback runs, so that a callback which opens the panel again is not
    // undone.
    fakeRewardAD->SetActive(false);
    if (callback) callback();
  });
}

Routine TEMP_AD::ShowInterstitialAD() {
  fakeInterstitialAD->SetActive(true);
  co_await Seconds{kFakeInterstitialSeconds};
  fakeInterstitialAD->SetActive(false);
}

}  // namespace qb
