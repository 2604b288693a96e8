/*
 * Rewrites a copy of a document's element tree, recursively. At each level the parameters are
 * filled in before nested Use and Repeat elements are expanded, so an argument may also choose a
 * template or a count. A Use is expanded by an Expander one level deeper, and its leftover
 * attributes and its own children are then laid over the result. Mistakes end the work through
 * Fail, at the line of the element or attribute concerned.
 */
#include "engine/assets/TemplateExpander.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace qb {
namespace {

using Arguments = std::map<std::string, Attribute, std::less<>>;

// Checked against Expander::_depth, which starts at 0 and grows by one inside each template. A
// chain of 25 nested uses passes and the 26th fails, which ends the recursion of a template that
// uses itself.
constexpr int kDeepestUse = 24;

// The result points into the element, so it must be used or copied before the element's attributes
// change.
const Attribute& RequiredAttribute(const Element& element, std::string_view name) {
  const Attribute* attribute = element.Find(name);
  if (!attribute) element.where.Fail(fmt::format("{} needs the attribute {}", element.name, name));
  return *attribute;
}

// Fills in every ${name}. A mistake in the result is blamed on the line that gave the argument.
void Substitute(Attribute& attribute, const Arguments& arguments) {
  std::string& text = attribute.value;
  // With n = 12, "a${n}b" has start 1 and end 4. Four characters are replaced, giving "a12b", and
  // the search goes on at 3, behind the inserted text, so a "${" within an argument is not
  // expanded again.
  for (size_t start = text.find("${"); start != text.npos; start = text.find("${", start)) {
    const size_t end = text.find('}', start);
    const std::string name = text.substr(start + 2, end - start - 2);
    const auto argument = arguments.find(name);
    // An unclosed "${" fails here too. The name is then the rest of the text, and the replacement
    // below is never reached with end at npos.
    if (end == text.npos || argument == arguments.end()) attribute.where.Fail("no Param " + name);

    text.replace(start, end - start + 1, argument->second.value);
    start += argument->second.value.size();
    attribute.where = argument->second.where;
  }
}

void Substitute(Element& element, const Arguments& arguments) {
  for (Attribute& attribute : element.attributes) Substitute(attribute, arguments);
  for (Element& child : element.children) Substitute(child, arguments);
}

// Gives a template's parameters their values, taking those that are given out of the list.
Element BindParameters(Element document, std::vector<Attribute>& given) {
  // Filled in the order of the Param elements, so a default may refer to parameters declared
  // before it but not to later ones.
  Arguments arguments;
  for (const Element& param : document.children) {
    if (param.name != "Param") continue;
    const std::string& name = RequiredAttribute(param, "name").value;
    const auto isIt = [&](const Attribute& attribute) { return attribute.name == name; };
    const auto found = std::find_if(given.begin(), given.end(), isIt);
    Attribute value = found != given.end() ? *found : RequiredAttribute(param, "default");
    Substitute(value, arguments);
    arguments[name] = std::move(value);
    // What stays in the list matched no parameter; ExpandUse sets it as attributes on the
    // template's top node. The value was copied above, before its source is erased here.
    std::erase_if(given, isIt);
  }
  std::erase_if(document.children, [](const Element& child) { return child.name == "Param"; });
  Substitute(document, arguments);
  return document;
}

// Searches breadth first, so the match nearest to the top wins. The top itself is not a candidate,
// and only Node elements are looked into. The queue points into the tree, which must not change
// meanwhile.
Element* FindNodeElement(Element& top, std::string_view name) {
  std::vector<Element*> queue{&top};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (Element& child : queue[i]->children) {
      if (child.name != "Node") continue;
      const Attribute* childName = child.Find("name");
      if (childName && childName->value == name) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

// A missing attribute counts as 0 0, but one that is present must hold exactly two numbers.
Vec2 ReadPair(const Element& element, std::string_view name) {
  const Attribute* attribute = element.Find(name);
  if (!attribute) return Vec2(0);
  const std::vector<std::string_view> words = SplitWords(attribute->value);
  const auto x = words.size() == 2 ? ParseNumber<float>(words[0]) : std::nullopt;
  const auto y = words.size() == 2 ? ParseNumber<float>(words[1]) : std::nullopt;
  if (!x || !y) attribute->where.Fail(attribute->name + " is not two numbers");
  return {*x, *y};
}

// A component that the node already has takes the new fields; anything else is added.
void MergeChild(Element& node, Element child) {
  const auto twin = std::find_if(node.children.begin(), node.children.end(),
                                 [&](const Element& old) { return old.name == child.name; });
  // Nodes share one element name without being the same node, so they are appended and never
  // merged.
  if (child.name == "Node" || twin == node.children.end()) {
    node.children.push_back(std::move(child));
    return;
  }
  for (Attribute& attribute : child.attributes) twin->Set(std::move(attribute));
  for (Element& record : child.children) twin->children.push_back(std::move(record));
}

// Holds no state that changes during the work; nesting is tracked by making a new Expander with a
// greater depth. The source is held by reference and must outlive it.
class Expander {
 public:
  Expander(const DocumentSource& source, int depth) : _source(source), _depth(depth) {}

  Element Expand(Element element) const {
    if (element.name == "Use") return ExpandUse(std::move(element));
    element.children = ExpandAll(std::move(element.children));
    return element;
  }

 private:
  // Repeat is handled here and not in Expand because it may yield several elements or none, which
  // join the list in its place.
  std::vector<Element> ExpandAll(std::vector<Element> elements) const {
    std::vector<Element> expanded;
    for (Element& element : elements) {
      if (element.name == "Repeat") {
        ExpandRepeat(std::move(element), expanded);
      } else {
        expanded.push_back(Expand(std::move(element)));
      }
    }
    return expanded;
  }

  Element ExpandUse(Element use) const {
    // A copy, because the attribute itself is erased below, before the template's parameters are
    // bound.
    const Attribute address = RequiredAttribute(use, "template");
    const Element* document = _source("Templates/" + address.value);
    if (!document) address.where.Fail("there is no template " + address.value);
    if (_depth > kDeepestUse) address.where.Fail(address.value + " uses itself");

    // Otherwise the template's address would be taken for an argument or be set on the resulting
    // node.
    std::erase_if(use.attributes, [](const Attribute& given) { return given.name == "template"; });
    // BindParameters works on a copy of the document, so the source's own stays as written. It
    // also strips the used arguments from use.attributes, so it has to run before ApplyChanges.
    Element node = Expander(_source, _depth + 1).Expand(BindParameters(*document, use.attributes));
    use.children = ExpandAll(std::move(use.children));
    ApplyChanges(node, std::move(use));
    return node;
  }

  // Changes apply in order, so a later one overrides an earlier one, and an Edit can reach nodes
  // added before it. Edits nest: the paths of inner ones start at the node that the outer one
  // found.
  static void ApplyChanges(Element& node, Element changes) {
    for (Attribute& attribute : changes.attributes) {
      // On an Edit this attribute is the path to the target, not a new value for it.
      if (attribute.name != "node") node.Set(std::move(attribute));
    }
    for (Element& child : changes.children) {
      if (child.name == "Edit") {
        Element& edited = EditTarget(node, RequiredAttribute(child, "node"));
        ApplyChanges(edited, std::move(child));
      } else {
        MergeChild(node, std::move(child));
      }
    }
  }

  // Each step may skip levels: "Body/Hand" finds the nearest Body below the top, then the nearest
  // Hand anywhere below that Body.
  static Element& EditTarget(Element& top, const Attribute& path) {
    Element* target = &top;
    for (const std::string_view step : Split(path.value, '/')) {
      target = FindNodeElement(*target, step);
      if (!target) path.where.Fail("the template has no node " + path.value);
    }
    return *target;
  }

  void ExpandRepeat(Element repeat, std::vector<Element>& expanded) const {
    const std::optional<int> count = ParseNumber<int>(RequiredAttribute(repeat, "count").value);
    if (!count) repeat.where.Fail("count is not a whole number");
    const Vec2 step =
        ReadPair(repeat, "position") + kFloorProjection.Point(ReadPair(repeat, "floor"));

    // The children are expanded once and then copied. An inner Repeat has already set its shifts
    // by now, and the outer steps add to them.
    const std::vector<Element> row = ExpandAll(std::move(repeat.children));
    // A count of zero or less adds nothing.
    for (int i = 0; i < *count; ++i) {
      for (Element copy : row) {
        // With a step of (10, 0) and a child whose own shift is (5, 0), three rounds give (5, 0),
        // (15, 0) and (25, 0).
        const Vec2 shift = ReadPair(copy, "shift") + step * static_cast<float>(i);
        copy.Set({"shift", fmt::format("{} {}", shift.x, shift.y), repeat.where});
        expanded.push_back(std::move(copy));
      }
    }
  }

  const DocumentSource& _source;
  int _depth;
};

}  // namespace

// Nobody passes arguments to the outermost document, so each of its parameters needs a default.
Element ExpandTemplates(const Element& document, const DocumentSource& source) {
  std::vector<Attribute> noArguments;
  return Expander(source, 0).Expand(BindParameters(document, noArguments));
}

}  // namespace qb
