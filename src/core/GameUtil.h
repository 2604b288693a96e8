#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ADRewardLogType.h"
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "tables/BuffTables.h"
#include "tables/CostumeType.h"
#include "tables/Language.h"

namespace qb {

class Component;
class Node;
struct Table_Shop_Data;

// Texts, number formats and the small rules that the whole game shares. It has no state.
class GameUtil {
 public:
  // A text in the player's language. Index 0 is the empty text; a missing row gives a placeholder.
  static std::string GetDes(int index);
  static std::string GetDes(int index, Language language);
  // The text that holds a language's own name.
  static int GetLanguageIndex(Language language);
  static std::string GetGradeText(GradeType grade);

  // The language for a player who has not chosen one.
  static Language GetDeviceLanguage();
  // 1 to 3, by the device's language. It selects advertisement rules and offers.
  static int GetNationalGroupID();

  // `first` after a Korean syllable with a final consonant, `second` after one without, and
  // nothing after any other character. The object form counts a final rieul as none.
  static std::string GetKoreanPrepositionalParticle(std::string_view targetWord,
                                                    std::string_view first,
                                                    std::string_view second);
  static std::string GetKoreanObjectPrepositionalParticle(std::string_view targetWord,
                                                          std::string_view first,
                                                          std::string_view second);

  // Three digits and a letter for each factor of 1000: 1234 is "1.23A".
  static std::string ConvertNumberToShort(const BigInt& value);
  // Seconds as "1h 2m", reaching at most unitCount units down from the largest.
  static std::string ConvertTimeToUnit(int time, bool isLocalize, int unitCount);
  // Seconds as "01:02", with at most unitCount fields. Only the low 32 bits of the time count.
  static std::string ConvertTimeToSimple(std::int64_t time, int unitCount);
  // Seconds as "00:01:02", always with the hours.
  static std::string ConvertTimeToClock(int time);

  // isBottom: offered on the shop floor, not on the upgrade screen.
  static ADRewardLogType GetADLogTypeByBuffGroup(E_BuffGroup group, bool isBottom);
  static ADRewardLogType GetADLogTypeShopData(const Table_Shop_Data& shopData);

  // Sprite names: an icon is in the UIIcon atlas, the others in Products.
  static std::string GetProductPath(int product, int stage, bool isIcon);
  static std::string GetEatProductPath(int product, int stage, bool isEat);

  static float GetZPosInStage(float xyPos, int roomOrder);
  static int GetSortingOrder(float ypos);
  // Where a floor coordinate lies in the world.
  static Vec2 CalculatePosition(Vec2 coordinatePosition);
  static Vec2 CalculatePosition(int x, int y) { return CalculatePosition(Vec2(x, y)); }
  // Where a world point lies on a canvas that covers the camera's view, from the canvas's centre.
  static Vec2 WorldToCanvasPosition(const Rect& cameraView, Vec2 worldPos, Vec2 canvasSize);

  // A new marker somewhere in the circle. It is destroyed with the current stage.
  static Node* GetRandomPosition(Vec3 center, float diameter);
  // Depth first; null when no descendant has the name.
  static Node* FindChildRecursive(const Node& parent, std::string_view name);

  // Sorts pointers or Refs to components, the nearest to the target first.
  template <class Handle>
  static void ShuffleByDistance(std::vector<Handle>& list, const Node& target) {
    std::sort(list.begin(), list.end(), [&](const Handle& a, const Handle& b) {
      return Distance(*a, target) < Distance(*b, target);
    });
  }

 private:
  static float Distance(const Component& component, const Node& target);
};

}  // namespace qb
