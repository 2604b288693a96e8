#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Element.h"
#include "engine/scene/Node.h"

namespace qb {

struct InstantiateOptions {
  // The copy is left inactive, so that nothing in it wakes yet.
  bool isInactive = false;
  // For tools: told of a component that no class answers to, which is otherwise a ContentError.
  std::function<void(const Element& component)> onUnknownComponent;
};

// Makes the nodes and components that a template describes, as the last child of a parent. Throws
// ContentError for a mistake in it.
Node& Instantiate(const Element& nodeElement, Node& parent, const InstantiateOptions& options = {});

// Null when there is no template at the address.
Node* Instantiate(std::string_view address, Node& parent, const InstantiateOptions& options = {});

// Makes a node that came from content once more, as content describes it.
Node& Clone(const Node& original, Node& parent);

}  // namespace qb
