#pragma once

#include <functional>

#include "engine/scene/MonoSingleton.h"

namespace qb {

class Button;

// Two bare panels that stand in for advertisements without any provider, for trying out an offer
// before AdService is wired to it. The template Local/TempAd puts it into a scene.
class TEMP_AD : public MonoSingleton<TEMP_AD> {
 public:
  using Callback = std::function<void()>;

  void ReadFields(Fields& fields) override;

  // With isSave, success stamps the advertisement history under adIndex.
  void ShowRewardAD(int adIndex, const Callback& successCallback, Callback failCallback,
                    bool isSave);
  Routine ShowInterstitialAD();

 private:
  void Bind(Button& button, Callback callback);

  Ref<Node> fakeRewardAD;
  Ref<Node> fakeInterstitialAD;
  Ref<Button> sucessButton;
  Ref<Button> failButton;
};

}  // namespace qb
