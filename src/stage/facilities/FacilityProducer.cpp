/*
 * Turns time into products on a stack, for subclasses that add their own setup and effects through
 * hooks. InitProcess starts the Process routine if the facility is bought, idle and able to work;
 * the routine lays one product after another until CanProcess refuses. It does not restart by
 * itself, so the stack's push and pop callbacks call InitProcess again.
 */
#include "stage/facilities/FacilityProducer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "stage/products/Product.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/ColliderTrigger.h"

namespace qb {

void FacilityProducer::ReadFields(Fields& fields) {
  FacilityBase::ReadFields(fields);
  fields.Require("productStacker", productStacker);
  fields.Read("productTrigger", productTrigger);
  fields.Read("productThreshold", productThreshold);
  fields.Read("fakeProduct", fakeProduct);
  fields.Read("scaleInTime", scaleInTime);
}

ProductStacker* FacilityProducer::GetProductStacker() const { return productStacker; }

bool FacilityProducer::CanProcess() const { return !productStacker->IsMax(); }

std::vector<FacilityBase::NamedSpot> FacilityProducer::WorkSpots() const {
  return {{"product", productTrigger}};
}

void FacilityProducer::InitOutput(int kind) {
  KillFake();
  productStacker->Init(kind);
  productStacker->pushCB.Set(this, [this](int) { InitProcess(); });
  productStacker->popCB.Set(this, [this](int) {
    // This must come before InitProcess: FacilityFarm refuses to work while hasFake is set, so the
    // run would not resume.
    KillFake();
    InitProcess();
  });
}

void FacilityProducer::InitTrigger() {
  const auto onStand = [this] {
    if (_productSpot.elapsed >= productThreshold) HandToPlayer();
  };
  _productSpot.Attach(productTrigger, {.onEnter = [this] { productStacker->hasPlayer = true; },
                                       .onStand = onStand,
                                       .onExit = [this] { productStacker->hasPlayer = false; }});
}

void FacilityProducer::InitProcess() {
  // The running test keeps pushes made by the routine itself from starting a second one.
  if (IsPurchased() && !_processRoutine.IsRunning() && CanProcess()) {
    _processRoutine = StartRoutine(Process());
  }
}

Routine FacilityProducer::Process() {
  OnRunStarted();
  float worked = 0;
  while (CanProcess()) {
    do {
      co_await NextFrame{};
      worked += kFrameTime;
    } while (worked < processTime);
    // The surplus carries over: at a processTime of 1, 1.02 worked leaves 0.02 for the next
    // product. Growth is awaited below and comes on top.
    worked -= processTime;
    co_await LayProduct();
  }
  OnRunEnded();
}

Routine FacilityProducer::LayProduct() {
  // The column is chosen by the count before the push, so the new product is not yet included.
  Node& column = productStacker->GetStackParentTransform(productStacker->TempProductCount());
  Product& product = Product::Spawn(productStacker->CurrentProductIndex, column);
  productStacker->Push(&product, true, false);
  product.GetNode().SetLocalScale(0);
  OnProductLaid();

  // With a fake, the pushed product is left at scale 0 and the fake grows instead. In FacilityFarm
  // this also ends the run until KillFake clears the flag.
  hasFake = fakeProduct;
  Node& growing = hasFake ? fakeProduct->GetNode() : product.GetNode();
  growing.SetActive(true);
  growing.SetLocalScale(0);
  const Tween growth = Tween::Scale(growing, 1, scaleInTime);
  co_await Until{[growth] { return !growth.IsPlaying(); }};
}

void FacilityProducer::KillFake() {
  if (!fakeProduct) return;
  // Completing the tween also releases LayProduct, which waits for it to stop playing.
  Tween::CompleteAll(fakeProduct->GetNode());
  hasFake = false;
  fakeProduct->GetNode().SetActive(false);
}

}  // namespace qb
