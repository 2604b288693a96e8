/*
 * Checks the JSON value type and the shape that picks listed members out of a text. Parsed numbers
 * keep their spelling, and reading a value as the wrong type gives nothing instead of an error. A
 * shape has two entry points that must agree: MayBegin judges a text that may be cut off, and Read
 * takes the finished one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/json/Json.h"
#include "engine/json/JsonShape.h"

namespace qb {
namespace {

TEST(Json, KeepsMemberOrderAndEveryDigit) {
  // A double cannot hold 300 digits exactly, so the dump must give back the text of a number, not
  // its value; the same goes for -1.50e3.
  const std::string text = R"({"z":[true,false,null,-1.50e3],"a":)" + std::string(300, '7') +
                           R"(,"m":{"":"é\"\\\n\u0000"}})";
  EXPECT_EQ(Json::Parse(text).value().Dump(), text);
}

TEST(Json, WritesWhatWasBuilt) {
  Json json = Json::Object({{"name", "sale"}, {"at", Json::Array({0.1f, 2, NAN})}, {"ok", false}});
  // Setting a name that exists replaces the value in place, so it stays first in the dump.
  json.Set("name", INT64_MIN);
  json.Set("list", nullptr).Push(true);
  EXPECT_EQ(json.Dump(),
            R"({"name":-9223372036854775808,"at":[0.1,2,null],"ok":false,"list":[true]})");
}

TEST(Json, ReadsWhatIsAbsentOrDoesNotFitAsNothing) {
  const Json json = Json::Parse(R"({"big":4294967296,"half":1.5,"text":"7"})").value();
  EXPECT_EQ(json["big"].AsNumber<std::int64_t>(), 4294967296);
  EXPECT_EQ(json["half"].AsNumber<double>(), 1.5);
  // 2 to the power 32 exceeds an int, 1.5 has a fraction and "7" is a string; none of them is
  // rounded or converted.
  for (const char* name : {"big", "half", "text", "absent"}) {
    EXPECT_FALSE(json[name].AsNumber<int>()) << name;
  }
  EXPECT_TRUE(json["text"]["deeper"].IsNull());
}

TEST(Json, RefusesWhatIsNotOneValue) {
  // The explicit length keeps the zero byte inside the text. 400 nines exceed the range of a
  // double, and the 100000 brackets must give an error rather than exhaust the stack.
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

const JsonShape kShape({{"userid", Json::Kind::String},
                        {"count", Json::Kind::Number},
                        {"items", Json::Kind::Object, {{"date", Json::Kind::String}}}});

TEST(JsonShape, BuildsTheListedMembersAlone) {
  const std::string text = R"({"userid":"a\u00e9","extra":[1,[2,{"x":null}]],"items":{"date":"d",)"
                           R"("more":{"y":[true]}},"count":-1.5e3,"userid":"b"})";
  // The repeated userid takes its last value but keeps its first place.
  EXPECT_EQ(kShape.Read(text).value().Dump(),
            R"({"userid":"b","items":{"date":"d"},"count":-1.5e3})");
  // A null is accepted for a listed member and leaves it out.
  EXPECT_EQ(kShape.Read(R"({"items":null,"count":null})").value().Dump(), "{}");

  // Wherever it is cut, it may still become a text of the shape.
  for (size_t size = 0; size <= text.size(); ++size) {
    EXPECT_TRUE(kShape.MayBegin(text.substr(0, size))) << text.substr(0, size);
  }
}

TEST(JsonShape, RefusesWhatIsOutOfShapeAsSoonAsItShows) {
  // Each is cut right after what puts it out of shape.
  const std::string texts[] = {"[",
                               "7",
                               "x",
                               R"({"userid":[)",
                               R"({"userid":{)",
                               R"({"userid":7)",
                               R"({"count":"7")",
                               R"({"items":"d")",
                               R"({"items":{"date":{)",
                               R"({"items":{"date":[)",
                               R"({"userid":"a"} x)",
                               std::string(R"({"userid":"a"})") + '\0',
                               R"({"extra":)" + std::string(Json::kMaxDepth, '['),
                               R"({"userid":"a",})"};
  // The nesting under "extra" is refused although that name is not listed, so skipped members are
  // held to the depth limit too.
  for (const std::string& text : texts) {
    EXPECT_FALSE(kShape.MayBegin(text)) << text;
    EXPECT_FALSE(kShape.Read(text)) << text;
  }
}

}  // namespace
}  // namespace qb
