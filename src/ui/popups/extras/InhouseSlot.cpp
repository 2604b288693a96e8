/*
 * Runs a slot whose button opens a link and pays gems for the first visit. SetSlot installs the
 * press action and paints the button by whether the reward for _linkID is still to be had. A press
 * opens the link, then pays, then asks the owner to refresh.
 */
#include "ui/popups/extras/InhouseSlot.h"

#include "core/EffectManager.h"
#include "core/GameUtil.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "tables/Table_Config_Setting.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

constexpr int kVisitText = 1063;
constexpr int kGemsForAVisit = static_cast<int>(Table_Config_Setting::Const_Inhouse_Reward);

}  // namespace

QB_COMPONENT(InhouseSlot);

void InhouseSlot::ReadFields(Fields& fields) {
  fields.Require("linkID", _linkID);
  fields.Require("button", _button);
}

void InhouseSlot::SetSlot(const std::function<void(bool)>& cb, std::function<void()> updateui) {
  _button->SetListener(this, [this, updateui = std::move(updateui)] {
    MoveAppLink();
    RewardGem();
    // RewardGem does not change remainreward, so this still tells whether a reward was left when
    // the slot was last set, and a slot without one asks for no refresh.
    if (remainreward && updateui) updateui();
  });
  _button->SetEnableColor();

  remainreward = !UserData::Instance()->CheckInhouseReward(_linkID);
  _button->buttonIcon->GetNode().SetActive(remainreward);
  // The button shows the number of gems while the reward is left, and the visit text after that.
  _button->buttonText->SetText(remainreward ? std::to_string(kGemsForAVisit)
                                            : GameUtil::GetDes(kVisitText));
  if (cb) cb(remainreward);
}

void InhouseSlot::MoveAppLink() { Device::Instance()->OpenUrl(GetUrl()); }

void InhouseSlot::RewardGem() {
  UserData& user = *UserData::Instance();
  // Asked again at the press, because the slot may not have been set anew since the last one;
  // repeated presses pay once.
  if (user.CheckInhouseReward(_linkID)) return;

  // The visit is recorded before the gems are added, so it counts as rewarded whatever AddGoods
  // returns; that result decides only whether the effect plays.
  user.AddInhouseReward(_linkID);
  if (user.AddGoods(GoodsType::Gem, kGemsForAVisit, true)) {
    EffectManager::Instance()->EarnGoodsEffect(GoodsType::Gem, kGemsForAVisit, _button->GetNode());
  }
}

}  // namespace qb
