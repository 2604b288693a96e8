#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "tables/GoodsType.h"

namespace qb {

struct Sprite;

// The sprites that code chooses by name, and documents by address. Whatever is absent is null.
class ResourcesLoader {
 public:
  static constexpr std::string_view Atlas_Product = "Products";
  static constexpr std::string_view Atlas_CostumeParts = "CostumeParts";
  static constexpr std::string_view Atlas_UI_Common = "UICommon";
  static constexpr std::string_view Atlas_UI_Icon = "UIIcon";

  // Reads those four, one a frame.
  static Routine InitAtlas();

  static const Sprite* LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName);
  static const Sprite* LoadAtlasSprite(std::string_view atlasPath, int spriteIndex);
  static const Sprite* LoadADIcon();
  static const Sprite* LoadLockIcon();
  static const Sprite* LoadGoodsSprite(GoodsType goodsType);
  static const Sprite* LoadGoodsSprite(std::string_view spritepath);
  // The sprite of the goods with that index, or else the icon of the item.
  static const Sprite* LoadItemSprite(int itemIndex);

  // Calls back in a later frame, with null when there is no such document.
  static void LoadResource(std::string path, const Tracked* owner,
                           std::function<void(const Element* document)> onLoad);

  // Loads a template, and calls back with the T on an inactive copy of it, if it has one.
  template <class T>
  static void Load(std::string path, Node& parent, std::function<void(T& component)> onLoad) {
    LoadCopy(std::move(path), parent, [onLoad = std::move(onLoad)](Node& copy) {
      T* component = copy.GetComponent<T>();
      if (!component) return copy.Destroy();
      if (onLoad) onLoad(*component);
    });
  }

 private:
  static void LoadCopy(std::string path, Node& parent, std::function<void(Node& copy)> onLoad);
};

}  // namespace qb
