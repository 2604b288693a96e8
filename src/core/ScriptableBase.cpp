#include "core/ScriptableBase.h"

#include "engine/assets/AssetLoader.h"
#include "engine/base/Errors.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace qb {

void LoadScriptable(const std::string& address, Component& (*add)(Node& node)) {
  const Element* document = AssetLoader::Instance()->LoadDocument(address);
  // Every manager is needed, so the game stops rather than play on without one.
  if (!document) throw FatalError("the game cannot start: there is no " + address);
  Node& node = Scene::Instance()->Root().AddChild(document->name, false);
  Component& asset = add(node);
  Fields::ReadElement(*document, [&](Fields& fields) { asset.ReadFields(fields); });
  node.SetActive(true);
}

}  // namespace qb
