#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace qb {

class Slider;

// The placeholder for a full-screen advertisement. It runs for a few seconds, or until it gets the
// message "Close" or the back key, and then destroys itself.
class AdPanel : public Component {
 public:
  using OnEnd = std::function<void(bool isWatched)>;

  static void Play(bool isRewarded, OnEnd onEnd);

  void ReadFields(Fields& fields) override;
  bool Receive(std::string_view message, std::string_view argument) override;
  void Update() override;

 private:
  void End(bool isWatched);

  float seconds = 3;
  Ref<Slider> progress;
  // Shown for a rewarded advertisement only.
  Ref<Node> rewardNote;

  float _watched = 0;
  OnEnd _onEnd;
};

}  // namespace qb
