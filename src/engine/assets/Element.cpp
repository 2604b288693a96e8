/*
 * Converts XML text into a tree of Elements that own their names and values and know their lines.
 * XmlSource notes the line ends, has pugixml parse its copy of the text, and copies the nodes out
 * recursively before the buffer goes.
 */
#include "engine/assets/Element.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Errors.h"

namespace qb {
namespace {

// Parses in place, so that the address of a name in the buffer tells its line.
class XmlSource {
 public:
  XmlSource(std::string_view xml, std::string_view file) : _buffer(xml), _file(file) {
    // Line ends are noted before parsing, because pugixml writes into the buffer.
    for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) {
      _lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  Element Parse() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer_inplace(
        _buffer.data(), _buffer.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) LineAt(result.offset).Fail(result.description());
    return Convert(document.document_element());
  }

 private:
  SourceLine LineAt(std::ptrdiff_t offset) const {
    const auto end = std::lower_bound(_lineEnds.begin(), _lineEnds.end(), offset);
    return {_file, static_cast<int>(end - _lineEnds.begin()) + 1};
  }

  Element Convert(pugi::xml_node node) const {
    Element element{.name = node.name(), .where = LineAt(node.name() - _buffer.data())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const SourceLine where = LineAt(attribute.name() - _buffer.data());
      // Checked here because pugixml itself accepts repeated attributes.
      if (element.Find(attribute.name()))
        where.Fail(std::string(attribute.name()) + " is repeated");
      element.attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const pugi::xml_node child : node.children()) {
      // By default pugixml drops comments and blank text, so these don't count as stray.
      if (child.type() != pugi::node_element) element.where.Fail("stray text in " + element.name);
      element.children.push_back(Convert(child));
    }
    return element;
  }

  std::string _buffer;
  std::string_view _file;
  std::vector<std::ptrdiff_t> _lineEnds;
};

}  // namespace

void SourceLine::Fail(std::string_view cause) const { throw ContentError(file, line, cause); }

Element Element::Parse(std::string_view xml, std::string_view file) {
  return XmlSource(xml, file).Parse();
}

const Attribute* Element::Find(std::string_view attributeName) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == attributeName) return &attribute;
  }
  return nullptr;
}

// A replaced attribute moves to the end. It is taken by value, so that erasing the old one can't
// destroy what is being added.
void Element::Set(Attribute attribute) {
  std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute.name; });
  attributes.push_back(std::move(attribute));
}

}  // namespace qb
