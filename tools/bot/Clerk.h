#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/drive/GameState.h"

namespace qb {

class Thumb;

// What the bot does besides running the shop, buying slots and pressing what is highlighted.
struct BotHabits {
  bool followsArrow = true;
  // Stocks, serves and collects of its own accord, and buys the next slot, besides what the arrow
  // asks. Without it a newcomer who does only as told is played.
  bool runsShop = true;
  bool buysUpgrades = true;
  // Opens the next shop when this one is complete.
  bool movesOn = true;
};

// The bot's dealings with the interface: it presses what is highlighted, buys upgrades, collects
// what a car pays, opens the next shop, and closes everything else unread.
class Clerk {
 public:
  Clerk(Thumb& thumb, const BotHabits& habits) : _thumb(thumb), _habits(habits) {}

  // Makes at most one move. False when nothing covers the floor.
  bool AnswerScreen(const GameState& state);
  // The button of the HUD behind which there may be something to do; empty when there is none.
  std::string_view ScreenToOpen(const GameState& state);
  // False when no finger can press it now.
  bool Press(const GameState& state, std::string_view button);

 private:
  void AnswerPopup(const GameState& state, const std::string& popup);
  void Shop(const GameState& state, const std::string& popup);
  bool IsWorthBuying(const GameState& state, const BigInt& price) const;
  void ChooseNextShop(const GameState& state);
  void Close(const GameState& state);

  Thumb& _thumb;
  const BotHabits& _habits;

  // The popup on top, how often it has been looked at, and how many of its pages have been read.
  std::string _popup;
  int _looks = 0;
  int _pagesRead = 0;
  // By upgrade screen, the lowest price that it showed, since the shop last grew.
  std::map<std::string, BigInt, std::less<>> _cheapest;
  std::pair<Vec2, BigInt> _lastTap;
  int _points = 0;
  int _lastShop = 0;
};

}  // namespace qb
