/*
 * Brings hired staff onto the floor. Hires granted while the stage loads are only counted, and
 * OnStagePlaced spawns them at the staff's start point; later ones go straight to SpawnNpc or
 * EmployNPCNearby. Both end in Appear, which shows smoke and then creates the staff member. A hire
 * is counted in _appearing from the request until it joins currentStaffs, so that it is not hired
 * twice.
 */
#include "stage/StaffHiring.h"

#include <fmt/core.h>

#include <algorithm>

#include "characters/Staff.h"
#include "core/CameraManager.h"
#include "core/EffectManager.h"
#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "tables/TableManager.h"

namespace qb {

void StaffHiring::EmployNPC(int index, Node& initTransform, bool isLoad) {
  if (isLoad) {
    // Only the number is kept, not the point: OnStagePlaced starts all of these at
    // StaffStartPoint.
    ++employNpc[index];
  } else {
    SpawnNpc(index, initTransform, false);
  }
}

void StaffHiring::OnStagePlaced() {
  Node& startPoint = *GameScene::Instance()->currentStage->StaffStartPoint();
  // The exchange empties employNpc before the loop, so a waiting hire is brought in once.
  for (const auto& [index, count] : std::exchange(employNpc, {})) {
    for (int i = 0; i < count; ++i) SpawnNpc(index, startPoint, true);
  }
  UserData::Instance()->AddBuffChangeCallback(E_BuffGroup::NpcHireStaff, this,
                                              &StaffHiring::HireStockersUpTo);
}

void StaffHiring::HireStockersUpTo(int count) {
  const GameScene& scene = *GameScene::Instance();
  // Counts those still on their way as well. With a count of 3, one stocker on the floor and one
  // appearing, the loop hires one more.
  int hired = _appearing[GameConfig::NPCIndex];
  for (const Staff* staff : scene.currentStaffs)
    hired += staff->NpcData().Index == GameConfig::NPCIndex;

  for (; hired < count; ++hired) {
    EmployNPCNearby(GameConfig::NPCIndex, *scene.currentStage->StaffStartPoint(),
                    scene.loadStageComplete);
  }
}

template <class Callback>
void StaffHiring::Appear(int index, Vec2 effectAt, Vec2 staffAt, const Callback& then) {
  // If this object goes before the smoke has thickened, WhileAlive drops the call and nobody is
  // added to the next stage.
  const std::function<void()> place = WhileAlive(this, [=, this] {
    GameScene& scene = *GameScene::Instance();
    const Ref<Staff> staff =
        PrefabManager::Instance()->GetPrefab<Staff>(PrefabManager::KEY_Staff, *scene.staffParent);
    staff->SetPosition(staffAt);
    staff->InitStaff(TableManager::NPC().Find(index));
    scene.currentStaffs.push_back(staff);
    // Taken off in the same call that adds to currentStaffs, so HireStockersUpTo sees the newcomer
    // in one of the two counts.
    --_appearing[index];
    then(*staff);
  });

  constexpr float kThickestSmoke = 0.1f;
  EffectItem* smoke = EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Spawn_NPC, effectAt);
  if (smoke) return smoke->InsertCallback(kThickestSmoke, place);
  // Without an effect there is nothing to wait for, so the newcomer appears at once.
  place();
}

// The upgrade screen covers the lower half, so the camera looks below the newcomer.
void StaffHiring::SpawnNpc(int index, Node& initTransform, bool isLoad) {
  ++_appearing[index];
  const Vec2 point = initTransform.Position2D();
  Appear(index, point, point, [start = Ref(&initTransform), isLoad](Staff& staff) {
    staff.GetNode().name = fmt::format("Staff_{}(Counter)", GameConfig::NPCIndex);
    staff.SetStageData(*start, isLoad);
    if (isLoad) return;
    CameraManager::Instance()->AddNewCameraEvent(
        {.Destination = start, .WaitTime = 3, .AddPos = {0, -5.7f}});
  });
}

void StaffHiring::EmployNPCNearby(int index, Node& initTransform, bool showsCamera) {
  // Counted before the camera sets off, or a change of the buff in the meantime would hire the
  // same stocker again.
  ++_appearing[index];
  const Ref<Node> marker = GameUtil::GetRandomPosition(initTransform.Position(), 2);
  // The smoke rises at the given point while the newcomer stands at the marker. The lambda holds
  // the marker by Ref, since it may run only when the camera event ends.
  const auto appear = [this, index, marker, effectAt = initTransform.Position2D()] {
    Appear(index, effectAt, marker->Position2D(), [index, marker](Staff& staff) {
      staff.GetNode().name = fmt::format("Staff_{}", index);
      UserData::Instance()->userTimeData.HireStaff(index);
      staff.SetStageData(*marker, false);
    });
  };
  if (!showsCamera) return appear();

  CameraManager::Instance()->AddNewCameraEvent({.Destination = marker,
                                                .OnEnd = WhileAlive(this, appear),
                                                .WaitTime = 3,
                                                .AddPos = {0, -5.5f}});
}

}  // namespace qb
