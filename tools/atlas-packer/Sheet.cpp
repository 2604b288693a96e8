/*
 * Parses an SVG sheet, validates it and turns each top-level symbol into a Drawing with a
 * standalone SVG document. The constructor loads the text, indexes the ids and then checks the
 * references, so later lookups can count on finding their targets. Drawings goes through
 * ReadDrawing to Isolate, which gathers styles and whatever the symbol refers to, directly or
 * through other elements. Lookups fall back to the common sheet, which is held by pointer and must
 * outlive this one.
 */
#include "tools/atlas-packer/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace qb {
namespace {

bool IsElement(pugi::xml_node node, std::string_view name) { return node.name() == name; }

// The ids that an element names, as href="#id" or as url(#id).
std::vector<std::string> ReferencesOf(pugi::xml_node node) {
  constexpr std::string_view kUrl = "url(#";
  std::vector<std::string> ids;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href")) {
      // A value without a leading # is taken whole as an id, so a link to an outside file normally
      // ends as an unknown id in Check.
      ids.emplace_back(value.substr(value.starts_with('#') ? 1 : 0));
      continue;
    }
    // One attribute can hold several references: "fill:url(#a);mask:url(#b)" yields a and b. The
    // position moves past each marker, so the search goes forward.
    for (size_t at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
      at += kUrl.size();
      ids.emplace_back(value.substr(at, value.find(')', at) - at));
    }
  }
  return ids;
}

// A symbol is copied as a plain group, so that it is drawn unscaled with its pivot at the origin.
void AppendUnboxed(pugi::xml_node target, pugi::xml_node source) {
  pugi::xml_node copy = target.append_copy(source);
  if (!IsElement(copy, "symbol")) return;
  copy.set_name("g");
  copy.remove_attribute("viewBox");
}

}  // namespace

Sheet::Sheet(std::string file, const Sheet* common) : _file(std::move(file)), _common(common) {
  std::optional<std::string> text = ReadFile(_file);
  if (!text) throw FatalError("cannot read " + _file);
  _text = std::move(*text);

  // The parser works on its own copy, which leaves _text as it was read for LineAt to count lines
  // in.
  const pugi::xml_parse_result parsed = _document.load_buffer(_text.data(), _text.size());
  if (!parsed) throw ContentError(_file, LineAt(parsed.offset), parsed.description());
  const pugi::xml_node root = _document.document_element();
  if (!IsElement(root, "svg")) Fail(root, "the root of a sheet is <svg>");
  // The index has to be complete before the check, because an element may refer to an id that
  // comes later in the file.
  IndexIds(root);
  Check(root);
}

std::vector<Drawing> Sheet::Drawings() const {
  std::vector<Drawing> drawings;
  // Only direct children of the root become sprites. A symbol inside defs can be referred to but
  // yields no Drawing.
  for (const pugi::xml_node symbol : _document.document_element().children("symbol")) {
    drawings.push_back(ReadDrawing(symbol));
  }
  return drawings;
}

void Sheet::IndexIds(pugi::xml_node parent) {
  for (const pugi::xml_node node : parent.children()) {
    if (const pugi::xml_attribute id = node.attribute("id")) {
      // Ids must be unique within one sheet only. A sheet may reuse an id of the common sheet, and
      // Find then prefers its own.
      if (!_ids.emplace(id.value(), node).second) {
        Fail(node, fmt::format("the id '{}' is taken", id.value()));
      }
    }
    IndexIds(node);
  }
}

void Sheet::Check(pugi::xml_node parent) const {
  for (const pugi::xml_node node : parent.children()) {
    if (IsElement(node, "text")) Fail(node, "text depends on the machine's fonts: draw paths");
    for (const std::string& id : ReferencesOf(node)) {
      if (!Find(id)) Fail(node, fmt::format("unknown id '{}'", id));
    }
    Check(node);
  }
}

pugi::xml_node Sheet::Find(const std::string& id) const {
  if (const auto found = _ids.find(id); found != _ids.end()) return found->second;
  return _common ? _common->Find(id) : pugi::xml_node();
}

void Sheet::CollectUsed(pugi::xml_node node, std::vector<pugi::xml_node>& used) const {
  for (const std::string& id : ReferencesOf(node)) {
    const pugi::xml_node target = Find(id);
    // Each target is recorded before its own references are followed, so definitions that refer to
    // each other do not recurse forever: if a uses b and b uses a, the list is a, b.
    if (std::ranges::find(used, target) != used.end()) continue;
    used.push_back(target);
    CollectUsed(target, used);
  }
  for (const pugi::xml_node child : node.children()) CollectUsed(child, used);
}

void Sheet::CopyStyles(pugi::xml_node target) const {
  // Common styles go first, since CSS lets the later of two equally specific rules win. The sheet
  // can thus override them.
  if (_common) _common->CopyStyles(target);
  for (const pugi::xpath_node style : _document.select_nodes("/svg/style | /svg/defs/style")) {
    target.append_copy(style.node());
  }
}

// The symbol comes last, so that its own style overrules those of what it uses.
std::string Sheet::Isolate(pugi::xml_node symbol) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("svg");
  root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  // Copied elements may use xlink:href, whose prefix must be declared in the new document. Other
  // attributes of the sheet's root are not carried over.
  root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
  root.append_attribute("viewBox") = symbol.attribute("viewBox").value();
  // The drawing must fill a picture whose sides were each rounded up, so it may stretch slightly
  // and unevenly instead of leaving a margin.
  root.append_attribute("preserveAspectRatio") = "none";
  CopyStyles(root);

  std::vector<pugi::xml_node> used;
  CollectUsed(symbol, used);
  const pugi::xml_node definitions = root.append_child("defs");
  for (const pugi::xml_node node : used) AppendUnboxed(definitions, node);
  AppendUnboxed(root, symbol);

  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

Drawing Sheet::ReadDrawing(pugi::xml_node symbol) const {
  Drawing drawing{.name = symbol.attribute("id").value(),
                  .file = _file,
                  .line = LineAt(symbol.offset_debug()),
                  .viewBox = ReadFourNumbers(symbol, "viewBox")};
  if (drawing.name.empty()) Fail(symbol, "a symbol needs an id");
  const auto [x, y, width, height] = drawing.viewBox;
  // Callers divide by the width and height to find scales, so neither may be zero.
  if (width < 1 || height < 1) Fail(symbol, "the viewBox is empty");

  if (symbol.attribute("data-slice")) {
    drawing.slice = ReadFourNumbers(symbol, "data-slice");
    const auto [left, top, right, bottom] = *drawing.slice;
    // The edges must sum to less than the size: for a width of 40, 20 and 20 are refused, while 20
    // and 19 leave one art pixel.
    if (std::ranges::min(*drawing.slice) < 0 || left + right >= width || top + bottom >= height) {
      Fail(symbol, "data-slice leaves no middle to stretch");
    }
  }
  drawing.svg = Isolate(symbol);
  return drawing;
}

std::array<double, 4> Sheet::ReadFourNumbers(pugi::xml_node node, const char* attribute) const {
  const std::vector<std::string_view> words = SplitWords(node.attribute(attribute).value());
  std::array<double, 4> numbers{};
  for (size_t i = 0; i < numbers.size(); ++i) {
    const std::optional<double> number =
        words.size() == numbers.size() ? ParseNumber<double>(words[i]) : std::nullopt;
    if (!number) Fail(node, fmt::format("{} needs four numbers", attribute));
    numbers[i] = *number;
  }
  return numbers;
}

int Sheet::LineAt(std::ptrdiff_t offset) const {
  return 1 + static_cast<int>(std::ranges::count(std::string_view(_text).substr(0, offset), '\n'));
}

// The node must belong to this sheet's document, because its offset is looked up in this sheet's
// text.
void Sheet::Fail(pugi::xml_node node, std::string_view cause) const {
  throw ContentError(_file, LineAt(node.offset_debug()), cause);
}

}  // namespace qb
