#pragma once

#include <string_view>

namespace qb {

struct Sprite;

// A sprite of the interface's icon atlas. An empty name stands for no icon.
const Sprite* LoadIcon(std::string_view name);
// The product as the current shop sells it.
const Sprite* LoadProductIcon(int productIndex);

}  // namespace qb
