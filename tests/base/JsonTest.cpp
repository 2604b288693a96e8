#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/json/Json.h"

namespace qb {
namespace {

TEST(Json, KeepsMemberOrderAndEveryDigit) {
  const std::string text = R"({"z":[true,false,null,-1.50e3],"a":)" + std::string(300, '7') +
                           R"(,"m":{"":"é\"\\\n\u0000"}})";
  EXPECT_EQ(Json::Parse(text).value().Dump(), text);
}

TEST(Json, WritesWhatWasBuilt) {
  Json json = Json::Object({{"name", "sale"}, {"at", Json::Array({0.1f, 2, NAN})}, {"ok", false}});
  json.Set("name", INT64_MIN);
  json.Set("list", nullptr).Push(true);
  EXPECT_EQ(json.Dump(),
            R"({"name":-9223372036854775808,"at":[0.1,2,null],"ok":false,"list":[true]})");
}

TEST(Json, ReadsWhatIsAbsentOrDoesNotFitAsNothing) {
  const Json json = Json::Parse(R"({"big":4294967296,"half":1.5,"text":"7"})").value();
  EXPECT_EQ(json["big"].AsNumber<std::int64_t>(), 4294967296);
  EXPECT_EQ(json["half"].AsNumber<double>(), 1.5);
  for (const char* name : {"big", "half", "text", "absent"}) {
    EXPECT_FALSE(json[name].AsNumber<int>()) << name;
  }
  EXPECT_TRUE(json["text"]["deeper"].IsNull());
}

TEST(Json, RefusesWhatIsNotOneValue) {
  const std::string texts[] = {"",
                               "{",
                               "[1,]",
                               "1 2",
                               "1,2",
                               "{'a':1}",
                               std::string("1\0x", 3),
                               std::string(400, '9'),
                               std::string(100000, '[') + std::string(100000, ']')};
  for (const std::string& text : texts) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace qb
