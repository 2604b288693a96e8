/*
 * Draws a playthrough as SVG text, with two panels over one time axis: income on top, waits
 * between purchases below. The Plotter's constructor goes through the samples for the highest
 * income, which sets the upper panel's scale; Draw then appends titles, scales and the curves and
 * bars of each shop to a single string. Later elements cover earlier ones, so the scales go in
 * before the curves. The playthrough must have at least one shop and outlive the Plotter.
 */
#include "tools/pace/Plot.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/pace/Report.h"

namespace qb {
namespace {

constexpr double kLeft = 72;
constexpr double kRight = 932;
// In seconds; a longer wait is drawn at the full height of its panel.
constexpr double kLongestWaitShown = 4 * 60;
// Money arrives in heaps, so the income is a mean over this much time to either side.
constexpr double kSmoothingSeconds = 200;
constexpr std::array kShopColours{"#E8604C", "#E8961E", "#2FA3A6"};

constexpr const char* kHead =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 960 600" width="960" height="600">
<style>
text { font: 600 13px Quicksand, sans-serif; fill: #4A3228; text-anchor: middle }
.title { font-size: 22px; font-weight: 700; text-anchor: start }
.caption { font-size: 15px; font-weight: 700; text-anchor: start }
.scale { text-anchor: end }
.rule { stroke: #4A3228; stroke-opacity: 0.12 }
</style>
<rect width="960" height="600" rx="16" fill="#FFF6E5"/>
)svg";

// A strip of the picture, whose values run from 0 at its bottom to `most` at its top.
struct Panel {
  // SVG counts y downwards, so larger values get a smaller y, and values above most stop at the
  // top. With top 428, bottom 540 and most 240, 120 gives 484 and 300 gives 428.
  double Y(double value) const { return bottom - (bottom - top) * std::min(value / most, 1.0); }

  double top;
  double bottom;
  double most;
};

// What came in nearer to the moment counts for more.
double IncomeAt(const ShopVisit& shop, double seconds) {
  Tally weighted;
  for (size_t i = 1; i < shop.samples.size(); ++i) {
    const Tally step = shop.samples[i] - shop.samples[i - 1];
    // A step that ends at the moment weighs 1, one 100 seconds away 0.5, and one 200 or more away
    // nothing. Income and time are weighted alike, so a steady income keeps its value. With a
    // single sample there is no step, and the result is 0.
    const double weight =
        std::max(1 - std::abs(shop.samples[i].seconds - seconds) / kSmoothingSeconds, 0.0);
    weighted.earned += weight * step.earned;
    weighted.seconds += weight * step.seconds;
  }
  return weighted.IncomePerMinute();
}

// The 1, 2 or 5 times a power of ten that divides a range into at most six parts.
double RoundStep(double range) {
  // For 700, a step of 100 would make seven parts, so it gives 200. No step is below 1.
  for (double power = 1;; power *= 10) {
    for (const double step : {power, 2 * power, 5 * power}) {
      if (range <= 6 * step) return step;
    }
  }
}

class Plotter {
 public:
  explicit Plotter(const Playthrough& play)
      : _play(play), _seconds(play.shops.back().samples.back().seconds) {
    for (const ShopVisit& shop : play.shops) {
      // The extra 12% leaves room above the highest point for the shop's name and bar.
      for (const Tally& sample : shop.samples)
        _income.most = std::max(_income.most, 1.12 * IncomeAt(shop, sample.seconds));
    }
  }

  // Moves the text out, so it is to be called on a temporary, once.
  std::string Draw() && {
    Label(kLeft, 40, "title", "The pace of Quillbox");
    Label(kLeft, _income.top - 12, "caption", "Income a minute, with a dot for each slot bought");
    Label(kLeft, _waits.top - 12, "caption", "Minutes since the last purchase, upgrades in pale");
    DrawScale(_income, RoundStep(_income.most), 1);
    DrawScale(_waits, 60, 60);
    for (int minute = 0; minute * 60 <= _seconds; minute += 10)
      Label(X(minute * 60), _waits.bottom + 20, "", std::to_string(minute));
    Label((kLeft + kRight) / 2, _waits.bottom + 42, "",
          "Minutes played by the bot, with no advertisements and no offers");

    for (const ShopVisit& shop : _play.shops) {
      // The fourth stage gets the first colour again.
      const char* colour = kShopColours[(shop.stage - 1) % kShopColours.size()];
      DrawIncome(shop, colour);
      DrawPurchases(shop, colour);
    }
    return std::move(_svg) + "</svg>\n";
  }

 private:
  // Time runs from the first launch, not from arriving in a shop, so the shops lie side by side.
  double X(double seconds) const { return kLeft + (kRight - kLeft) * seconds / _seconds; }

  void Label(double x, double y, std::string_view style, std::string_view text) {
    _svg += fmt::format("<text x='{:.0f}' y='{:.0f}' class='{}'>{}</text>\n", x, y, style, text);
  }

  // The unit turns values into what is printed: the waits are in seconds, and dividing by 60
  // labels them in minutes.
  void DrawScale(const Panel& panel, double step, double unit) {
    for (int line = 0; line * step <= panel.most; ++line) {
      const double y = panel.Y(line * step);
      _svg += fmt::format("<path class='rule' d='M{} {:.1f}H{}'/>\n", kLeft, y, kRight);
      Label(kLeft - 8, y + 4, "scale", fmt::format("{:.0f}", line * step / unit));
    }
  }

  void DrawIncome(const ShopVisit& shop, std::string_view colour) {
    std::string curve;
    for (const Tally& sample : shop.samples) {
      curve += fmt::format("{}{:.1f} {:.1f}", curve.empty() ? "M" : "L", X(sample.seconds),
                           _income.Y(IncomeAt(shop, sample.seconds)));
    }
    const double start = X(shop.samples.front().seconds);
    // The curve is used twice: here it is taken down to the bottom, back to its start and closed
    // to fill the area, and below it is drawn as an open line.
    _svg += fmt::format("<path d='{}V{}H{:.1f}Z' fill='{}' opacity='0.16'/>\n", curve,
                        _income.bottom, start, colour);
    _svg += fmt::format("<path d='{}' fill='none' stroke='{}' stroke-width='3'/>\n", curve, colour);
    Label((start + X(shop.samples.back().seconds)) / 2, _income.top + 18, "",
          fmt::format("Shop {} in {}", shop.stage, MinutesAndSeconds(shop.Seconds())));
    _svg += fmt::format("<path d='M{:.1f} {}H{:.1f}' stroke='{}' stroke-width='3'/>\n", start + 2,
                        _income.top + 2, X(shop.samples.back().seconds) - 2, colour);
  }

  void DrawPurchases(const ShopVisit& shop, std::string_view colour) {
    double last = shop.samples.front().seconds;
    for (const Purchase& purchase : shop.purchases) {
      const double now = purchase.when.seconds;
      // The exchange gives the time of the purchase before and stores this one, upgrades included:
      // after a purchase at 100, one at 130 gets a bar of 30 seconds.
      _svg +=
          fmt::format("<path d='M{:.1f} {}V{:.1f}' stroke='{}' stroke-width='2.5' opacity='{}'/>\n",
                      X(now), _waits.bottom, _waits.Y(now - std::exchange(last, now)), colour,
                      purchase.IsSlot() ? 1 : 0.4);
      if (!purchase.IsSlot()) continue;
      _svg += fmt::format(
          "<circle cx='{:.1f}' cy='{:.1f}' r='3.5' fill='#FFF' stroke='{}' stroke-width='2'/>\n",
          X(now), _income.Y(IncomeAt(shop, now)), colour);
    }
  }

  const Playthrough& _play;
  const double _seconds;
  Panel _income{.top = 88, .bottom = 380, .most = 1};
  const Panel _waits{.top = 428, .bottom = 540, .most = kLongestWaitShown};
  std::string _svg = kHead;
};

}  // namespace

std::string PlotPace(const Playthrough& play) { return Plotter(play).Draw(); }

}  // namespace qb
