/*
 * Prepares a pooled box for use: it takes on the box kind, empties the inner stack, and loads the
 * two halves of the current stage's picture. Spawn runs all of this through Init, and KillDonutBox
 * undoes it. The inner stack's places are copied from a layout set up in the scene data.
 */
#include "stage/products/DonutsBox.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/PrefabManager.h"
#include "core/ResourcesLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/products/ProductStacker.h"

namespace qb {

QB_COMPONENT(DonutsBox);

void DonutsBox::StackerPos::ReadFields(Fields& fields) {
  fields.Read("PosType", PosType);
  fields.Read("PosList", PosList);
}

DonutsBox* DonutsBox::Spawn(Node& parent) {
  auto* box =
      PrefabManager::Instance()->GetPrefab<DonutsBox>(PrefabManager::KEY_PackageBox, parent);
  if (!box) return nullptr;
  box->GetNode().SetLocalScale(1);
  // Called for each box taken, since a reused one may still have another stage's picture.
  box->Init();
  return box;
}

void DonutsBox::ReadFields(Fields& fields) {
  Product::ReadFields(fields);
  fields.Require("inputStackers", inputStackers);
  fields.Require("sprites", sprites);
  // Init writes to the first and second sprite without checking, so the count is enforced at
  // loading.
  if (sprites.size() != 2) fields.Fail("needs two sprites");
  fields.Read("stackerPositions", stackerPositions);
  fields.ReadList("StackerPos", posList);
}

void DonutsBox::Init() {
  Product::Init();
  SetDonutsBox();
  GetNode().SetLocalPosition(Vec3(0));
  inputStackers->maxProductCount = GameConfig::PackageBoxCount;
  inputStackers->Init(GameConfig::PizzaIndex);

  const GameScene* scene = GameScene::Instance();
  // Without a stage the box is still empty and usable, but keeps the picture and places it had.
  if (!scene || !scene->currentStage) return;
  const std::string& picture = scene->currentStage->StageBaseData().ProductBoxPrefab;
  const auto half = [&](const char* suffix) {
    return ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_Product, picture + suffix);
  };
  sprites[0]->sprite = half("_1");
  sprites[1]->sprite = half("_0");
  SetInputStackerPos();
}

ProductStacker& DonutsBox::InputStackers() const { return *inputStackers; }

bool DonutsBox::isFullDonuts(int maxcount, const std::function<void()>& boxingcb) const {
  if (boxingcb) boxingcb();
  return inputStackers->CurrentProductCount() >= maxcount;
}

void DonutsBox::SetInputStackerPos() {
  const auto layout = std::find_if(posList.begin(), posList.end(), [](const StackerPos& candidate) {
    return candidate.PosType == E_PosType::Box;
  });
  // The places are matched by index, so a layout of another length is ignored and they stay where
  // they are.
  if (layout == posList.end() || layout->PosList.size() != stackerPositions.size()) return;

  for (size_t i = 0; i < stackerPositions.size(); ++i) {
    const Node& model = *layout->PosList[i];
    stackerPositions[i]->SetPosition(model.Position());
    stackerPositions[i]->SetLocalRotation(model.LocalRotation());
    stackerPositions[i]->SetLocalScale(model.LocalScale());
  }
}

void DonutsBox::KillDonutBox() {
  // The contents go first, while they are still children of the inner stack's columns, which is
  // where its Kill looks for them. The box's own Kill returns just the box.
  inputStackers->Kill();
  Kill();
}

}  // namespace qb
