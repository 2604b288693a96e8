#pragma once

#include <string_view>

#include "engine/scene/Node.h"

// Lets content name a component class. Goes in the class's source file, inside namespace qb.
#define QB_COMPONENT(Class)                                                             \
  [[maybe_unused]] static const bool kRegistered##Class = ::qb::ComponentRegistry::Add( \
      #Class, [](::qb::Node& node) -> Component& { return node.AddComponent<Class>(); })

namespace qb {

// The component classes by name. It is filled before main() and never changes afterwards.
class ComponentRegistry {
 public:
  using Factory = Component& (*)(Node& node);

  static bool Add(std::string_view name, Factory factory) noexcept;
  // Null for a name that no class has.
  static Factory Find(std::string_view name);
};

}  // namespace qb
