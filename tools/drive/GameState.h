#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "tables/TutorialType.h"

namespace qb {

class Component;

// Between the engine's screen points and the driver's, which count from the top left.
Vec2 FlipScreenPoint(Vec2 point);

// As content names it.
std::string ClassNameOf(const Component& component);

// What can be seen of the running game from outside.
struct GameState {
  struct Player {
    Vec2 at{0};
    // The kind of each product in its hands.
    std::vector<int> carrying;
    int capacity = 0;
    bool isAuto = false;
  };

  // A stack of products.
  struct Stock {
    int kind = 0;
    int count = 0;
    int capacity = 0;
  };

  struct Facility {
    QB_MEMBER_ENUM(State, Locked, Purchasable, Purchased);

    int level = 0;
    std::string kind;
    State state{};
    // What is still to pay.
    BigInt remaining;
    std::map<std::string, Vec2> spots;
    // Its purchase spot is on the floor. So is that of a main gate that is still shut.
    bool takesPayment = false;

    // The rest holds once it is bought. The stacks that are filled, and the one that it fills.
    std::vector<Stock> inputs;
    std::optional<Stock> output;
    int bills = 0;
    bool isStaffed = false;
    // The customers in line at a counter.
    int queue = 0;
    // The seats at a table, and how many of them are taken.
    int seats = 0;
    int diners = 0;
    // By kind, what the car that waits at a drive-through has yet to get.
    std::map<int, int> order;
  };

  struct Guide {
    // A screen point from the top left, or else a point of the world.
    bool isOnScreen = false;
    Vec2 point{0};
  };

  struct Button {
    std::string name;
    std::string label;
    // From the top left.
    Rect rect;
  };

  // Floor leaves out the buttons and texts, which cost the most to read.
  enum class Detail { Floor, All };

  // These two change nothing.
  static GameState Read(Detail detail = Detail::All);
  static Vec2 PlayerPosition();

  // Null when a finger can press no such button now.
  const Button* FindButton(std::string_view name) const;

  bool loading = true;
  int stage = 0;
  BigInt money;
  int points = 0;
  int totalPoints = 0;
  Player player;
  int customers = 0;
  int staff = 0;
  // Where customers doze.
  std::vector<Vec2> sleepers;
  // In the order of their levels.
  std::vector<Facility> facilities;
  std::optional<E_TutorialType> tutorial;
  std::optional<Guide> guide;
  // Class names, the top one last.
  std::vector<std::string> popups;
  std::vector<Button> buttons;
  std::vector<std::string> texts;
  std::vector<std::string> clipped;
  std::vector<std::string> missing;
};

}  // namespace qb
