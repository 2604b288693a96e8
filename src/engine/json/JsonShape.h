#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace qb {

// The object that a reader of outside text expects: the members that it reads, each of one kind.
// Reading by a shape builds those members alone and refuses a text at the first thing that is out
// of shape, so that a hostile text costs no more memory than the members that were asked for: an
// array nobody asked for is read past, never built.
//
//   const JsonShape load({{"userid", Json::Kind::String}});
//   const std::optional<Json> request = load.Read(body);
class JsonShape {
 public:
  // A member of the kind Object has members of its own; no member is an array.
  struct Member {
    std::string name;
    Json::Kind kind;
    std::vector<Member> members = {};
  };

  explicit JsonShape(std::vector<Member> members) : _members(std::move(members)) {}

  // Nothing unless the text is one object, nested no deeper than Json::kMaxDepth, whose listed
  // members are each of their kind where they are present. The others are left out, and so is a
  // listed member that is null, as a writer may say that something is absent.
  std::optional<Json> Read(std::string_view text) const;
  // False once `start` cannot begin a text that Read takes, however it goes on: to refuse a text
  // while it is still arriving.
  bool MayBegin(std::string_view start) const;

 private:
  std::vector<Member> _members;
};

}  // namespace qb
