#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "characters/Carrier.h"
#include "tables/Table_NPC.h"

namespace qb {

class CatBodyManager;

// A hired cat. Its row decides its post: a stocker carries products and naps when it is tired, a
// cashier stands at a counter, and a packer at the packaging machine.
class Staff : public Carrier {
 public:
  Staff() : Carrier(SupplyPlan::Scope::Stocker) {}

  void ReadFields(Fields& fields) override;

  // Begins a life; SetStageData follows.
  void InitStaff(const Table_NPC_Data& npcTableData);
  // Starts its work, with the place that it goes back to. With isLoad it is at its post at once.
  void SetStageData(Node& waitPoint, bool isLoad);
  void Kill(bool killByScene) override;

  const Table_NPC_Data& NpcData() const { return _npcData; }
  Node& ClockPoint() const;
  bool IsSleep() const { return _isSleep; }
  void Wake();
  void UseStamina() { --_currentStamina; }

  // With isSuper it only doubles the stamina. Otherwise a stocker goes home for good if it is
  // asleep when that many seconds are up; -1 hires it for ever. Wrap the first callback in
  // WhileAlive.
  void SetHired(bool isSuper, std::int64_t duration, std::function<void()> onHireEnd,
                const std::function<void(float)>& durationCallback);
  bool IsHired() const { return _isHired; }

 private:
  // How a post is worked: the events of its facility, and the triggers that answer them.
  struct Duty {
    Event<>* workStart;
    Event<>* workEnd;
    std::string_view workTrigger;
    std::string_view idleTrigger;
  };

  Staff* Reserver() override { return this; }
  Routine HandleSurplus() override { return TrashProcess(); }

  void OnSpeedBuff(int percent);
  void OnStackBuff(int extra);

  void InitProcess(bool isLoad);
  void RefreshStaff(int contentstype);

  void InitStocker();
  Routine StaffProcess();
  Routine TrashProcess();
  Routine SleepProcess();

  void InitCashier(bool isLoad);
  void InitMaker(bool isLoad);
  void TakePost(const ProductStacker& post, bool isLoad);
  void OnPostReached();
  void ShowWorking();
  void ShowIdle();

  Routine hireTimeProcess();
  Routine hireEndProcess();

  Ref<CatBodyManager> catBodyManager;
  Ref<Node> clockPoint;

  Table_NPC_Data _npcData;
  // The key of its issue on the stage.
  int _inGameIndex = 0;
  // The rounds that a stocker works before it sleeps.
  int _maxStamina = 0;
  int _currentStamina = 0;
  bool _isSleep = false;
  RoutineHandle _currentStaffProcess;
  // Of a cashier or a packer that has found a post.
  std::optional<Duty> _duty;

  bool _isHired = false;
  float _remainHireTime = 0;
  std::function<void()> hireEndCallback;
  RoutineHandle _currentTimeProcess;
};

// A walker with no work of its own.
class Staff_Guard : public Chaser {};

}  // namespace qb
