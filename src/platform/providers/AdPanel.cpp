/*
 * Shows a panel made from a template, adds up logic frames until its time is over, and reports
 * through a callback whether it ran to the end or was closed before.
 */
#include "platform/providers/AdPanel.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"

namespace qb {

QB_COMPONENT(AdPanel);

void AdPanel::Play(bool isRewarded, OnEnd onEnd) {
  Node* node = Instantiate("Templates/Local/AdPanel", Scene::Instance()->Root());
  if (!node) return onEnd(false);
  auto* panel = node->GetComponent<AdPanel>();
  panel->rewardNote->SetActive(isRewarded);
  panel->_onEnd = std::move(onEnd);
  Input::Instance()->backCapture.Add(panel, [panel] { panel->End(false); });
}

void AdPanel::ReadFields(Fields& fields) {
  fields.Read("seconds", seconds);
  fields.Require("progress", progress);
  fields.Require("rewardNote", rewardNote);
}

bool AdPanel::Receive(std::string_view message, std::string_view) {
  if (message != "Close") return false;
  End(false);
  return true;
}

void AdPanel::Update() {
  _watched += kFrameTime;
  progress->SetValue(_watched / seconds);
  if (_watched >= seconds) End(true);
}

void AdPanel::End(bool isWatched) {
  // Emptying _onEnd before the call lets the first End alone report, should the back key and the
  // last frame both come before the node is gone.
  GetNode().Destroy();
  if (const OnEnd onEnd = std::exchange(_onEnd, nullptr)) onEnd(isWatched);
}

}  // namespace qb
