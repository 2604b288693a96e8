/*
 * Declares three stateless adapters, one for each interface through which the core, the save data
 * and the services call upward. Those floors see just the interface, so they can ask about popups,
 * the stage or the player without knowing the classes behind them.
 */
#pragma once

#include "core/CoreHooks.h"
#include "save/SaveHooks.h"
#include "services/ServiceHooks.h"

namespace qb {

// How the lower floors reach the scene above them.

class SceneCoreHooks final : public CoreHooks {
 public:
  Language UserLanguage() const override;
  bool IsAdPlaying() const override;
  // Null while no stage is loaded.
  Node* CurrentStageNode() const override;
  Node* PlayerNode() const override;
  bool IsPopup() const override;
  void SetPopupCloseCallback(Node& popup, bool isDestroy) override;
  Vec2 GetGoodsUIPos(GoodsType goodsType) const override;
};

class SceneSaveHooks final : public SaveHooks {
 public:
  void ShowToastMessage(const std::string& text) override;
  // Has no effect while no stage is loaded.
  void EmployNPC(int npcIndex, bool isLoad) override;
  void ClearTutorial(E_TutorialType type) override;
  void ShowNextFacility() override;
  // Zero while no stage is loaded.
  int GetFacilityCount() const override;
  void SimpleLog(const std::string& name, const std::string& token) override;
  void SetLowSpec(bool isLowSpec) override;
};

class SceneServiceHooks final : public ServiceHooks {
 public:
  void ShowSmallLoadingPopup() override;
  void KillSmallLoadingPopup() override;
  bool IsPopup() const override;
  void UpdateInGamePauseState() override;
  // Has no effect while no stage is loaded.
  void ShowNextFacilityGuide() override;
  void KillApplication() override;
};

}  // namespace qb
