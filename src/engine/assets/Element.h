#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

// A line of a file under content/. The asset loader keeps the file's name alive.
struct SourceLine {
  std::string_view file;
  int line = 0;

  // Throws a ContentError that points here.
  [[noreturn]] void Fail(std::string_view cause) const;
};

struct Attribute {
  std::string name;
  std::string value;
  SourceLine where;
};

// One element of an XML document, which remembers where each of its parts was written. Read it
// through Fields.
struct Element {
  std::string name;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  SourceLine where;

  // Throws ContentError when the text is not well formed.
  static Element Parse(std::string_view xml, std::string_view file);

  const Attribute* Find(std::string_view attributeName) const;
  // Replaces the attribute of that name, or adds it.
  void Set(Attribute attribute);
};

}  // namespace qb
