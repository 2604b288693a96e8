/*
 * Loads the content, makes nodes of the documents that can stand alone and tries their components,
 * placing each failure at the line that names what is wrong where it can. The constructor loads
 * the animations, sets up the managers and makes the nodes; the components come last, since that
 * step walks the nodes and takes customers' bodies from the pools. The nodes stay in the scene,
 * where Find and ForEachComponent offer them to the other checks.
 */
#include "tools/content-check/Documents.h"

#include <algorithm>

#include "characters/CatBody.h"
#include "characters/Customer.h"
#include "core/ColorManager.h"
#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animators.h"
#include "engine/animation/Rig.h"
#include "engine/assets/AssetLoader.h"
#include "engine/base/Strings.h"
#include "engine/render/Atlases.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "tables/TableManager.h"
#include "tools/content-check/Inspection.h"

namespace qb {
namespace {

// An element's own attributes come before those of its children, so the visit follows the order of
// the document.
void ForEachAttribute(const Element& element, const std::function<void(const Attribute&)>& visit) {
  for (const Attribute& attribute : element.attributes) visit(attribute);
  for (const Element& child : element.children) ForEachAttribute(child, visit);
}

// Where a document first mentions a name.
Place PlaceOfName(const Element& document, std::string_view name) {
  std::optional<SourceLine> line;
  ForEachAttribute(document, [&](const Attribute& attribute) {
    const auto words = SplitWords(attribute.value);
    // A word counts up to its first comma: in "Walk,0.5" the name is Walk.
    const auto isName = [&](std::string_view word) { return Split(word, ',').front() == name; };
    if (!line && std::ranges::any_of(words, isName)) line = attribute.where;
  });
  // A name that is not written out in the document is placed at the document's own line.
  return PlaceOf(line.value_or(document.where));
}

// Runs the action on the document at an address, if that loads.
void WithDocument(Inspection& inspection, const std::string& address,
                  const std::function<void(const Element&)>& action) {
  const Element* document = nullptr;
  // There is no document to search for a line yet, so a failure to load is placed under "content".
  // The pointer then stays null and the action is not run.
  inspection.Attempt("content", [&] { document = AssetLoader::Instance()->LoadDocument(address); });
  if (!document) return;
  inspection.Attempt([&](std::string_view name) { return PlaceOfName(*document, name); },
                     [&] { action(*document); });
}

bool NeedsArguments(const std::string& address) {
  const std::string file = AssetLoader::SourceNameOf(address);
  // The file is parsed as written, so that a document in want of arguments is recognised before
  // anything loads it. One Param without a default is enough.
  const Element written =
      Element::Parse(AssetLoader::Instance()->ReadBytes(address + ".xml").value_or(""), file);
  return std::ranges::any_of(written.children, [](const Element& child) {
    return child.name == "Param" && !child.Find("default");
  });
}

void VisitComponents(Node& node, const Node& top, const Documents::Visitor& visit) {
  for (const Element& child : node.source->children) {
    // Elements other than Node are the components of this node. Child nodes are reached through
    // the live tree instead, and one without a source element is skipped with all below it.
    if (child.name != "Node") visit(child, node, top);
  }
  for (const auto& child : node.Children()) {
    if (child->source) VisitComponents(*child, top, visit);
  }
}

}  // namespace

Documents::Documents(Inspection& inspection) : _inspection(inspection) {
  LoadAnimations();
  LoadConfiguration();
  for (const std::string& address : ListStandalone()) Make(address);
  ForEachComponent([this](const Element& component, Node& node, const Node&) {
    _inspection.Attempt(PlaceOf(component.where), [&] { CheckComponent(component, node); });
  });
}

Node* Documents::Find(const std::string& address) const {
  const auto made = _made.find(address);
  // Null also for an address that was left out as part of another document or that failed to load.
  return made == _made.end() ? nullptr : made->second;
}

void Documents::ForEachComponent(const Visitor& visit) const {
  for (const auto& [address, top] : _made) VisitComponents(*top, *top, visit);
}

void Documents::LoadAnimations() {
  for (const std::string& address : AssetLoader::Instance()->ListDocuments("Animations")) {
    WithDocument(_inspection, address, [](const Element& document) {
      for (const std::string& sprite : Animators::Instance()->Load(document).sprites) {
        Atlases::Find(sprite);
      }
    });
  }
}

void Documents::LoadConfiguration() {
  // Each manager is set up only if its document loads. Otherwise it has no instance, which is why
  // other checks test for null.
  WithDocument(_inspection, "Scriptable/PrefabManager",
               [](const Element&) { PrefabManager::InitLocal(); });
  WithDocument(_inspection, "Scriptable/LocalColorManager",
               [](const Element&) { ColorManager::InitLocal(); });
  WithDocument(_inspection, "Scriptable/SoundManager", [](const Element& document) {
    SoundManager::InitLocal();
    // The manager reads a tune only when it is played.
    for (const Element& entry : document.children) {
      if (entry.name == "BGMData") AudioClip::Load(entry.Find("audioData")->value);
    }
  });
}

// A template that another one uses may need its arguments or its nodes, unless it is pooled too.
std::set<std::string> Documents::ListStandalone() {
  std::set<std::string> addresses;
  std::set<std::string, std::less<>> usedFiles;
  for (const char* folder : {"Scenes", "Stages", "Templates"}) {
    for (const std::string& address : AssetLoader::Instance()->ListDocuments(folder)) {
      const std::string file = AssetLoader::SourceNameOf(address);
      // Stays false when the file cannot be parsed, so such a document is left out after its
      // failure is noted.
      bool isLoadable = false;
      _inspection.Attempt(file, [&] { isLoadable = !NeedsArguments(address); });
      if (!isLoadable) continue;
      WithDocument(_inspection, address, [&](const Element& document) {
        addresses.insert(address);
        ForEachAttribute(document, [&](const Attribute& attribute) {
          // Attributes keep the file they were written in, even inside a document that uses a
          // template. If a scene uses Templates/Counter, the attributes from that template's file
          // mark it as used.
          if (attribute.where.file != file) usedFiles.emplace(attribute.where.file);
        });
      });
    }
  }
  // This waits until all folders are read, since a template may be listed before the document that
  // uses it. The pooled templates are added afterwards, or they would be erased here too.
  std::erase_if(addresses, [&](const std::string& address) {
    return usedFiles.contains(AssetLoader::SourceNameOf(address));
  });
  WithDocument(_inspection, "Scriptable/PrefabManager", [&](const Element& document) {
    ForEachAttribute(document, [&](const Attribute& attribute) {
      const bool isTemplate = attribute.value.starts_with("Templates/");
      if (isTemplate && AssetLoader::Instance()->LoadDocument(attribute.value)) {
        addresses.insert(attribute.value);
      }
    });
  });
  return addresses;
}

void Documents::Make(const std::string& address) {
  WithDocument(_inspection, address, [&](const Element& document) {
    // Made inactive, since the nodes are there to be inspected and not to play. The address is
    // recorded only once this has succeeded.
    Node& top = Instantiate(document, Scene::Instance()->Root(), {.isInactive = true});
    _made[address] = &top;
  });
}

void Documents::CheckComponent(const Element& component, Node& node) {
  if (component.name == "Animator") CheckAnimator(component, node);
  if (const Attribute* index = component.Find("index");
      index && component.name == "LocalizedText") {
    // An index that is not a number reads as 0, which asks for no text.
    const int text = ParseNumber<int>(index->value).value_or(0);
    // A separate Attempt places a missing text at the index itself and not at the component's
    // line.
    _inspection.Attempt(PlaceOf(index->where), [&] {
      if (text != 0) GameUtil::GetDes(text, Language::En);
    });
  }
}

// A customer is given its body only when it comes in, so it is tried with each.
void Documents::CheckAnimator(const Element& animator, Node& node) {
  const Element* file = AssetLoader::Instance()->LoadDocument(animator.Find("animations")->value);
  const AnimationSet& animations = Animators::Instance()->Load(*file);
  const bool awaitsBody = node.Children().empty() && node.GetComponentInParent<Customer>();
  if (!awaitsBody) {
    // Building the rig is the whole check, so the result is not used.
    const Rig rig(animations, node);
    return;
  }
  for (const Table_NPC_Data& breed : TableManager::NPC().Find(E_NPC::Customer)) {
    PrefabManager* pools = PrefabManager::Instance();
    const std::string key = PrefabManager::KeyOf(breed.Prefab);
    const CatBody* body = pools ? pools->GetPrefabObject<CatBody>(key) : nullptr;
    if (!body) continue;
    Node& fitting = Scene::Instance()->Root().AddChild("Fitting", false);
    // The body is copied from its source element, which leaves the pooled one untouched. Each copy
    // is called Cat before its rig is built, so that the same animations can address every breed.
    Instantiate(*body->GetNode().source, fitting).name = "Cat";
    const Rig rig(animations, fitting);
  }
}

}  // namespace qb
