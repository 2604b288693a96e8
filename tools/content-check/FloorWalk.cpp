/*
 * Plays through every stage in the running game and tests, before each purchase and after the
 * last, whether the player can get where he must. WalkFloors switches the stages, WalkFloor offers
 * and buys the slots in row order, and a Floor judges one such moment. The navigation mesh has to
 * be rebuilt after each change and before each look, or the paths would be those of the floor
 * before it. One set of reported mistakes is handed along through all the moments of a stage.
 */
#include <algorithm>
#include <set>

#include "characters/ChaserRallyPoint.h"
#include "characters/Player.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Node.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/buffs/BuffArea.h"
#include "stage/facilities/FacilityDecoration.h"
#include "stage/triggers/ColliderTrigger.h"
#include "stage/triggers/MartDoor.h"
#include "tables/TableManager.h"
#include "tools/content-check/Checks.h"
#include "tools/content-check/Inspection.h"
#include "tools/drive/Driver.h"

namespace qb {
namespace {

// Walkers stop this far short of their goal, in world units, so that is near enough.
constexpr float kStoppingDistance = 0.6f;
// A spot whose middle is further than this from where a cat can stand lies under something.
constexpr float kSpotTolerance = 0.1f;
// The limit for a stage to load, and for a mesh to be rebuilt.
constexpr float kLoadingSeconds = 30;

// The floor of the loaded stage, as it stands between two purchases.
class Floor {
 public:
  // The moment is worded once here and added to each mistake when it is noted. It stays out of the
  // text by which repeats are known.
  Floor(Inspection& inspection, const StageObject& stage, int boughtCount)
      : _inspection(inspection),
        _stage(stage),
        _moment(fmt::format("with {} slots of stage {} bought", boughtCount,
                            stage.StageBaseData().Index)) {}

  void Check(std::set<std::string>& reported) const;

 private:
  std::vector<const Collider*> Spots() const;
  std::vector<const Node*> Places() const;
  // The player's cat as it would stand at the start.
  ColliderShape CatAtStart() const;
  // The path may end short of the goal, so its last point is measured too. If it ends 0.3 away,
  // that is too far for a spot at 0.1, but near enough for a place at 0.6.
  bool CanWalkTo(Vec2 goal, float tolerance) const;
  bool IsBarred(Vec2 goal) const;
  std::string NameOf(const Node& node) const;

  Inspection& _inspection;
  const StageObject& _stage;
  std::string _moment;
};

// Buff pads and the cleaner may appear at any time, so theirs always count.
std::vector<const Collider*> Floor::Spots() const {
  std::vector<const Collider*> spots;
  for (const FacilityBase* facility : _stage.Facilitys()) {
    for (const auto& [name, trigger] : facility->Spots()) {
      const Node& node = trigger->GetNode();
      // A spot that is hidden at this moment can't be stepped on, so it doesn't count yet. The
      // collider may be null here.
      if (node.IsActiveInHierarchy()) spots.push_back(node.GetComponent<Collider>());
    }
  }
  const auto addBelow = [&](const Component* owner) {
    const auto colliders = owner->GetNode().GetComponentsInChildren<Collider>(Inactive::Include);
    spots.insert(spots.end(), colliders.begin(), colliders.end());
  };
  std::ranges::for_each(_stage.GetNode().GetComponentsInChildren<BuffArea>(), addBelow);
  std::ranges::for_each(_stage.GetNode().GetComponentsInChildren<FacilityDecoration>(), addBelow);
  // Check reads every collider in the list, so the nulls have to go first.
  std::erase(spots, nullptr);
  return spots;
}

std::vector<const Node*> Floor::Places() const {
  // Points that walkers only need to come near. Check gives them the wider tolerance and doesn't
  // ask about barriers.
  std::vector<const Node*> places{_stage.PlayerStartPoint(), _stage.StaffStartPoint(),
                                  _stage.NpcSpawnPoint()};
  for (const MartDoor* door : _stage.MartDoors()) {
    places.push_back(door->MartDoorPosition());
    places.push_back(door->NPCSpawnPosition());
  }
  for (const auto* point : _stage.GetNode().GetComponentsInChildren<ChaserRallyPoint>()) {
    places.push_back(&point->GetNode());
  }
  return places;
}

bool Floor::CanWalkTo(Vec2 goal, float tolerance) const {
  const std::vector<Vec2> way =
      Navigation::Instance()->FindPath(_stage.PlayerStartPoint()->Position2D(), goal);
  return !way.empty() && glm::distance(way.back(), goal) <= tolerance;
}

// Whether the player's way there leads through a door that only the others may use.
bool Floor::IsBarred(Vec2 goal) const {
  // The way is sampled at this distance. A longer stride could step over a thin barrier without
  // noticing it.
  constexpr float kStride = 0.05f;
  std::vector<Collider*> barriers = _stage.GetNode().GetComponentsInChildren<Collider>();
  // Triggers stop nobody.
  std::erase_if(barriers, [](const Collider* collider) { return collider->isTrigger; });

  Vec2 point = _stage.PlayerStartPoint()->Position2D();
  // Without a path the loop doesn't run and the goal counts as not barred, so an unreachable spot
  // is reported once, by CanWalkTo.
  for (const Vec2 corner : Navigation::Instance()->FindPath(point, goal)) {
    // The point goes on from where it stopped, less than a stride from the corner. A corner 0.12
    // away takes two strides, and the last 0.02 are left out.
    while (glm::distance(point, corner) > kStride) {
      point = MoveTowards(point, corner, kStride);
      const auto stops = [&](const Collider* barrier) { return barrier->OverlapPoint(point); };
      if (std::ranges::any_of(barriers, stops)) return true;
    }
  }
  return false;
}

std::string Floor::NameOf(const Node& node) const {
  // Stated in floor coordinates, not in the world's. The text is also part of what tells mistakes
  // apart, so two nodes of one name are kept apart by where they stand.
  const Vec2 at = kFloorProjection.Inverse().Point(node.Position2D());
  return fmt::format("{} at floor {:.1f} {:.1f}", node.name, at.x, at.y);
}

// A mistake usually outlasts several purchases, and is reported only for the first.
void Floor::Check(std::set<std::string>& reported) const {
  // A mistake enters the set only when the rule is broken, and only the first entry is noted. The
  // set compares the text without the moment; with it, the same mistake would come back after each
  // purchase.
  const auto expect = [&](bool holds, const Node& node, const std::string& cause) {
    const std::string mistake = NameOf(node) + " " + cause;
    if (holds || !reported.insert(mistake).second) return;
    _inspection.Expect(false, PlaceOf(node), "{} {}", mistake, _moment);
  };

  const std::vector<const Collider*> spots = Spots();
  // The first facility's purchase spot is excused from the barrier rule, but must still be within
  // reach.
  const Node* gateSpot = _stage.Facilitys().front()->PurchaseTransform();
  for (auto spot = spots.begin(); spot != spots.end(); ++spot) {
    const Node& node = (*spot)->GetNode();
    const Vec2 middle = (*spot)->Bounds().Center();
    expect(CanWalkTo(middle, kSpotTolerance), node, "lies under something or cannot be reached");
    expect(&node == gateSpot || !IsBarred(middle), node, "lies beyond a barrier");
    // Runs only up to the spot itself, so each pair is compared once and no spot with itself. The
    // mistake is placed at the later of the two.
    for (auto other = spots.begin(); other != spot; ++other) {
      expect(!(*spot)->Shape().Overlaps((*other)->Shape()), node,
             "overlaps " + NameOf((*other)->GetNode()));
    }
  }
  for (const Node* place : Places()) {
    expect(CanWalkTo(place->Position2D(), kStoppingDistance), *place, "cannot be reached");
  }
  // A cat that starts on a spot sets it off as the shop opens, before the player has done a thing.
  const ColliderShape cat = CatAtStart();
  for (const Collider* spot : spots) {
    expect(!spot->Shape().Overlaps(cat), *_stage.PlayerStartPoint(),
           "stands on " + NameOf(spot->GetNode()));
  }
}

ColliderShape Floor::CatAtStart() const {
  const Node& cat = GameScene::Instance()->player->GetNode();
  ColliderShape shape = cat.GetComponent<Collider>()->Shape();
  // The cat in the scene stays where it is; only the shape is shifted. A cat at 1, 2 and a start
  // at 4, 2 shift it by 3, 0. Points and bounds must move together, or they would describe
  // different places.
  const Vec2 by = _stage.PlayerStartPoint()->Position2D() - cat.Position2D();
  for (Vec2& point : shape.points) point += by;
  shape.bounds = {shape.bounds.min + by, shape.bounds.max + by};
  return shape;
}

void RebuildMesh(Driver& game) {
  struct : Tracked {
    bool isDone = false;
  } listener;
  GameScene::Instance()->navUpdateCallBack.Add(&listener, [&] { listener.isDone = true; });
  game.Step(2);  // a new room is shown by a timeline
  // Forgets a rebuild that ended during the two steps above, so that the wait below is for the one
  // asked for here.
  listener.isDone = false;
  GameScene::Instance()->UpdateNavMesh();
  game.StepUntil([&] { return listener.isDone; }, kLoadingSeconds);
}

// The tutorial would hold back the offers, so each is made here.
void WalkFloor(Inspection& inspection, Driver& game, StageObject& stage) {
  std::set<std::string> reported;
  for (const Table_Stage_Data& row : stage.GetStageData()) {
    // Free slots are never offered for sale, so there is no moment before their purchase to look
    // at.
    if (row.UnlockCost <= 0) continue;
    stage.SetPurchasableObject(row.Level);
    RebuildMesh(game);
    // Looks while the slot is for sale but not yet bought, hence one less: Level 5 is checked with
    // 4 slots bought. The purchase has to follow the check, and sets up the floor for the next
    // row.
    Floor(inspection, stage, row.Level - 1).Check(reported);
    stage.SetPurchasedObject(row.Level, false, true, -1);
  }
  // The loop looks only before purchases, so the floor with everything bought needs a look of its
  // own.
  RebuildMesh(game);
  Floor(inspection, stage, static_cast<int>(stage.GetStageData().size())).Check(reported);
}

bool AwaitStage(Driver& game) {
  const GameScene& scene = *GameScene::Instance();
  // Both are needed: the stage must be complete and the scene no longer loading.
  return game.StepUntil([&] { return scene.loadStageComplete && !scene.IsLoading(); },
                        kLoadingSeconds);
}

}  // namespace

void WalkFloors(Inspection& inspection, Driver& game) {
  // NextStage needs a scene that is up, so the first stage is awaited before any switch.
  if (!inspection.Expect(AwaitStage(game), "content/scenes/Main.xml:1",
                         "the game does not start")) {
    return;
  }
  for (const auto& [stage, base] : TableManager::Stage_Base().mapTable) {
    const Place place = inspection.Row(TableManager::Stage_Base(), stage);
    // Keeps a fatal error to its own stage, so that the next ones are still walked.
    inspection.Attempt(place, [&] {
      GameScene::Instance()->NextStage(stage);
      if (inspection.Expect(AwaitStage(game), place, "stage {} does not start", stage)) {
        WalkFloor(inspection, game, *GameScene::Instance()->currentStage);
      }
    });
  }
}

}  // namespace qb
