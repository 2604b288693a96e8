/*
 * Measures the stage table and the customers' rows against fixed minimums and reports whatever
 * falls short to the Inspection. CheckAppearance takes the tunes stage by stage, then the colours
 * and the breeds over whole tables. A tune is judged twice, by the length of the built clip and by
 * the loop in the score it came from, which is looked up in the project's content/audio folder and
 * parsed anew.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "tables/TableManager.h"
#include "tools/content-check/Checks.h"
#include "tools/content-check/Inspection.h"
#include "tools/synth/ScoreParser.h"

namespace qb {
namespace {

constexpr double kShortestTune = 30;  // seconds
constexpr int kBreeds = 8;

// The score that a clip of the build was played from, or none.
std::optional<std::filesystem::path> ScoreOf(const std::filesystem::path& audio,
                                             const AudioClip& clip) {
  // Only the last part of the address counts: one that ends in "shop/morning" looks for
  // "morning.score". The first file of that name in any folder is taken, so score names must be
  // unique.
  const std::string file = std::filesystem::path(clip.address).filename().string() + ".score";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(audio)) {
    if (entry.path().filename() == file) return entry.path();
  }
  return std::nullopt;
}

// Whether the score ends where it begins, so that the tune comes round without a click.
bool Loops(const std::filesystem::path& audio, const std::filesystem::path& score) {
  // One parser takes both files, the instruments first, so that they are known when the score is
  // read. A file that cannot be read counts as empty.
  ScoreParser parser;
  for (const std::filesystem::path& path : {audio / "instruments.txt", score}) {
    parser.Read(path.string(), ReadFile(path).value_or(""));
  }
  return parser.Finish().loopBeats > 0;
}

void CheckTune(Inspection& inspection, const Table_Stage_Base_Data& stage) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  // The manager reads a tune only when it is played, so playing it is the way to its clip.
  sound->PlayBGM(stage.StageBgm, false);
  const AudioClip* clip = sound->BGMClip();
  if (!clip) return;  // noted as missing where the tables' names are checked

  const Place place = inspection.Row(TableManager::Stage_Base(), stage.Index);
  // A tune that is too short goes on to the check of its loop, so one run reports both.
  inspection.Expect(clip->length >= kShortestTune, place,
                    "the tune of stage {} lasts {:.1f} s, and a shop's tune at least {} s",
                    stage.Index, clip->length, kShortestTune);
  const std::filesystem::path audio =
      std::filesystem::path(inspection.ProjectDir()) / "content/audio";
  const std::optional<std::filesystem::path> score = ScoreOf(audio, *clip);
  if (!inspection.Expect(score.has_value(), place, "there is no score for {}", clip->address)) {
    return;
  }
  inspection.Attempt(place, [&] {
    inspection.Expect(Loops(audio, *score), place,
                      "the tune of stage {} needs a loop in its score, or it clicks as it restarts",
                      stage.Index);
  });
}

// The colours go on the walls, the uniforms and the cars, which tell one shop from another.
void CheckColours(Inspection& inspection) {
  std::map<std::string, int> owners;
  for (const auto& [index, stage] : TableManager::Stage_Base().mapTable) {
    for (const std::string& colour : {stage.Color1, stage.Color2}) {
      // try_emplace keeps the first owner. If stages 1 and 2 both wear one colour, the finding
      // stands at stage 2 and names stage 1. Colours are compared as text.
      const auto [owner, isNew] = owners.try_emplace(colour, index);
      inspection.Expect(isNew, inspection.Row(TableManager::Stage_Base(), index),
                        "stage {} wears {}, which stage {} has already", index, colour,
                        owner->second);
    }
  }
}

void CheckBreeds(Inspection& inspection) {
  std::set<std::string> breeds;
  for (const Table_NPC_Data& row : TableManager::NPC().Find(E_NPC::Customer)) {
    // Rows that share a prefab count as one breed.
    breeds.insert(row.Prefab);
  }
  inspection.Expect(std::ssize(breeds) >= kBreeds, inspection.Header(TableManager::NPC()),
                    "customers come in {} breeds, and a shop needs {}", breeds.size(), kBreeds);
}

}  // namespace

void CheckAppearance(Inspection& inspection) {
  for (const auto& [index, stage] : TableManager::Stage_Base().mapTable) {
    CheckTune(inspection, stage);
  }
  CheckColours(inspection);
  CheckBreeds(inspection);
}

}  // namespace qb
