#include "engine/json/JsonShape.h"

#include <algorithm>
#include <utility>

#include "engine/json/TextReader.h"

namespace qb {
namespace {

using rapidjson::SizeType;
using Kind = Json::Kind;
using Members = std::vector<JsonShape::Member>;

// Follows the reader's events through the shape. It stops the reader at the first value that is
// out of shape, and builds the listed members alone, or with `isBuilding` off nothing at all.
class ShapedBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ShapedBuilder> {
  using Member = JsonShape::Member;

 public:
  ShapedBuilder(const Members& members, bool isBuilding)
      : _members(members), _isBuilding(isBuilding) {}

  // A listed member that is null is taken for absent, as its writer may well mean.
  bool Null() {
    TakeMember();
    return !_open.empty();
  }
  bool Bool(bool value) {
    return Scalar(Kind::Bool, [value] { return Json(value); });
  }
  bool RawNumber(const char* text, SizeType size, bool) {
    return Scalar(Kind::Number, [=] { return Json::Number({text, size}); });
  }
  bool String(const char* text, SizeType size, bool) {
    return Scalar(Kind::String, [=] { return Json(std::string(text, size)); });
  }
  bool Key(const char* text, SizeType size, bool);
  bool StartObject();
  bool StartArray();
  bool EndObject(SizeType) { return Close(); }
  bool EndArray(SizeType) { return Close(); }

  Json root = Json::Object();

 private:
  // An object or array that is open. One that is read past has no members listed.
  struct Frame {
    const Members* members = nullptr;
    Json* object = nullptr;
  };

  template <class Make>
  bool Scalar(Kind kind, Make make) {
    const Member* member = TakeMember();
    if (_open.empty() || (member && member->kind != kind)) return false;
    if (member && _isBuilding) _open.back().object->Set(member->name, make());
    return true;
  }

  bool Open(Frame frame) {
    _open.push_back(frame);
    return _open.size() <= Json::kMaxDepth;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  // The listed member whose value comes next, or null; it is taken only once.
  const Member* TakeMember() { return std::exchange(_member, nullptr); }

  const Members& _members;
  bool _isBuilding;
  std::vector<Frame> _open;
  const Member* _member = nullptr;
};

bool ShapedBuilder::Key(const char* text, SizeType size, bool) {
  const Members* listed = _open.back().members;
  if (!listed) return true;
  const std::string_view name(text, size);
  const auto member = std::ranges::find(*listed, name, &Member::name);
  _member = member == listed->end() ? nullptr : &*member;
  return true;
}

bool ShapedBuilder::StartObject() {
  if (_open.empty()) return Open({&_members, &root});
  const Member* member = TakeMember();
  if (!member) return Open({});
  if (member->kind != Kind::Object) return false;
  Json* object = _isBuilding ? &_open.back().object->Set(member->name, Json::Object()) : nullptr;
  return Open({&member->members, object});
}

bool ShapedBuilder::StartArray() { return !_open.empty() && !TakeMember() && Open({}); }

// How a reading ended.
enum class Outcome { Whole, CutShort, OutOfShape };

Outcome ReadInto(std::string_view text, ShapedBuilder& builder) {
  json::TextStream stream(text);
  const rapidjson::ParseResult result =
      rapidjson::Reader().Parse<json::kReadFlags>(stream, builder);
  if (result && stream.Tell() == text.size()) return Outcome::Whole;
  const bool isStopped = result.Code() == rapidjson::kParseErrorTermination;
  return !isStopped && stream.HasReachedEnd() ? Outcome::CutShort : Outcome::OutOfShape;
}

}  // namespace

std::optional<Json> JsonShape::Read(std::string_view text) const {
  ShapedBuilder builder(_members, true);
  if (ReadInto(text, builder) != Outcome::Whole) return std::nullopt;
  return std::move(builder.root);
}

bool JsonShape::MayBegin(std::string_view start) const {
  ShapedBuilder builder(_members, false);
  return ReadInto(start, builder) != Outcome::OutOfShape;
}

}  // namespace qb
