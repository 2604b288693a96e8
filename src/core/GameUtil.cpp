/*
 * Answers questions of wording, formatting, naming and placement from the tables, the device and
 * its arguments. Text lookups end in the two-argument GetDes, which returns a visible placeholder
 * instead of failing; grade names and localized time units pass through it. The number and time
 * formatters cut digits and units off and never round. GetRandomPosition differs from the rest in
 * that it adds a node to the scene at each call.
 */
#include "core/GameUtil.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/CoreHooks.h"
#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

constexpr int kKoreanNameText = 1200;
constexpr int kEnglishNameText = 1201;
// The text of the Normal grade; the other grades follow it in the order of the enum.
constexpr int kFirstGradeText = 5013;

struct TimeUnit {
  int seconds;
  std::string_view letter;
  int text;
};
// Largest first, ending at one second. ConvertTimeToUnit walks down this list and relies on the
// last entry to print something even for 0, as "0s".
constexpr std::array<TimeUnit, 4> kTimeUnits{
    {{86400, "d", 1050}, {3600, "h", 1051}, {60, "m", 1052}, {1, "s", 1053}}};

// The number of the final consonant of a word's last syllable: 0 for none, and nothing at all when
// the word does not end in Hangul.
std::optional<int> FinalConsonant(std::string_view word) {
  char32_t last = 0;
  while (!word.empty()) last = TakeCharacter(word);
  // An empty word leaves `last` at 0 and so counts as not Hangul.
  if (last < 0xAC00 || last > 0xD7A3) return std::nullopt;
  // Hangul syllables are laid out in blocks of 28, one place for each final consonant and the
  // first for none, so the remainder is the final: 0xAC00 gives 0 and 0xAC01 gives 1.
  return static_cast<int>(last - 0xAC00) % 28;
}

}  // namespace

std::string GameUtil::GetDes(int index) {
  return index == 0 ? std::string() : GetDes(index, CoreHooks::Instance()->UserLanguage());
}

std::string GameUtil::GetDes(int index, Language language) {
  const Table_String_Data& row = TableManager::String().Find(index);
  // A row whose Index is 0 stands for a missing one, which is why 0 can't be the index of a real
  // text.
  if (row.Index == 0) {
    Log::Missing("text", std::to_string(index));
    return fmt::format("string error : {}", index);
  }
  const std::string* text = row.In(language);
  // An empty text is logged but still returned as it is; the placeholder is for a null from In.
  if (!text || text->empty())
    Log::Missing("text", fmt::format("{} in {}", index, EnumName(language)));
  return text ? *text : fmt::format("empty : {}", index);
}

int GameUtil::GetLanguageIndex(Language language) {
  if (language == Language::Ko) return kKoreanNameText;
  // English itself lands here, along with everything outside the range from Ja to zh_TV. Inside it
  // the texts follow the order of the enum, from Ja at 1202, so reordering Language would mix up
  // the names.
  if (language < Language::Ja || language > Language::zh_TV) return kEnglishNameText;
  return kEnglishNameText + 1 + static_cast<int>(language) - static_cast<int>(Language::Ja);
}

std::string GameUtil::GetGradeText(GradeType grade) {
  // A value outside the named grades gives an empty text without a lookup, so nothing is logged.
  if (grade < GradeType::Normal || grade > GradeType::Unique) return {};
  return GetDes(kFirstGradeText + static_cast<int>(grade) - static_cast<int>(GradeType::Normal));
}

Language GameUtil::GetDeviceLanguage() {
  switch (Device::Instance()->Language()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return Language::zh_CN;
    case SystemLanguage::ChineseTraditional: return Language::zh_TV;
    case SystemLanguage::French: return Language::Fr;
    case SystemLanguage::German: return Language::DE;
    case SystemLanguage::Indonesian: return Language::ID;
    case SystemLanguage::Japanese: return Language::Ja;
    case SystemLanguage::Korean: return Language::Ko;
    case SystemLanguage::Portuguese: return Language::pt_PT;
    case SystemLanguage::Spanish: return Language::ES;
    case SystemLanguage::Thai: return Language::th;
    case SystemLanguage::Vietnamese: return Language::vi;
    default: return Language::En;
  }
}

int GameUtil::GetNationalGroupID() {
  const int language = static_cast<int>(Device::Instance()->Language());
  // The first row for the device's language decides; a language without a row falls into group 1.
  for (const auto& [index, row] : TableManager::LangControl().mapTable) {
    if (row.Language == language) return row.Group;
  }
  return 1;
}

std::string GameUtil::GetKoreanPrepositionalParticle(std::string_view targetWord,
                                                     std::string_view first,
                                                     std::string_view second) {
  const std::optional<int> consonant = FinalConsonant(targetWord);
  // No Hangul ending is different from a syllable without a final consonant: the first gives
  // nothing, the second gives `second`.
  if (!consonant) return {};
  return std::string(*consonant > 0 ? first : second);
}

std::string GameUtil::GetKoreanObjectPrepositionalParticle(std::string_view targetWord,
                                                           std::string_view first,
                                                           std::string_view second) {
  // Rieul's number among the final consonants. The syllable 0xBB3C lies 3900 past 0xAC00, and 3900
  // % 28 = 8, so it takes `second` although it has a final. A word that doesn't end in Hangul
  // compares unequal and goes on to the general form, which returns nothing.
  constexpr int kRieul = 8;
  if (FinalConsonant(targetWord) == kRieul) return std::string(second);
  return GetKoreanPrepositionalParticle(targetWord, first, second);
}

std::string GameUtil::ConvertNumberToShort(const BigInt& value) {
  std::string digits = BigInt(abs(value)).get_str();
  const int length = static_cast<int>(digits.size());
  // Negative values of any size come here too and are written in full. The commas go in from the
  // right, so the places still to come stay valid: 1234567 gets one at 4 and then one at 1, and
  // -1234567 ends as "-1,234,567".
  if (value < 1000) {
    for (int place = length - 3; place > 0; place -= 3) digits.insert(place, ",");
    return value < 0 ? "-" + digits : digits;
  }

  std::string text = digits.substr(0, 3);
  // The remainder is the number of digits before the point. 12345 has five digits, so the point
  // goes in after two and the result is "12.3A"; 123456 has six, needs no point and gives "123A".
  if (length % 3 != 0) text.insert(length % 3, ".");
  // Lengths 4 to 6 are unit 0, the letter A; lengths 7 to 9 are unit 1, the letter B.
  int unit = (length - 4) / 3;
  text += static_cast<char>('A' + unit % 26);
  // Past Z the unit takes more letters, which go in after the text's fourth character.
  while (unit >= 26) {
    unit /= 26;
    text.insert(4, 1, unit % 26 == 0 ? '0' : static_cast<char>('A' + unit % 26 - 1));
  }
  return text;
}

std::string GameUtil::ConvertTimeToUnit(int time, bool isLocalize, int unitCount) {
  std::string text;
  // At least one unit is printed, even for a count of 0 or less.
  int unitsLeft = std::max(unitCount, 1);
  for (const TimeUnit& unit : kTimeUnits) {
    // An empty text means that no unit has been printed yet. The first unit that fits starts the
    // text, and seconds start it if nothing larger did.
    const bool isLargest = text.empty() && (time >= unit.seconds || unit.seconds == 1);
    if (text.empty() && !isLargest) continue;
    if (isLargest || time >= unit.seconds) {
      text += fmt::format("{}{} ", time / unit.seconds,
                          isLocalize ? GetDes(unit.text) : std::string(unit.letter));
    }
    time %= unit.seconds;
    // Once the text has begun, a unit that is zero is left out but still uses up the count: 3605
    // gives "1h 5s" with three units, but only "1h" with two.
    if (--unitsLeft == 0) break;
  }
  return std::string(Trim(text));
}

// The hours don't wrap at a day: 90000 gives "25:00:00".
std::string GameUtil::ConvertTimeToClock(int time) {
  return fmt::format("{:02}:{:02}:{:02}", time / 3600, time / 60 % 60, time % 60);
}

std::string GameUtil::ConvertTimeToSimple(std::int64_t time, int unitCount) {
  const int total = static_cast<std::int32_t>(time);
  if (total < 60) {
    // The width includes the sign, so a negative number needs 3 to keep two digits: -5 becomes
    // "-05".
    const std::string seconds = fmt::format("{:0{}}", total, total < 0 ? 3 : 2);
    return unitCount < 2 ? seconds : "0:" + seconds;
  }
  const int hours = total / 3600;
  const int minutes = total / 60 % 60;
  const int seconds = total % 60;
  if (hours == 0) {
    // A negative count asks for the minutes without a leading zero: 300 gives "5", where a count
    // of 0 or 1 gives "05". It makes no difference below a minute or from an hour up.
    if (unitCount < 0) return std::to_string(minutes);
    return unitCount < 2 ? fmt::format("{:02}", minutes)
                         : fmt::format("{:02}:{:02}", minutes, seconds);
  }
  // The fields start at the largest unit, so the same count means different fields: with two, 125
  // is "02:05" in minutes and seconds, while 3725 is "01:02" in hours and minutes.
  if (unitCount > 2) return ConvertTimeToClock(total);
  return unitCount < 2 ? fmt::format("{:02}", hours) : fmt::format("{:02}:{:02}", hours, minutes);
}

ADRewardLogType GameUtil::GetADLogTypeByBuffGroup(E_BuffGroup group, bool isBottom) {
  using enum ADRewardLogType;
  // The place of the offer matters for the player's buffs only; the staff's buffs log the same
  // type in both places.
  switch (group) {
    case E_BuffGroup::PlayerStack: return isBottom ? Bottom_Stack : Player_Stack;
    case E_BuffGroup::PlayerSpeed: return isBottom ? Bottom_Speed : Player_Speed;
    case E_BuffGroup::PlayerPrice: return isBottom ? Bottom_Money : Money_Up;
    case E_BuffGroup::NpcStack: return Staff_Stack;
    case E_BuffGroup::NpcSpeed: return Staff_Speed;
    case E_BuffGroup::NpcHireStaff: return Hire_Staff;
    default: return Null;
  }
}

ADRewardLogType GameUtil::GetADLogTypeShopData(const Table_Shop_Data& shopData) {
  using enum ADRewardLogType;
  // OrderIndex picks from this list, counting from 0, so the order here must match the order of
  // the steps in the shop table. An index outside it gives Null, as does a product of another
  // category or price type.
  constexpr std::array kSteps{Time_Money1, Time_Money2, Time_Money3, Ad_Skip_Ticket};
  const bool isStep =
      shopData.PriceType == E_Buy_Type::AD && shopData.Category == E_Shop_Category::StepRoll;
  const int step = shopData.OrderIndex;
  return isStep && step >= 0 && step < std::ssize(kSteps) ? kSteps[step] : Null;
}

std::string GameUtil::GetProductPath(int product, int stage, bool isIcon) {
  // Product 30000 in stage 2 is "30000_2", and its icon "Icon_30000_2".
  return fmt::format("{}{}_{}", isIcon ? "Icon_" : "", product, stage);
}

std::string GameUtil::GetEatProductPath(int product, int stage, bool isEat) {
  return fmt::format("{}{}_{}", isEat ? "e" : "", product, stage);
}

float GameUtil::GetZPosInStage(float xyPos, int roomOrder) {
  // Height 5 in room 2 gives 5 + 200 = 205. Rooms stay apart in depth as long as the heights
  // within them span less than 100.
  return GameConfig::ZPerXYPos * xyPos + GameConfig::ZPerRoom * static_cast<float>(roomOrder);
}

// Higher things get lower orders, in steps of a quarter unit: 1.5 gives -6. The cast cuts toward
// zero, so heights between -0.25 and 0.25 all share order 0.
int GameUtil::GetSortingOrder(float ypos) { return -static_cast<int>(4 * ypos); }

Vec2 GameUtil::CalculatePosition(Vec2 coordinatePosition) {
  return kFloorProjection.Point(coordinatePosition);
}

Vec2 GameUtil::WorldToCanvasPosition(const Rect& cameraView, Vec2 worldPos, Vec2 canvasSize) {
  // The offset from the view's centre becomes a fraction of the view and then canvas units: 2.5 to
  // the right in a view 10 wide, on a canvas 1080 wide, is 270.
  return (worldPos - cameraView.Center()) / cameraView.Size() * canvasSize;
}

Node* GameUtil::GetRandomPosition(Vec3 center, float diameter) {
  const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  const float radius = Random::Range(0.0f, diameter / 2);
  Node* stage = CoreHooks::Instance()->CurrentStageNode();
  // When no stage is loaded the marker goes under the scene's root instead.
  Node& marker = (stage ? *stage : Scene::Instance()->Root()).AddChild("RandomPosition");
  marker.SetPosition(Vec3(Vec2(center) + radius * Vec2(std::cos(angle), std::sin(angle)), 0));
  return &marker;
}

Node* GameUtil::FindChildRecursive(const Node& parent, std::string_view name) {
  for (const std::unique_ptr<Node>& child : parent.Children()) {
    // A child is tested before its descendants, and those before its next sibling, so a deep match
    // under the first child wins over the second child itself. The parent's own name isn't tested.
    if (child->name == name) return child.get();
    if (Node* found = FindChildRecursive(*child, name)) return found;
  }
  return nullptr;
}

float GameUtil::Distance(const Component& component, const Node& target) {
  return glm::distance(component.GetNode().Position(), target.Position());
}

}  // namespace qb
