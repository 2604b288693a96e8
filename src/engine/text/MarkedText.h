#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace qb {

// A text as characters, each with the colour that the tags around it give it.
struct MarkedText {
  // What is not a well-formed colour tag stays as it is written.
  MarkedText(std::string_view utf8, bool readTags);

  std::u32string characters;
  std::vector<std::optional<Color>> colors;
};

}  // namespace qb
