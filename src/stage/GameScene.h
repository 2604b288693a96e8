#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/MonoSingleton.h"
#include "stage/StaffHiring.h"

namespace qb {

class Customer;
class LoadingScreen;
class NavMeshSurface;
class Player;
class PopupSmallLoading;
class Staff;
class StageObject;

// The live world: the loaded stage, the player's cat, and the customers and staff on the floor. It
// starts the game, changes stages, and sees to what happens when the player leaves and comes back.
class GameScene : public MonoSingleton<GameScene> {
 public:
  void ReadFields(Fields& fields) override;
  void Start() override;

  // Clears the floor and loads the saved state's current stage. isNext: the player comes from
  // another stage.
  void InitStage(bool isNext);
  void NextStage(int stageindex);
  // The saved state has been read.
  bool IsLoadComplete() const { return isLoadComplete; }

  StaffHiring& Hiring() { return *_hiring; }
  // A request during a rebuild is dropped.
  void UpdateNavMesh();
  // What the stage has earned in the player's absence, at its level plus addlv. A rewardtimetype
  // of 1 asks for the shortest absence that pays instead, and 2 for the longest.
  static int GetOfflineReward(int stage, int addlv, int rewardtimetype);

  void ShowFullLoading(float endValue, bool isInit);
  void KillFullLoading(std::function<void()> callBack);
  bool IsLoading() const;
  void ShowSmallLoadingPopup();
  void KillSmallLoadingPopup();
  bool IsSmallLoading() const { return isSmallLoading; }

  // Shows or hides the banner, by what the player owns.
  static void SetADItem();
  static bool HasVipPackage();
  static void SetLowSpec(bool isLowSpec);
  static void RemoveLocalPush();
  static void KillApplication();

  int CurrentCustomerCount() const { return static_cast<int>(currentCustomers.size()); }

  // Empty while a stage loads.
  Ref<StageObject> currentStage;
  bool loadStageComplete = false;
  Ref<Player> player;
  std::vector<Ref<Customer>> currentCustomers;
  std::vector<Ref<Staff>> currentStaffs;
  Ref<Node> customerParent;
  Ref<Node> staffParent;
  // The navigation mesh has been rebuilt.
  Event<> navUpdateCallBack;

 private:
  // Starting, pausing and quitting (GameSceneLifecycle.cpp).
  Routine StartUp();
  Routine AnalyticsProcess();
  Routine ResourcesProcess();
  void GameInitProcess();
  Routine InitAD();
  void OnApplicationPause(bool isPaused) const;

  void ClearFloor();
  void StopAutoPlay() const;
  void PlaceStage(const Element& document, int stage, bool isNext);
  Routine RebuildNavMesh();

  std::vector<Ref<NavMeshSurface>> navMeshSurfaces;
  Ref<LoadingScreen> fullLoadingObject;
  Ref<PopupSmallLoading> popupSmallLoading;

  std::unique_ptr<StaffHiring> _hiring = std::make_unique<StaffHiring>();
  RoutineHandle _updateNavMeshProcess;
  bool isLoadComplete = false;
  bool isSmallLoading = false;
};

}  // namespace qb
