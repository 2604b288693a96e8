/*
 * Finds colours by name in a list read from the asset. Grades and button styles are first turned
 * into names, so every lookup ends in GetColor, which also logs a name that is missing.
 */
#include "core/ColorManager.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"

namespace qb {
namespace {

std::string_view ColorKeyOf(GradeType grade) {
  switch (grade) {
    case GradeType::Normal: return ColorManager::GRADE_NORMAL;
    case GradeType::Rare: return ColorManager::GRADE_RARE;
    case GradeType::Unique: return ColorManager::GRADE_UNIQUE;
    // A grade without a case of its own counts as common.
    default: return ColorManager::GRADE_COMMON;
  }
}

}  // namespace

void ColorManager::ColorData::ReadFields(Fields& fields) {
  fields.Require("key", key);
  fields.Require("color", color);
}

void ColorManager::ReadFields(Fields& fields) { fields.ReadList("ColorData", colorData); }

Color ColorManager::GetColor(std::string_view key) const {
  // The first entry with the name wins, so a later duplicate has no effect.
  for (const ColorData& data : colorData) {
    if (data.key == key) return data.color;
  }
  Log::Missing("colour", key);
  return {};
}

Color ColorManager::GetGradeColor(GradeType grade) const { return GetColor(ColorKeyOf(grade)); }

Color ColorManager::GetGradeTextColor(GradeType grade) const {
  // Rare, for example, looks up GRADE_RARE_TEXT.
  return GetColor(fmt::format("{}_TEXT", ColorKeyOf(grade)));
}

std::vector<Color> ColorManager::GetCommonButtonColors(CommonButtonColor color) const {
  // ORANGE becomes COMMON_BUTTON_ORANGE_BG.
  return {GetColor(fmt::format("COMMON_BUTTON_{}_BG", EnumName(color)))};
}

}  // namespace qb
