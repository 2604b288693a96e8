/*
 * Lays out the stage's surroundings and leads the player to what comes next. SetSize and
 * MoveRightDeco work from the size of the floor sprite and do nothing in a stage without one. The
 * guides read the purchase chain's state: the arrow follows one level until another becomes the
 * next to buy, and the camera goes to a slot still on offer.
 */
#include <cmath>

#include "characters/Player.h"
#include "core/CameraManager.h"
#include "core/EffectManager.h"
#include "core/GameUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/rooms/SortingLayerObject.h"
#include "tables/TableManager.h"
#include "ui/hud/UIManager.h"

namespace qb {

void StageObject::SetPlayerStartPoint() const {
  // Until IsGetMoney is set the cat starts at the opening point, and from then on at the usual
  // one.
  const bool hasBeenInside = UserData::Instance()->GetFirstOpenData().IsGetMoney;
  GameScene::Instance()->player->SetPosition(
      (hasBeenInside ? playerStartPoint : playerOpenPoint)->Position());
}

// The background reaches as far beyond the floor as zooming out can add to the view.
void StageObject::SetSize() const {
  if (!backgroundTile || !tileSprite) return;

  const Table_Config_Setting& settings = TableManager::Config_Setting();
  // Cut to whole units: camera limits of 12.5 and 8 differ by 4.5 and give a margin of 4.
  const float margin = std::trunc(settings.MainCameraMax - settings.MainCameraMin);
  const Rect floor = kFloorProjection.Bounds({Vec2(0), tileSprite->size});
  const Rect background{floor.min - margin - Vec2(leftGap, bottomGap),
                        floor.max + margin + Vec2(rightGap, topGap)};
  backgroundTile->SetPosition(Vec3(background.min, 0));
  backgroundTile->SetLocalScale(background.Size());
}

void StageObject::MoveRightDeco() const {
  if (!rightDecoParent || !tileSprite) return;
  rightDecoParent->SetPosition(Vec3(GameUtil::CalculatePosition(tileSprite->size), 0));
}

void StageObject::AdjustObjectSortingLayer() const {
  for (auto* object : GetNode().GetComponentsInChildren<SortingLayerObject>(Inactive::Include)) {
    object->SetSortingObject();
  }
}

void StageObject::ShowNextFacilityGuide() {
  if (!UserData::Instance()->userTutorialData.IsTutorialCleared(E_TutorialType::Guide_SellBox))
    return;
  _guide.Stop();
  // A stopped routine never reaches its own DisableArrows, so the old arrow is cleared here.
  UIManager::Instance()->DisableArrows();
  _guide = StartRoutine(IGuideNextFacility());
}

Routine StageObject::IGuideNextFacility() {
  const int level = GetLatetsUnlockLevel();
  // GetLatetsUnlockLevel also answers 1 when nothing is on offer, so the level has to be checked
  // before it is pointed at.
  if (!IsPurchasable(level) || !GetFacilityByLevel(level)->PurchaseTransform()) co_return;

  UIManager& hud = *UIManager::Instance();
  const Vec3 target = GetFacilityByLevel(level)->PurchaseTransform()->Position() + Vec3(0, 1, 0);
  hud.ActivateArrow();
  // The target is fixed, but the cat moves, so the arrow is updated every frame until the next
  // level to buy changes.
  while (GetLatetsUnlockLevel() == level) {
    hud.OnArrowUpdate(GameScene::Instance()->player->BodyTransform().Position(), target);
    co_await NextFrame{};
  }
  hud.DisableArrows();
}

void StageObject::ShowNextPurchaseArea() {
  Node* spot = nullptr;
  for (const int level : _purchasableLevels) {
    if (RowOf(level).ContentType != Table_Stage_Data::kPreferredContent) continue;
    // No break: the last match in _purchasableLevels wins over earlier ones.
    spot = GetFacilityByLevel(level)->PurchaseTransform();
  }
  if (spot) CameraManager::Instance()->AddUniqueCameraEvent({.Destination = spot});
}

void StageObject::ShowExpansionEffect() const {
  for (const Node* point : expansionEffectTransform0) {
    EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Smoke_03, point->Position2D());
  }
}

void StageObject::AddIssue(int issueIndex, Node* transform, std::function<void()> action) {
  // An issue already listed under this index stays as it is, and the new one is ignored until
  // RemoveIssue has been called.
  issueList.try_emplace(issueIndex, Issue{transform, std::move(action)});
}

}  // namespace qb
