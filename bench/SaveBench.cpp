/*
 * Times the same saving work against a store in memory and one on disk, so that the gap between
 * the two shows what the disk store costs.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/SqliteStore.h"
#include "tests/save/TestSave.h"

namespace qb {
namespace {

// What one collected bill saves in a fully built shop, and the frame's commit.
void CollectBills(benchmark::State& state, KeyValueStore& store) {
  TestSave save;
  UserData& user = save.user.emplace(store);
  // At 25 a pass, 80 million passes would be needed to earn this much.
  TableManager::Config_Setting().MoneyMaxLimit = 2'000'000'000;
  user.ChangeConceptIndex(1);
  UserStageData& stage = user.UserStageData();
  for (int id = 1; id <= 24; ++id) stage.SetFacilityRemainCost(id, 0);
  for (int id = 1; id <= 12; ++id) {
    stage.ChangeFacilityLevel(id);
    stage.SetStackMoneyRemainCost(id, 25, 1'000'000);
  }

  for (auto _ : state) {
    user.AddGoods(GoodsType::Money, 25, true);
    stage.SaveInCome(25);
    stage.SetStackMoneyRemainCost(1, 25, -1);
    store.Commit();
  }
}

void SaveBillInMemory(benchmark::State& state) {
  MemoryStore store;
  CollectBills(state, store);
}

void SaveBillOnDisk(benchmark::State& state) {
  // The process id keeps runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quillbox-bench-" + std::to_string(getpid()));
  {
    SqliteStore store(folder);
    CollectBills(state, store);
  }
  // The inner scope has destroyed the store by now, so it no longer uses the folder.
  std::filesystem::remove_all(folder);
}

BENCHMARK(SaveBillInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveBillOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qb
