#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace qb {

class CommonButton;

// Recommends another application, and thanks the first tap with gems.
class InhouseSlot : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // `cb` is told at once whether the reward is still to be had; if so, `updateui` follows a tap.
  void SetSlot(const std::function<void(bool)>& cb, std::function<void()> updateui);
  static void MoveAppLink();
  // There is no application to recommend at present.
  static std::string GetUrl() { return {}; }
  void RewardGem();

 private:
  int _linkID = 0;
  Ref<CommonButton> _button;
  bool remainreward = false;
};

}  // namespace qb
