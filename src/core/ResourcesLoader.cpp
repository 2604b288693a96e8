/*
 * Finds sprites in atlases by name and loads documents asynchronously. The sprite getters all end
 * in the LoadAtlasSprite that takes two names, so they differ only in how they build those names.
 * Documents take another path: Load in the header calls LoadCopy, which calls LoadResource, and
 * the callbacks run back up that chain.
 */
#include "core/ResourcesLoader.h"

#include "core/GameConfig.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Atlases.h"
#include "engine/scene/Instantiate.h"
#include "tables/TableManager.h"

namespace qb {

Routine ResourcesLoader::InitAtlas() {
  static constexpr std::string_view kAtlases[] = {Atlas_Product, Atlas_CostumeParts,
                                                  Atlas_UI_Common, Atlas_UI_Icon};
  for (const std::string_view atlas : kAtlases) {
    Atlases::Load(atlas);
    // The wait follows the last atlas too, so the routine ends a frame after everything is read.
    co_await NextFrame{};
  }
}

const Sprite* ResourcesLoader::LoadAtlasSprite(std::string_view atlasPath,
                                               std::string_view spriteName) {
  return Atlases::Find(atlasPath, spriteName);
}

const Sprite* ResourcesLoader::LoadAtlasSprite(std::string_view atlasPath, int spriteIndex) {
  return LoadAtlasSprite(atlasPath, std::to_string(spriteIndex));
}

const Sprite* ResourcesLoader::LoadADIcon() {
  return LoadAtlasSprite(Atlas_UI_Common, "UI_Icon_Ads");
}

const Sprite* ResourcesLoader::LoadLockIcon() {
  return LoadAtlasSprite(Atlas_UI_Common, "UI_Icon_Lock");
}

const Sprite* ResourcesLoader::LoadGoodsSprite(GoodsType goodsType) {
  return LoadGoodsSprite(EnumName(goodsType));
}

const Sprite* ResourcesLoader::LoadGoodsSprite(std::string_view spritepath) {
  // Callers pass the bare name: "None" would look up "UI_Icon_None".
  return LoadAtlasSprite(Atlas_UI_Icon, "UI_Icon_" + std::string(spritepath));
}

const Sprite* ResourcesLoader::LoadItemSprite(int itemIndex) {
  const GoodsType goodsType = GameConfig::GetGoodsType(itemIndex);
  if (goodsType != GoodsType::None) return LoadGoodsSprite(goodsType);
  // The table holds the whole sprite name, so no prefix is added as it is for goods. An empty name
  // gives null without a search.
  const std::string icon = TableManager::Item().Find(itemIndex).Icon;
  return icon.empty() ? nullptr : LoadAtlasSprite(Atlas_UI_Icon, icon);
}

void ResourcesLoader::LoadResource(std::string path, const Tracked* owner,
                                   std::function<void(const Element*)> onLoad) {
  AssetLoader::Instance()->LoadDocumentAsync(std::move(path), owner,
                                             [onLoad = std::move(onLoad)](const Element* document) {
                                               if (onLoad) onLoad(document);
                                             });
}

void ResourcesLoader::LoadCopy(std::string path, Node& parent, std::function<void(Node&)> onLoad) {
  LoadResource(std::move(path), &parent,
               [&parent, onLoad = std::move(onLoad)](const Element* document) {
                 // For a missing document the chain ends here and onLoad is not called. It is
                 // called unchecked otherwise, since Load passes a lambda even when its own
                 // callback is empty.
                 if (document) onLoad(Instantiate(*document, parent, {.isInactive = true}));
               });
}

}  // namespace qb
