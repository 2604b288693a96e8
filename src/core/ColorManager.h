/*
 * Declares a palette whose entries are found by exact name, along with constants for the names
 * that code asks for. Callers pass a name, a grade or a button style, and the last two are
 * translated into names before the lookup. A new constant, grade or style therefore needs a
 * matching entry in the asset.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ScriptableBase.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "tables/CostumeType.h"

namespace qb {

// The enumerators' names become part of the colour keys, so renaming one changes which entry it
// finds.
QB_ENUM(CommonButtonColor, DISABLE, ORANGE, GREEN, PINK, RED, WHITE, YELLOW);

// The colours that code chooses between, by name.
class ColorManager : public ScriptableBase<ColorManager> {
 public:
  static constexpr std::string_view kAssetName = "LocalColorManager";

  static constexpr std::string_view WHITE = "WHITE";
  static constexpr std::string_view TEXT_ENABLE = "TEXT_ENABLE";
  static constexpr std::string_view TEXT_DISABLE = "TEXT_DISABLE";
  static constexpr std::string_view TEXT_ALERT = "TEXT_ALERT";
  static constexpr std::string_view TEXT_BUFF = "TEXT_BUFF";
  static constexpr std::string_view PRODUCT_DIM = "PRODUCT_DIM";

  // Each grade key is used twice: as it stands, and with _TEXT added for the colour of text.
  static constexpr std::string_view GRADE_COMMON = "GRADE_COMMON";
  static constexpr std::string_view GRADE_NORMAL = "GRADE_NORMAL";
  static constexpr std::string_view GRADE_RARE = "GRADE_RARE";
  static constexpr std::string_view GRADE_UNIQUE = "GRADE_UNIQUE";

  void ReadFields(Fields& fields) override;

  // White for a name that it doesn't have.
  Color GetColor(std::string_view key) const;
  Color GetGradeColor(GradeType grade) const;
  Color GetGradeTextColor(GradeType grade) const;
  // One colour: the background.
  std::vector<Color> GetCommonButtonColors(CommonButtonColor color) const;

 private:
  struct ColorData {
    void ReadFields(Fields& fields);

    std::string key;
    Color color;
  };

  std::vector<ColorData> colorData;
};

}  // namespace qb
