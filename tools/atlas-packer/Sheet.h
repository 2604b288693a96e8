#pragma once

#include <array>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// One sprite as its artist wrote it, in art pixels.
struct Drawing {
  std::string name;
  std::string file;
  int line = 0;
  std::array<double, 4> viewBox{};             // x, y, width, height; (0, 0) is the pivot
  std::optional<std::array<double, 4>> slice;  // left, top, right, bottom
  std::string svg;                             // a whole document that shows only this sprite
};

// An SVG file with a <symbol> for each sprite. It may lean on a common sheet for styles and
// definitions. Every mistake is thrown as a ContentError.
class Sheet {
 public:
  Sheet(std::string file, const Sheet* common);

  std::vector<Drawing> Drawings() const;

 private:
  void IndexIds(pugi::xml_node parent);
  void Check(pugi::xml_node parent) const;
  pugi::xml_node Find(const std::string& id) const;
  void CollectUsed(pugi::xml_node node, std::vector<pugi::xml_node>& used) const;
  void CopyStyles(pugi::xml_node target) const;
  std::string Isolate(pugi::xml_node symbol) const;
  Drawing ReadDrawing(pugi::xml_node symbol) const;
  std::array<double, 4> ReadFourNumbers(pugi::xml_node node, const char* attribute) const;
  int LineAt(std::ptrdiff_t offset) const;
  [[noreturn]] void Fail(pugi::xml_node node, std::string_view cause) const;

  std::string _file;
  std::string _text;
  const Sheet* _common;
  pugi::xml_document _document;
  std::map<std::string, pugi::xml_node> _ids;
};

}  // namespace qb
