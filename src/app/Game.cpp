/*
 * Brings up the engine, then the parts that live beside the scene, and last the main scene under
 * the scene's root. The order of the members sets the order of life: those declared first are
 * built first and destroyed last.
 */
#include "app/Game.h"

#include <fmt/format.h>

#include "app/Hooks.h"
#include "core/GameConfig.h"
#include "core/TimeHelper.h"
#include "engine/assets/AssetLoader.h"
#include "engine/base/Errors.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "save/SavedTableHooks.h"
#include "save/UserData.h"
#include "services/Services.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

constexpr std::string_view kMainScene = "Scenes/Main";

TableSources TablesInAssets() {
  return {.resources = [](const std::string& address) {
    return AssetLoader::Instance()->ReadBytes(address);
  }};
}

}  // namespace

// What lives beside the scene, from the lowest floor to the highest.
struct Game::Parts {
  Parts(KeyValueStore& store, const Providers& providers) : userData(store), services(providers) {}

  // Must stay above the tables, whose initializer uses it.
  SavedTableHooks tableHooks;
  TableManager tables{tableHooks, TablesInAssets()};
  GameConfig config;
  TimeHelper time;
  SceneCoreHooks coreHooks;
  SceneSaveHooks saveHooks;
  UserData userData;
  SceneServiceHooks serviceHooks;
  Services services;
};

Game::Game(const Platform& platform, const Providers& providers, std::uint64_t seed)
    : _engine(platform, seed), _parts(std::make_unique<Parts>(platform.store, providers)) {
  // Throwing here still destroys the parts and then the engine, though the destructor of Game
  // itself doesn't run.
  if (!Instantiate(kMainScene, Scene::Instance()->Root())) {
    throw FatalError(fmt::format("the game cannot start: there is no {}", kMainScene));
  }
}

// Defined here because unique_ptr needs the whole of Parts to delete it.
Game::~Game() = default;

}  // namespace qb
