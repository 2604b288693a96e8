/*
 * Flattens the node tree into a list of drawables from back to front. GatherEntries walks the tree
 * and folds each sorting group into one entry that holds what it encloses. AppendSorted then sorts
 * one level at a time and unfolds each group where it stands, so a group's members stay together.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace qb {
namespace {

// A drawable, or a sorting group with what is in it.
struct SortEntry {
  SortEntry(const Sortable& sortable, Drawable* drawable)
      : key(sortable.sortingLayer, sortable.sortingOrder, -sortable.GetNode().Position().z),
        drawable(drawable) {}

  // Tuples compare from left to right and the smallest is drawn first. Depth is negated so that z
  // 5 (key -5) comes before z 2 (key -2) and ends up behind it.
  std::tuple<SortingLayer, int, float> key;
  Drawable* drawable;
  std::vector<SortEntry> members;
};

void GatherEntries(const Node& node, std::vector<SortEntry>& entries) {
  // Entries from here on come from this node and below; earlier ones belong to other branches and
  // must not be drawn into its group.
  const auto first = static_cast<std::ptrdiff_t>(entries.size());
  const Sortable* group = nullptr;
  bool areChildrenDrawn = false;
  for (const auto& component : node.Components()) {
    Sortable* sortable = component->IsEnabled() ? component->AsSortable() : nullptr;
    if (!sortable) continue;
    if (Drawable* drawable = sortable->AsDrawable()) {
      entries.emplace_back(*drawable, drawable);
      areChildrenDrawn |= drawable->DrawsChildren();
    } else if (!group) {
      group = sortable;
    }
  }
  for (const auto& child : node.Children()) {
    if (!areChildrenDrawn && child->IsActiveSelf()) GatherEntries(*child, entries);
  }
  if (!group) return;

  SortEntry whole(*group, nullptr);
  whole.members.assign(std::move_iterator(entries.begin() + first),
                       std::move_iterator(entries.end()));
  // The moved-from entries are still in the list and have to go before the group takes their
  // place.
  entries.erase(entries.begin() + first, entries.end());
  entries.push_back(std::move(whole));
}

void AppendSorted(const std::vector<SortEntry>& entries, std::vector<Drawable*>& drawables) {
  std::vector<const SortEntry*> sorted;
  sorted.reserve(entries.size());
  for (const SortEntry& entry : entries) sorted.push_back(&entry);
  // The entries lie in memory as the tree has them, so their addresses break ties.
  std::sort(sorted.begin(), sorted.end(), [](const SortEntry* a, const SortEntry* b) {
    return a->key != b->key ? a->key < b->key : a < b;
  });
  for (const SortEntry* entry : sorted) {
    if (entry->drawable) {
      drawables.push_back(entry->drawable);
    } else {
      AppendSorted(entry->members, drawables);
    }
  }
}

}  // namespace

std::vector<Drawable*> InDrawOrder(const Node& root) {
  std::vector<SortEntry> entries;
  GatherEntries(root, entries);
  std::vector<Drawable*> drawables;
  AppendSorted(entries, drawables);
  return drawables;
}

}  // namespace qb
