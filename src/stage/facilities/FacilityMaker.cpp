/*
 * Sets up a machine from the facility table and keeps its pace and capacity in step with the
 * upgrades. InitStacker picks the product, reads the defaults and subscribes to the callbacks that
 * fit the table index. The making itself runs in FacilityProducer, which calls back here for the
 * sound and the handover. Tutorial steps come in pairs, one for pizza and one for coke, and
 * productId decides which of them is cleared.
 */
#include "stage/facilities/FacilityMaker.h"

#include "characters/Player.h"
#include "core/GameConfig.h"
#include "core/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/products/ProductStacker.h"
#include "tables/TableManager.h"

namespace qb {

QB_COMPONENT(FacilityMaker);

void FacilityMaker::OnDestroy() {
  // A looping sound does not end by itself, so it is stopped on the same node that started it.
  // Instance() may give null at this point, hence the test.
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->StopSFX(SFXType::SFX_Facility_DonutMaker, &VFXPoint());
  }
}

void FacilityMaker::InitStacker() {
  const std::vector<int> outputs = TableManager::Facility().GetOutProduct(FacilityTableIndex());
  // Of several outputs only the first is made; with none the id is 0.
  productId = outputs.empty() ? 0 : outputs.front();
  InitOutput(productId);
  processTime = FacilityData().ProductTimeDefault;
  productStacker->maxProductCount = FacilityData().ProductStackDefault;

  UserData& user = *UserData::Instance();
  // A machine with any other index gets no upgrade callbacks and stays with the table values
  // above.
  if (FacilityTableIndex() == GameConfig::PizzaFacilityIndex) {
    user._speedPizzaBuffCB.Set(this, &FacilityMaker::OnSpeedUpgrade);
    user._stackPizzaBuffCB.Set(this, &FacilityMaker::OnStackUpgrade);
  } else if (FacilityTableIndex() == GameConfig::CokeFacilityIndex) {
    user._speedColaBuffCB.Set(this, &FacilityMaker::OnSpeedUpgrade);
    user._stackColaBuffCB.Set(this, &FacilityMaker::OnStackUpgrade);
  }
}

void FacilityMaker::OnSpeedUpgrade(float value, float /*level*/) {
  processTime = UpgradedTime(value);
}

void FacilityMaker::OnStackUpgrade(float value, float /*level*/) {
  productStacker->maxProductCount = UpgradedCapacity(value);
  productStacker->SetMaxCount();
  // The run ends at a full stack, so new room has to start it again. If it is still running,
  // InitProcess does nothing.
  InitProcess();
}

void FacilityMaker::PurchasedCB(bool /*isLoad*/) {
  InitProcess();
  ClearStepOfKind(E_TutorialType::Open_PizzaMaker, E_TutorialType::Open_CokeMaker);
  if (UserData::Instance()->userTutorialData.IsTutorialCleared(E_TutorialType::Open_CokeMaker)) {
    GameScene::Instance()->currentStage->OpenedFacilityProduct(GameConfig::PizzaIndex);
  }
}

// A cat that comes with its hands already full has learnt the lesson too.
void FacilityMaker::HandToPlayer() {
  if (ThePlayer().TryPop(productStacker, productId) || ThePlayer().IsCarrying(productId)) {
    ClearStepOfKind(E_TutorialType::Guide_StackPizza, E_TutorialType::Guide_StackCoke);
  }
}

void FacilityMaker::OnRunStarted() {
  SoundManager::Instance()->PlayLoopSFX(SFXType::SFX_Facility_DonutMaker, &VFXPoint());
}

void FacilityMaker::ClearStepOfKind(E_TutorialType ofPizza, E_TutorialType ofCoke) const {
  if (productId == GameConfig::PizzaIndex) ClearTutorial(ofPizza);
  if (productId == GameConfig::CokeIndex) ClearTutorial(ofCoke);
}

}  // namespace qb
