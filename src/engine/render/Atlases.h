#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"
#include "engine/render/Sprite.h"

namespace qb {

class Renderer;

// Finds sprites by address. An atlas's list is read when it is first needed, and kept.
class Atlases : public Singleton<Atlases> {
 public:
  Atlases();
  ~Atlases();

  // Null, and noted as missing, when there is none.
  static const Sprite* Find(std::string_view address);
  static const Sprite* Find(std::string_view atlas, std::string_view name);

  // Reads an atlas ahead of its first use.
  static void Load(std::string_view atlas);

  // Decodes the pages of every atlas that has been read. Templates are made behind the loading
  // screen, so that is where this takes its time, and not when a popup first shows a sprite.
  void DecodePages(Renderer& renderer);

 private:
  struct Atlas;

  const Atlas& Open(std::string_view name);

  std::map<std::string, std::unique_ptr<Atlas>, std::less<>> _atlases;
};

}  // namespace qb
