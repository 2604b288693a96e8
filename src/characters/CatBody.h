#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace qb {

class SpriteRenderer;

// Knows which sprites of a cat or a car take the shop's two colours.
class CatBody : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // Hexadecimal codes without the "#". One that doesn't parse leaves its sprites as they are.
  void SetStaffUniform(std::string_view hexColor1, std::string_view hexColor2) const;
  void SetVehicleColor(std::string_view hexColor1, std::string_view hexColor2) const;

  Ref<SpriteRenderer> shadowSprite;

 private:
  std::vector<Ref<SpriteRenderer>> UniformSprites_1;
  std::vector<Ref<SpriteRenderer>> UniformSprites_2;
  std::vector<Ref<SpriteRenderer>> VehicleSprites_1;
  std::vector<Ref<SpriteRenderer>> VehicleSprites_2;
};

// Marks the pictures in which a body shows what it eats and what it drinks.
class EatTargetObject : public Component {};

}  // namespace qb
