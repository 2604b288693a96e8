/*
 * Shows one tutorial sentence at a time and takes it away after a delay. Show reuses the toast
 * that is still up or fetches one, then starts a countdown that ends in Kill. Kill may also be
 * called earlier, or when nothing is shown.
 */
#include "tutorial/TutorialToast.h"

#include "core/GameConfig.h"
#include "core/PrefabManager.h"
#include "engine/tween/Tween.h"
#include "ui/hud/ToastMessage.h"
#include "ui/hud/UIManager.h"

namespace qb {

void TutorialToast::Show(int text, Layer layer) {
  constexpr float kShrinkSeconds = 0.2f;
  if (text <= 0) return;

  const UIManager& hud = *UIManager::Instance();
  Node& parent = layer == Layer::OverPopups ? hud.FrontPopupTransform() : hud.UIMainTransform();
  if (!_toast)
    _toast = PrefabManager::Instance()->GetPrefab<ToastMessage>(PrefabManager::KEY_UI_ToastMessage,
                                                                parent);
  if (!_toast) return;

  Node& node = _toast->GetNode();
  // Set on each call, since a reused toast may have been shown on the other layer.
  node.SetParent(parent);
  node.SetAsLastSibling();
  _toast->OnSpawn();
  _toast->ShowToastMessage_Repeat(text, {});
  // Ends the countdown of the sentence before, which would otherwise take the new one away too
  // early.
  Tween::KillAll(node);
  Tween::Scale(node, 0, kShrinkSeconds)
      .SetDelay(GameConfig::ToastMessageDisableTime)
      .OnComplete(this, [this] { Kill(); });
}

void TutorialToast::Kill() {
  // The member is emptied first, so a second Kill finds nothing and the toast is given back only
  // once.
  ToastMessage* toast = std::exchange(_toast, nullptr);
  if (!toast) return;
  Tween::KillAll(toast->GetNode());
  toast->OnKill();
}

}  // namespace qb
