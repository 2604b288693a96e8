/*
 * Hangs a body, fetched by name, under an animator's node, and tints the body that a character
 * already has with the two colours in its stage's table row.
 */
#include "characters/CatBodyManager.h"

#include "characters/CatBody.h"
#include "core/PrefabManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "tables/TableManager.h"

namespace qb {

QB_COMPONENT(CatBodyManager);

void CatBodyManager::ReadFields(Fields& fields) { fields.Require("catBody", _catBody); }

CatBody* CatBodyManager::SetCatBody(std::string_view catbodyname, Animator& animator) {
  auto* body = PrefabManager::Instance()->GetPrefab<CatBody>(PrefabManager::KeyOf(catbodyname),
                                                             animator.GetNode());
  if (!body) return nullptr;

  body->GetNode().name = "Cat";
  body->GetNode().SetLocalPosition(Vec3(0));
  // Comes last, so that the animator binds with the new body in place and under its final name.
  animator.Rebind();
  return body;
}

void CatBodyManager::SetStaffUniform(int stage) const {
  const Table_Stage_Base_Data& row = TableManager::Stage_Base().Find(stage);
  _catBody->SetStaffUniform(row.Color1, row.Color2);
}

}  // namespace qb
