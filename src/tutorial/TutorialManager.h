#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/MonoSingleton.h"
#include "tables/Table_Tutorial.h"

namespace qb {

class TutorialGuides;

// Leads a new player through the first shop. It keeps the steps that are still to do, runs the
// guide of the first, and strikes a step off when the game reports that the player has done it.
class TutorialManager : public MonoSingleton<TutorialManager> {
 public:
  using Completion = std::function<void(E_TutorialType)>;

  void Awake() override;

  // Starts over with the steps that are pending on the stage being loaded.
  void Init();

  bool IsTutoRunning() const { return _isTutoRunning; }
  // The Index of the first pending step; -1 when there is none.
  int CurrentTutorial() const;
  E_TutorialType CurrentTutorialType() const;
  // Whether a pending step is about the facility of that level.
  bool IsFacilityTutoTarget(int targetLevel) const;
  // In the first two shops. Later there is no tutorial, and every step counts as cleared.
  static bool IsTutorialEnabled();
  // The first row of that type, remembered for the run; all zeros when there is none.
  const Table_Tutorial_Data& GetCachedTutorialDataByType(E_TutorialType tutoType);
  // Tells analytics of a milestone, once a device.
  static void SendTutorialLog(const std::string& name, std::string_view token);

  // Reports that the player did what a step of this type asks. It counts for the first pending
  // step, for one that may be cleared early, and with `checkonce` for any. A skipped step is not
  // stored, and so is pending again after the next stage load.
  void ClearTutorial(E_TutorialType tutorialType, int targetLevel = -1, bool isSkiped = false,
                     bool checkonce = false, const Completion& complete = {});

  // Dims the screen around a button, if a step of `type` is pending and the player can pay. With
  // `isStencilClick` a press on it ends the highlight and the button itself gets nothing; without,
  // the button works as ever and calls ClearTutorialUI. `complete` runs later, so wrap it in
  // WhileAlive.
  void ShowTutorialUI(E_TutorialType type, Node* stencilArea, bool isStencilClick, float offsety,
                      Completion complete);
  // Leaves two places lit, and points at the second.
  void ShowTutorialUI(E_TutorialType type, Node* stencilArea1, Node* stencilArea2,
                      bool isStencilClick, Completion complete);
  // The highlighted button was pressed.
  void ClearTutorialUI();
  void KillToastMessage();

  const TutorialGuides& Guides() const { return *_guides; }

 private:
  Routine TutorialProcess();
  const Table_Tutorial_Data* FindPending(E_TutorialType type, int targetLevel) const;
  bool CanHighlight(E_TutorialType type) const;
  void OnTutorialProcessEnd();

  std::vector<int> _tutorialList;
  std::map<E_TutorialType, Table_Tutorial_Data> _cachedTutorials;
  bool _isTutoRunning = false;
  Ref<TutorialGuides> _guides;
};

}  // namespace qb
