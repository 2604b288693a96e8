#pragma once

// RapidJSON, which no file outside this folder sees, and the text that its reader reads. Include it
// in a .cpp of this folder alone.

#include <cstddef>
#include <string_view>

// RapidJSON's stack adds to a null pointer before its first allocation, to compare the result.
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/writer.h>
#pragma clang attribute pop

namespace qb::json {

// Numbers come as their digits, so that a long integer keeps every one, and nesting is handled
// without recursion.
inline constexpr unsigned kReadFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

// A text for the reader. The reader takes a zero byte for the end, so the text notes whether it
// was asked for what lies past its real end: that tells a text that is cut short from a wrong one.
class TextStream {
 public:
  using Ch = char;

  explicit TextStream(std::string_view text) : _text(text) {}

  Ch Peek() const {
    if (_at < _text.size()) return _text[_at];
    _hasReachedEnd = true;
    return '\0';
  }
  Ch Take() {
    const Ch next = Peek();
    if (_at < _text.size()) ++_at;
    return next;
  }
  std::size_t Tell() const { return _at; }
  bool HasReachedEnd() const { return _hasReachedEnd; }

  // The reader needs these only of a stream that it writes to, which this is not.
  Ch* PutBegin() { return nullptr; }
  void Put(Ch) {}
  void Flush() {}
  std::size_t PutEnd(Ch*) { return 0; }

 private:
  std::string_view _text;
  std::size_t _at = 0;
  mutable bool _hasReachedEnd = false;
};

}  // namespace qb::json
