/*
 * Holds the table from class names to the functions that add such a component to a node.
 */
#include "engine/scene/ComponentRegistry.h"

#include <unordered_map>

namespace qb {
namespace {

std::unordered_map<std::string_view, ComponentRegistry::Factory>& Factories() {
  // Built on first use, so registrations from other source files find it ready in whatever order
  // they are initialised.
  static std::unordered_map<std::string_view, ComponentRegistry::Factory> factories;
  return factories;
}

}  // namespace

bool ComponentRegistry::Add(std::string_view name, Factory factory) noexcept {
  return Factories().emplace(name, factory).second;
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second;
}

}  // namespace qb
