// Json to and from text.

#include <fmt/core.h>

#include "engine/json/Json.h"
#include "engine/json/TextReader.h"

namespace qb {
namespace {

using rapidjson::SizeType;

// Grows a tree from the reader's events.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
 public:
  bool Null() { return Add(nullptr); }
  bool Bool(bool value) { return Add(value); }
  // Numbers come here instead of to Int or Double because of kParseNumbersAsStringsFlag, so the
  // digits go into the tree as they were written.
  bool RawNumber(const char* text, SizeType size, bool) { return Add(Json::Number({text, size})); }
  bool String(const char* text, SizeType size, bool) { return Add(std::string(text, size)); }
  bool Key(const char* text, SizeType size, bool) {
    _name.assign(text, size);
    return true;
  }
  bool StartObject() { return Open(Json::Object()); }
  bool StartArray() { return Open(Json::Array()); }
  bool EndObject(SizeType) { return Close(); }
  bool EndArray(SizeType) { return Close(); }

  Json root;

 private:
  // Puts a value where the reader stands: at the root, at the end of the innermost open array, or
  // in the innermost open object under the name that Key left. The pointer to its new place is
  // what Open keeps; the other handlers return it as a bool, and as it is not null the reader goes
  // on.
  Json* Add(Json value) {
    if (_open.empty()) return &(root = std::move(value));
    Json& parent = *_open.back();
    if (parent.IsArray()) return &parent.Push(std::move(value));
    return &parent.Append(std::move(_name), std::move(value));
  }

  bool Open(Json container) {
    // These pointers hold because only the innermost container grows. In [[1],[2]] the pointer to
    // [1] is popped before [2] is pushed, which may move the items.
    _open.push_back(Add(std::move(container)));
    // False stops the reader with kParseErrorTermination. A container at depth kMaxDepth still
    // passes, the next one inside it does not.
    return _open.size() <= Json::kMaxDepth;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  std::vector<Json*> _open;
  std::string _name;
};

// The least that rapidjson::Writer asks of an output stream.
struct StringSink {
  using Ch = char;
  void Put(char character) { text.push_back(character); }
  void Flush() {}

  std::string text;
};

void WriteValue(rapidjson::Writer<StringSink>& writer, const Json& json) {
  const std::string& text = json.Text();
  switch (json.GetKind()) {
    case Json::Kind::Null: writer.Null(); break;
    case Json::Kind::Bool: writer.Bool(*json.AsBool()); break;
    case Json::Kind::Number:
      // Written as it stands, without quotes or a detour through a double.
      writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
      break;
    case Json::Kind::String: writer.String(text.data(), static_cast<SizeType>(text.size())); break;
    case Json::Kind::Array:
      writer.StartArray();
      for (const Json& item : json.Items()) WriteValue(writer, item);
      writer.EndArray();
      break;
    case Json::Kind::Object:
      writer.StartObject();
      for (const auto& [name, value] : json.Members()) {
        writer.Key(name.data(), static_cast<SizeType>(name.size()));
        WriteValue(writer, value);
      }
      writer.EndObject();
      break;
  }
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  json::TextStream stream(text);
  TreeBuilder builder;
  rapidjson::ParseResult result = rapidjson::Reader().Parse<json::kReadFlags>(stream, builder);
  // The reader takes a zero byte for the end of the text.
  if (result && stream.Tell() < text.size()) {
    // For `{}` followed by a zero byte the reader succeeds at byte 2 of 3, and this turns that
    // into an error at byte 2.
    result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
  }
  if (result) return std::move(builder.root);

  if (error) {
    // Open is the one handler that can answer false, so this code means depth and nothing else.
    const bool isTooDeep = result.Code() == rapidjson::kParseErrorTermination;
    *error = fmt::format("at byte {}: {}", result.Offset(),
                         isTooDeep ? "Nested too deeply." : GetParseError_En(result.Code()));
  }
  return std::nullopt;
}

std::string Json::Dump() const {
  StringSink sink;
  rapidjson::Writer<StringSink> writer(sink);
  WriteValue(writer, *this);
  return std::move(sink.text);
}

}  // namespace qb
