#pragma once

#include <vector>

namespace qb {

class Drawable;
class Node;

// The live drawables on and below a node, from the back to the front. It is worked out from the
// tree for each picture, so a frame that is not drawn pays nothing for it.
std::vector<Drawable*> InDrawOrder(const Node& root);

}  // namespace qb
