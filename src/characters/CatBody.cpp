/*
 * Recolours the sprites of a body from two colour codes, the first for the first list of a pair
 * and the second for the other. The lists come from the component's fields, and a code is parsed
 * once for its whole list.
 */
#include "characters/CatBody.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {
namespace {

void TintSprites(const std::vector<Ref<SpriteRenderer>>& sprites, std::string_view hexColor) {
  // A code such as "FF8800" is parsed as "#FF8800".
  const std::optional<Color> color = Color::Parse("#" + std::string(hexColor));
  if (!color) return;
  for (SpriteRenderer* sprite : sprites) sprite->color = *color;
}

}  // namespace

QB_COMPONENT(CatBody);
QB_COMPONENT(EatTargetObject);

void CatBody::ReadFields(Fields& fields) {
  fields.Read("shadowSprite", shadowSprite);
  fields.Read("UniformSprites_1", UniformSprites_1);
  fields.Read("UniformSprites_2", UniformSprites_2);
  fields.Read("VehicleSprites_1", VehicleSprites_1);
  fields.Read("VehicleSprites_2", VehicleSprites_2);
}

void CatBody::SetStaffUniform(std::string_view hexColor1, std::string_view hexColor2) const {
  // The two codes stand apart: if one fails to parse, the other is still applied.
  TintSprites(UniformSprites_1, hexColor1);
  TintSprites(UniformSprites_2, hexColor2);
}

void CatBody::SetVehicleColor(std::string_view hexColor1, std::string_view hexColor2) const {
  TintSprites(VehicleSprites_1, hexColor1);
  TintSprites(VehicleSprites_2, hexColor2);
}

}  // namespace qb
