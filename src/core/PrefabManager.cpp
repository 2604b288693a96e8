/*
 * Keeps templates by key and recycles the copies made from them. GetPrefab first takes an idle
 * copy from the key's pool and otherwise has FindTemplate choose a template and MakeCopy build
 * from it; KillPrefab puts the copy back. _objectPool holds the idle copies by key and _idle
 * records the same nodes by address, so the two must change together. Popups and effects have
 * their own tables and aren't pooled.
 */
#include "core/PrefabManager.h"

#include <algorithm>

#include "core/CoreHooks.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace qb {
namespace {

// Of two entries with one key, the first counts.
template <class Templates>
void ReadTemplates(Fields& fields, std::string_view entryName, std::string_view attribute,
                   Templates& templates) {
  fields.ForEach(entryName, [&](Fields& entry) {
    typename Templates::key_type key{};
    const Element* element = nullptr;
    entry.Require("key", key);
    entry.Require(attribute, element);
    templates.emplace(std::move(key), element);
  });
}

}  // namespace

void PrefabManager::PrefabData::ReadFields(Fields& fields) {
  fields.Require("key", key);
  fields.Require("gameObject", gameObject);
}

void PrefabManager::ReadFields(Fields& fields) {
  // A list and not a map, because several templates may share a key; FindTemplate tells them apart
  // by the component they carry.
  fields.ReadList("PrefabData", prefabData);
  ReadTemplates(fields, "PopupData", "popupBase", popupData);
  ReadTemplates(fields, "VFXData", "particleItem", vfxData);
  fields.Read("customerPool", customerPool);
  fields.Read("staffPool", staffPool);
  fields.Read("productPool", productPool);
  fields.Read("purchaseBubblePool", purchaseBubblePool);
}

Routine PrefabManager::InitPool() {
  Prefill(KEY_Customer, customerPool);
  Prefill(KEY_Staff, staffPool);
  Prefill(KEY_Product, productPool);
  Prefill(KEY_PurchaseBubble, purchaseBubblePool);
  co_await NextFrame{};
}

void PrefabManager::Prefill(std::string_view poolKey, int count) {
  const auto entry = std::find_if(prefabData.begin(), prefabData.end(),
                                  [&](const PrefabData& data) { return data.key == poolKey; });
  // A key without a template is passed over silently here, unlike in FindTemplate, which logs it.
  if (entry == prefabData.end()) return;
  for (int i = 0; i < count; ++i) {
    // A new copy enters the pool by the same way as a used one, so it ends up inactive, under the
    // pool's node and marked idle.
    KillPrefab(poolKey, &Instantiate(*entry->gameObject, ObjectPoolParent()));
  }
}

Node& PrefabManager::ObjectPoolParent() {
  // Looked up again whenever the Ref is empty; a node is added only if the scene has none of that
  // name.
  if (!objectPoolParent) objectPoolParent = Scene::Instance()->Find("ObjectPool");
  if (!objectPoolParent) objectPoolParent = &Scene::Instance()->Root().AddChild("ObjectPool");
  return *objectPoolParent;
}

void PrefabManager::KillPrefab(std::string_view poolKey, Node* obj) {
  // Prototypes are the direct children of this manager's own node. One that got into the pool
  // would be given out as a copy.
  const bool isPrototype = obj && obj->Parent() == &GetNode();
  // The lookup adds an empty entry for a node not seen before, which reads as not idle.
  if (!obj || isPrototype || _idle[obj]) return;

  // Marked first, because whatever reacts to the deactivation may hand it back as well.
  _idle[obj] = obj;
  obj->SetActive(false);
  obj->SetParent(ObjectPoolParent());
  _objectPool[std::string(poolKey)].emplace_back(obj);
}

Node* PrefabManager::TakeIdle(std::string_view poolKey, Node& parent) {
  const auto pool = _objectPool.find(poolKey);
  if (pool == _objectPool.end()) return nullptr;
  // Idle copies can be destroyed while they wait, so empty Refs are dropped from the top until a
  // living copy turns up.
  std::vector<Ref<Node>>& stack = pool->second;
  while (!stack.empty() && !stack.back()) stack.pop_back();
  if (stack.empty()) return nullptr;

  Node* copy = stack.back();
  stack.pop_back();
  // Unmarked before it is activated; otherwise a copy handed back during its activation would be
  // taken for idle and ignored.
  _idle.erase(copy);
  // Moved before it is activated, so whatever reacts to the activation already finds it under its
  // new parent.
  copy->SetParent(parent);
  copy->SetActive(true);
  return copy;
}

const Node* PrefabManager::FindTemplate(std::string_view key, bool (*suits)(const Node&)) {
  for (PrefabData& data : prefabData) {
    if (data.key != key) continue;
    if (!data.prototype) {
      // Made once and kept inactive under this manager, so that its components can be examined
      // without running.
      data.prototype = &Instantiate(*data.gameObject, GetNode(), {.isInactive = true});
    }
    // A template without the wanted component doesn't end the search; a later one with the same
    // key may have it.
    if (suits(*data.prototype)) return data.prototype;
  }
  Log::Missing("template", key);
  return nullptr;
}

Node* PrefabManager::MakeCopy(const Node* prototype, Node& parent) {
  if (!prototype) return nullptr;
  // Copies the element that the prototype came from, not the prototype node, so changes to that
  // node don't spread.
  Node& copy = Instantiate(*prototype->source, parent);
  copy.SetActive(true);
  return &copy;
}

Node* PrefabManager::MakePopup(std::string_view key, Node& parent, bool isDestroy) {
  const auto entry = popupData.find(key);
  if (entry == popupData.end()) {
    Log::Missing("template", key);
    return nullptr;
  }
  Node& popup = Instantiate(*entry->second, parent, {.isInactive = true});
  // Set while the popup is still inactive, so the callback is in place before the caller can show
  // or close it.
  CoreHooks::Instance()->SetPopupCloseCallback(popup, isDestroy);
  return &popup;
}

const Element* PrefabManager::GetParticleObject(VFX_Type key) const {
  if (const auto entry = vfxData.find(key); entry != vfxData.end()) return entry->second;
  Log::Missing("template", EnumName(key));
  return nullptr;
}

}  // namespace qb
