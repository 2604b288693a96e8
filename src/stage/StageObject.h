#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "stage/CustomerSpawner.h"
#include "stage/StageStaffData.h"
#include "stage/buffs/BuffOffers.h"
#include "stage/facilities/FacilityBase.h"

namespace qb {

class FacilityCounter;
class FacilityDecoration;
class FacilityTrashCan;
class FacilityVehicleCounter;
class IStageAgent;
class MartDoor;
class SpriteRenderer;
class StageRoom;
struct Table_Tutorial_Data;

// One loaded shop. It restores what the player has bought, runs the chain in which each purchase
// puts the next on offer, and answers what everybody else wants to know about the floor. A slot is
// addressed by its level, from 1.
class StageObject : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // Opening (StageObject.cpp). isNext: the player comes from another stage.
  Routine InitStage(int stageIndex, bool isNext);
  // With an id below 2 shows every earned decoration; otherwise earns that one and visits it.
  void LoadPurchaseDecoration(int focusdecoid, const std::function<void()>& cameracb = {});
  int GetDecorationOpened() const { return static_cast<int>(_purchasedDeco.size()); }
  static bool IsConnectedToNetwork();
  Routine CheckNetworkConnection();

  // The purchase chain (StagePurchases.cpp). isUnlock: what the slot unlocks is put on offer.
  // isLoad: silently. The slots that share unlocklevel are bought along with it.
  void SetPurchasedObject(int level, bool isUnlock, bool isLoad, int unlocklevel);
  void SetPurchasableObject(int level);
  void SetPurchasableObjectByTutorial(const Table_Tutorial_Data& tutoData);
  FacilityBase* GetFacilityByLevel(int level) const;
  // The level to buy next; 1 when nothing is on offer.
  int GetLatetsUnlockLevel() const;
  // Whether the first facility of that table row is on offer or bought.
  bool CheckFacilityOpen(int facilityid) const;
  static void CheckProgressLog();
  void OpenedFacilityProduct(int productIndex) const;
  static void RunPurchasedEffect(const FacilityBase* facility);

  // Queries (StageQueries.cpp). The bought facilities of a group and class, in purchase order.
  template <class T>
  std::vector<T*> GetPurchasedFacilitys(E_Facility type) const {
    std::vector<T*> matches;
    for (FacilityBase* facility : PurchasedGroup(type)) {
      if (auto* match = dynamic_cast<T*>(facility)) matches.push_back(match);
    }
    return matches;
  }
  FacilityCounter* GetNearestCounter(Vec2 startPoint) const;
  FacilityTrashCan* GetNearestTrashCan(Vec2 startPoint) const;
  // An index into MartDoors().
  int GetNearestDoor(Vec2 startPoint) const;
  FacilityVehicleCounter* GetVehicleCounter() const;
  FacilityDecoration* GetCleanerDeco() const;
  int GetFacilityCount() const { return static_cast<int>(facilitys.size()) + 1; }
  int GetTipPrice(int matchNum) const;
  // Of the rooms that the agent stands in, the one that holds the point; or -1.
  int TargetRoomForAgent(const IStageAgent& agent, Vec2 targetPoint) const;
  // The depth of whoever stands in no room.
  float GetMaxBackZPos() const;
  static float GetMaxFrontZPos() { return 0; }
  static int GetRoomOrderByIndex(int index) { return index + 1; }
  static bool IsOpenShopPopupTimer(int hour);

  // Layout and guides (StageGuides.cpp).
  void SetPlayerStartPoint() const;
  void SetSize() const;
  void MoveRightDeco() const;
  void AdjustObjectSortingLayer() const;
  // Points the arrow at the next purchase, once the tutorial has stopped doing so.
  void ShowNextFacilityGuide();
  void ShowNextPurchaseArea();
  void ShowExpansionEffect() const;
  void AddIssue(int issueIndex, Node* transform, std::function<void()> action);
  void RemoveIssue(int issueIndex) { issueList.erase(issueIndex); }

  const std::vector<Table_Stage_Data>& GetStageData() const { return _stageData; }
  const Table_Stage_Base_Data& StageBaseData() const { return _stageBaseData; }
  // In the order of their levels.
  const std::vector<Ref<FacilityBase>>& Facilitys() const { return facilitys; }
  const std::vector<Ref<MartDoor>>& MartDoors() const { return martDoors; }
  const std::map<int, StageStaffData>& CachedStageStaffData() const { return cachedStageStaffData; }
  Node* PlayerStartPoint() const;
  Node* StaffStartPoint() const;
  Node* NpcSpawnPoint() const;
  CustomerSpawner& Customers() { return _customers; }
  BuffOffers& Buffs() { return _buffs; }

  // The player has bought a slot; with its ValueId1.
  Event<int> facilityAddCallback;
  // A kind of product has reached a counter.
  Event<int> preparedProductAddCallback;
  Event<StageStaffData&> preparedStaffAddCallback;
  // Each customer raises its own copy when it has paid.
  Event<> customerOutCallback;
  Event<> stageLoadCallback;

 private:
  // Something on the floor that wants the player's attention.
  struct Issue {
    Ref<Node> transform;
    std::function<void()> action;
  };

  void SetUpFloor();
  void SetFacilityList();
  void SetStageData();
  void LoadUserData();
  void RestoreGroup(const std::vector<int>& levels, const std::vector<int>& bought);
  void RestoreDecorations();
  void SetHRFacility() const;
  void Open(int stageIndex, bool isNext);
  static void ShowAppOpenAds();

  const Table_Stage_Data& RowOf(int level) const;
  bool IsPurchasable(int level) const;
  void Register(FacilityBase& facility, bool isLoad);
  void UnlockChildren(int level, bool isLoad);
  void BuyLinked(int level, int unlocklevel);
  const std::vector<Ref<FacilityBase>>& PurchasedGroup(E_Facility type) const;
  Routine IGuideNextFacility();

  std::vector<Ref<FacilityBase>> facilitys;
  std::vector<Ref<StageRoom>> roomAreaList;
  Ref<Node> playerOpenPoint;
  Ref<Node> playerStartPoint;
  Ref<Node> staffStartPoint;
  Ref<Node> npcSpawnPoint;
  Ref<Node> martDootParent;
  int martDoorCount = 1;
  Ref<Node> sortingPlayerObject;
  Ref<Node> backgroundTile;
  Ref<SpriteRenderer> tileSprite;
  float leftGap = 0;
  float rightGap = 0;
  float topGap = 0;
  float bottomGap = 0;
  Ref<Node> rightDecoParent;
  std::vector<Ref<Node>> expansionEffectTransform0;

  std::vector<Table_Stage_Data> _stageData;
  Table_Stage_Base_Data _stageBaseData;
  std::vector<Ref<MartDoor>> martDoors;
  std::vector<Ref<FacilityDecoration>> facilityDecoration;
  std::set<int> _purchasedDeco;
  // For each level, those that its purchase puts on offer.
  OrderedMap<int, std::vector<int>> _unlockLevels;
  std::map<E_Facility, std::vector<Ref<FacilityBase>>> _purchasedLevels;
  std::vector<int> _purchasableLevels;
  std::map<int, StageStaffData> cachedStageStaffData;
  std::map<int, Issue> issueList;
  RoutineHandle _guide;
  CustomerSpawner _customers{*this};
  BuffOffers _buffs{*this};
};

}  // namespace qb
