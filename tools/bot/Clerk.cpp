/*
 * Answers the screen by at most one tap or swipe at a time, so that a visit to a popup spreads
 * over several calls of AnswerScreen; _looks and _pagesRead carry its progress and start again
 * when the top popup changes. Shop records the lowest price that it left unbought, and
 * ScreenToOpen uses it to tell whether the screen is worth opening again. Likewise ChooseNextShop
 * notes in _lastShop that no further shop could be opened, and ScreenToOpen then leaves the map
 * closed.
 */
#include "tools/bot/Clerk.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "tools/bot/Errands.h"
#include "tools/bot/Thumb.h"

namespace qb {
namespace {

struct UpgradeScreen {
  std::string_view popup;
  std::string_view button;
  // Tabs, or windows full of its list.
  int pages;
};
constexpr UpgradeScreen kFacilityScreen{"PopupFacilityUpgrade", "FacilityButton", 4};
constexpr UpgradeScreen kCatScreen{"PopupUpgrade", "UpgradeButton", 2};

constexpr int kNothingForSale = 1'000'000'000;
// A popup gets this many looks to show the button that the clerk waits for.
constexpr int kPatientLooks = 10;

bool IsPrice(const std::string& label) {
  return !label.empty() &&
         std::ranges::all_of(label, [](char letter) { return letter >= '0' && letter <= '9'; });
}

// The later steps that only point at the next slot leave the player free.
bool IsBeingTaught(const GameState& state) {
  using enum E_TutorialType;
  constexpr std::array kFreeSteps{Open_Table_2, Open_BoxMaker, Open_BoxDisplay, Open_Table_4,
                                  Guide_WorldMapIcon};
  return state.tutorial && std::ranges::count(kFreeSteps, *state.tutorial) == 0;
}

}  // namespace

bool Clerk::AnswerScreen(const GameState& state) {
  if (Press(state, "AdCloseButton") || Press(state, "CancelPurchaseButton")) return true;
  if (state.guide && state.guide->isOnScreen) {
    _thumb.Tap(state.guide->point);
    return true;
  }

  const std::string popup = state.popups.empty() ? "" : state.popups.back();
  if (popup != std::exchange(_popup, popup)) _looks = _pagesRead = 0;
  if (popup.empty()) return false;

  _thumb.Stop();
  // A state read for the floor alone may come without buttons; such a look is not counted.
  if (!state.buttons.empty()) AnswerPopup(state, popup);
  return true;
}

void Clerk::AnswerPopup(const GameState& state, const std::string& popup) {
  ++_looks;
  if (popup == kFacilityScreen.popup || popup == kCatScreen.popup) return Shop(state, popup);
  if (popup.starts_with("PopupWolrdMap")) return ChooseNextShop(state);
  // Nine looks wait for the button, and the tenth closes the popup.
  if (popup == "PopupVip" && (Press(state, "CollectButton") || _looks < kPatientLooks)) return;
  Close(state);
}

// The tutorial comes first, and so does a slot that costs less than two such upgrades.
bool Clerk::IsWorthBuying(const GameState& state, const BigInt& price) const {
  const GameState::Facility* slot = NextSlot(state);
  // With 100 left to pay on the slot, and money enough, an upgrade at 50 is bought and one at 51
  // waits.
  return _habits.buysUpgrades && !IsBeingTaught(state) && price <= state.money &&
         (!slot || 2 * price <= slot->remaining);
}

void Clerk::Shop(const GameState& state, const std::string& popup) {
  constexpr int kLongestVisit = 60;
  if (_looks > kLongestVisit) return Close(state);

  BigInt& cheapest = _cheapest[popup];
  // A screen that shows no price keeps this billion, so ScreenToOpen passes it over while there is
  // less money than that, or until the points change.
  if (_looks == 1) cheapest = kNothingForSale;

  for (const GameState::Button& button : state.buttons) {
    if (!IsPrice(button.label)) continue;
    const BigInt price(std::stoi(button.label));
    // A button goes by the money that there was when its screen was laid out.
    const bool isDeaf = _looks > 1 && _lastTap == std::pair(button.rect.min, price);
    // A deaf button is passed over, but its price still goes into the record below, so that the
    // screen can be opened again and laid out with the new money.
    if (!isDeaf && IsWorthBuying(state, price)) {
      _lastTap = {button.rect.min, price};
      return _thumb.Tap(button.rect.Center());
    }
    cheapest = std::min(cheapest, price);
  }

  const bool hasTabs = popup == kCatScreen.popup;
  // A page counts as read only when nothing on it was bought. The facility list gets three swipes
  // and closes at the fourth count, the cat screen one change of tab.
  if (!_habits.buysUpgrades || ++_pagesRead >= (hasTabs ? kCatScreen : kFacilityScreen).pages)
    return Close(state);
  if (hasTabs) {
    Press(state, "StaffTab");
  } else {
    _thumb.Swipe({300, 1100}, {300, 750});
  }
}

void Clerk::ChooseNextShop(const GameState& state) {
  const bool isReady = _habits.movesOn && state.points >= state.totalPoints;
  const bool isGuided = state.tutorial == E_TutorialType::Guide_WorldMapIcon;
  // A shop that is already open is entered rather than opened.
  if (isReady && (Press(state, "OpenButton") || Press(state, "EnterButton"))) return;
  // The tutorial may ask for the next shop before this one is complete; from stage 1 the button is
  // Shop2.
  if ((isReady || isGuided) && Press(state, fmt::format("Shop{}", state.stage + 1))) return;
  if (isReady) _lastShop = state.stage;
  Close(state);
}

void Clerk::Close(const GameState& state) {
  for (const std::string_view button : {"CloseButton", "ConfirmButton", "Dim"}) {
    if (Press(state, button)) return;
  }
}

std::string_view Clerk::ScreenToOpen(const GameState& state) {
  if (_habits.movesOn && state.points >= state.totalPoints && state.stage != _lastShop)
    return "WorldMapButton";

  if (state.points != std::exchange(_points, state.points)) _cheapest.clear();
  for (const UpgradeScreen& screen : {kFacilityScreen, kCatScreen}) {
    const auto seen = _cheapest.find(screen.popup);
    // A screen not read since the points changed counts as offering something for 1, so that it is
    // opened to learn its prices.
    if (IsWorthBuying(state, seen == _cheapest.end() ? BigInt(1) : seen->second))
      return screen.button;
  }
  return {};
}

bool Clerk::Press(const GameState& state, std::string_view button) {
  const GameState::Button* found = state.FindButton(button);
  if (found) _thumb.Tap(found->rect.Center());
  return found != nullptr;
}

}  // namespace qb
