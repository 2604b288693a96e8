#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "bench/Benchmarks.h"
#include "bench/BusyShop.h"
#include "bench/Samples.h"
#include "engine/navigation/NavMeshSurface.h"

namespace qb {
namespace {

// Times each frame that the bot plays, its commit included, and none of the bot's thinking.
class FrameTimes : public Tracked {
 public:
  explicit FrameTimes(Bot& bot) : _bot(bot) {
    bot.beforeFrame = [this] { Begin(); };
    bot.onFrame = [this] { End(); };
    TheStage().facilityAddCallback.Add(
        this, [this](int) { _framesAtRealPace = NavMeshSurface::kRebuildFrames + 1; });
  }
  ~FrameTimes() { _bot.beforeFrame = _bot.onFrame = nullptr; }

  Samples real;
  Samples processor;

 private:
  void Begin() {
    // The thread that rebuilds the navigation mesh gets the time that it has in a real game.
    if (_framesAtRealPace > 0) {
      --_framesAtRealPace;
      std::this_thread::sleep_for(std::chrono::duration<float>(kFrameTime));
    }
    _processorWatch.Restart();
    _realWatch.Restart();
  }

  void End() {
    const double realTime = _realWatch.Elapsed();
    processor.Add(_processorWatch.Elapsed());
    real.Add(realTime);
  }

  Bot& _bot;
  Stopwatch _realWatch;
  Stopwatch _processorWatch{Stopwatch::kThisThread};
  int _framesAtRealPace = 0;
};

struct CrowdCost {
  Samples logic;
  Samples customers;
};

// Opens the shop again for so many customers, and times it once they are all in. A shop lets a
// crowd thin out as fast as it serves it, so whoever leaves is replaced at once.
void PlayWithCustomers(BusyShop& shop, int count, float seconds, CrowdCost& cost) {
  TableManager::Stage_Base().mapTable[BusyShop::kStage].NpcCount = count;
  BusyShop::LeaveFor(BusyShop::kStage);
  FinishLoading(shop.game);
  while (CustomerSpawner::isFull(count)) {
    TheStage().Customers().SpawnCustomer();
    shop.game->Step(6);
  }

  const FrameTimes times(shop.bot);
  shop.bot.PlayUntil(
      [&](const GameState&) {
        while (CustomerSpawner::isFull(count)) TheStage().Customers().SpawnCustomer();
        cost.customers.Add(GameScene::Instance()->CurrentCustomerCount());
        return false;
      },
      seconds);
  cost.logic.Add(times.processor.Mean());
}

}  // namespace

// The bot buys the last slots and every upgrade on the way, so purchases, navigation rebuilds and
// the database's checkpoints are all among the frames.
void MeasureLogic(benchmark::State& state, Length length) {
  BusyShop shop(Amount(length, 6, 1));
  const FrameTimes times(shop.bot);
  if (!shop.bot.PlayUntil([](const GameState& game) { return !NextSlot(game); }, 600)) {
    throw DriveError("the shop is not completed: " + shop.bot.Describe());
  }
  shop.bot.Play(static_cast<float>(Amount(length, 30 * 60, 2)));

  state.counters["logic_mean"] = times.real.Mean();
  state.counters["logic_tail"] = times.real.Percentile(99.9);
  state.counters["logic_worst"] = times.real.Worst();
  state.counters["logic_mean_cpu"] = times.processor.Mean();
  state.counters["logic_tail_cpu"] = times.processor.Percentile(99.9);
  state.counters["logic_worst_cpu"] = times.processor.Worst();
}

void MeasureCrowd(benchmark::State& state, Length length) {
  BusyShop shop;
  shop.bot.habits.buysUpgrades = false;
  const int shipped = TheStage().StageBaseData().NpcCount;
  const auto seconds = static_cast<float>(Amount(length, 90, 1));

  CrowdCost usual;
  CrowdCost many;
  for (int turn = Amount(length, 3, 1); turn > 0; --turn) {
    PlayWithCustomers(shop, shipped, seconds, usual);
    // Those who have paid stay in the shop until they have walked out, so a shop holds more than
    // its table says; the crowd is ten times as many as the shop held.
    PlayWithCustomers(shop, static_cast<int>(10 * usual.customers.Mean()), seconds, many);
  }
  state.counters["crowd_ratio"] = many.logic.Mean() / usual.logic.Mean();
  state.counters["crowd_usual"] = usual.customers.Mean();
  state.counters["crowd_many"] = many.customers.Mean();
}

}  // namespace qb
