/*
 * Turns the counters that benchmarks leave in their runs into lines of text. For each run the
 * reporter walks one fixed list of figures, so that list sets the order, the wording and the
 * limits, and a counter that is not in it is not printed. An error is printed and remembered for
 * the caller, while a figure over its limit only gets a word at the end of its line.
 */
#include "bench/FigureTable.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>

namespace qb {
namespace {

// The counter must equal the key that a benchmark writes to state.counters, or the row is silently
// left out. A row may stop early: a missing unit is then empty and a missing limit is unset.
struct Figure {
  const char* counter;
  std::string_view label;
  std::string_view unit;
  std::optional<double> limit;
};

constexpr Figure kFigures[] = {
    {"memory_peak", "most memory without a renderer", "MB", 60},
    {"memory_drift", "change over two game hours and 50 stage changes", "%", 5},

    {"logic_mean", "a frame of the full third shop, mean", "ms", 0.2},
    {"logic_tail", "  99.9th percentile", "ms", 2},
    {"logic_worst", "  worst", "ms"},
    {"logic_mean_cpu", "  mean, processor time", "ms"},
    {"logic_tail_cpu", "  99.9th percentile, processor time", "ms"},
    {"logic_worst_cpu", "  worst, processor time", "ms"},

    {"crowd_ratio", "logic with ten times the customers", "x", 12},
    {"crowd_usual", "  customers, as shipped"},
    {"crowd_many", "  customers, crowded"},

    {"launch", "from the start of the process to a playable shop", "ms", 500},
    {"launch_cpu", "  processor time, all threads", "ms"},

    {"picture", "the full third shop and its HUD at 750 x 1334", "ms", 16},
    {"picture_ratio", "  against SDL alone for the same quads", "x", 1.15},
    {"picture_cpu", "  processor time, all threads", "ms"},
    {"picture_overdraw", "  times that a pixel is drawn"},
    {"picture_batches", "  batches"},

    {"laptop", "the same in a window of 559 x 994, on two threads", "ms"},
    {"laptop_cpu", "  processor time, all threads", "ms"},
    {"laptop_low_spec", "  in low-spec mode", "ms"},

    {"sprites", "2,000 moving tinted sprites", "ms"},
    {"sprites_ratio", "  against SDL alone for the same quads", "x", 1.15},

    {"hitch_none", "main thread's work for an ordinary frame and picture", "ms"},
    {"hitch_popup", "  at worst while a popup opens for the first time", "ms"},
    {"hitch_glyphs", "  at worst when every text changes its script", "ms"},
    {"hitch_loading", "  at worst behind the loading screen", "ms"},
    {"hitch_arrival", "  at worst on arriving in a shop", "ms"},
};

// A value equal to its limit still passes: for a limit of 16, 16 gives ok and 16.001 gives OVER.
std::string Verdict(const Figure& figure, double value) {
  if (!figure.limit) return {};
  return fmt::format("{:>6} {:<2}  {}", *figure.limit, figure.unit,
                     value <= *figure.limit ? "ok" : "OVER");
}

}  // namespace

bool FigureTable::ReportContext(const Context& context) {
  // The widths belong to those in ReportRuns: 9 + 54 + 9 = 72 ends "measured" above the values,
  // and a space, two for the unit, a space and six for the limit make the 10.
  GetOutputStream() << fmt::format("{} cores, load average {:.1f}\n{:>72}{:>10}\n",
                                   context.cpu_info.num_cpus,
                                   fmt::join(context.cpu_info.load_avg, " "), "measured", "limit");
  // With false the library would run no benchmark at all.
  return true;
}

void FigureTable::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    std::string heading = run.run_name.function_name + " " + run.aggregate_name;
    if (run.error_occurred) {
      // Nothing resets this, so one failed run marks the whole report.
      _hasFailed = true;
      GetOutputStream() << heading << "failed: " << run.error_message << '\n';
    }
    for (const Figure& figure : kFigures) {
      const auto counter = run.counters.find(figure.counter);
      if (counter == run.counters.end()) continue;
      const double value = counter->second;
      // The exchange empties the heading as it prints it, so only the first row of a run carries
      // the name.
      GetOutputStream() << fmt::format("{:<9}{:<54}{:>9.3f} {:<2} {}\n", std::exchange(heading, {}),
                                       figure.label, value, figure.unit, Verdict(figure, value));
    }
  }
  GetOutputStream().flush();
}

}  // namespace qb
