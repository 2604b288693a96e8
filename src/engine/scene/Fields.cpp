/*
 * Turns the attributes and child elements of content into typed values. ReadElement wraps one
 * element in a Fields, lets the reader take what it knows, and then rejects whatever is left.
 * Reading marks an attribute or child as taken, and the final check goes by those marks alone.
 * Text that names nodes is resolved through a NodeScope, which says where the search begins and
 * how far up the tree it may go.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/AssetLoader.h"
#include "engine/base/Strings.h"

namespace qb {
namespace {

// Below the component's own node first, then below each node above it in turn.
Node* FindOutward(NodeScope scope, std::string_view name) {
  // Goes up until the scope's top has been searched, or to the root when top is null. On each
  // level a descendant wins over the node itself.
  for (Node* node = scope.node; node; node = node == scope.top ? nullptr : node->Parent()) {
    if (Node* found = node->FindDescendant(name)) return found;
    if (node->name == name) return node;
  }
  return nullptr;
}

Node* FollowStep(NodeScope scope, Node* from, std::string_view step, bool isFirst) {
  if (step == ".") return from;
  // Null at the top makes Nodes fail, so a path cannot climb out of the scope.
  if (step == "..") return from == scope.top ? nullptr : from->Parent();
  // Only the first step searches outward. "Door/Handle" takes the nearest Door in that search and
  // then a Handle at any depth below it.
  return isFirst ? FindOutward(scope, step) : from->FindDescendant(step);
}

std::vector<float> ParseNumbers(const FieldText& field, size_t least, size_t most) {
  std::vector<float> numbers;
  ParseField(field, numbers);
  if (numbers.size() < least || numbers.size() > most) {
    field.Fail(fmt::format("is not {} or {} numbers", least, most));
  }
  return numbers;
}

}  // namespace

void FieldText::Fail(std::string_view cause) const {
  attribute.where.Fail(fmt::format("{}: \"{}\" {}", attribute.name, text, cause));
}

std::vector<FieldText> FieldText::Items(bool isItemOneWord) const {
  // One comma anywhere turns off splitting at spaces. For one-word items "a b" is two items; for
  // items of several words, such as vectors, "1 2" stays one and "1 2, 3 4" makes two. Empty items
  // are dropped, so a trailing comma does no harm.
  const bool isByWords = isItemOneWord && text.find(',') == text.npos;
  std::vector<FieldText> items;
  for (const std::string_view item : isByWords ? SplitWords(text) : Split(text, ',')) {
    if (!item.empty()) items.push_back({item, attribute, scope});
  }
  return items;
}

std::vector<Node*> FieldText::Nodes() const {
  std::vector<std::string_view> steps = Split(text, '/');
  const bool isEveryChild = steps.back() == "*";
  // A lone "*" leaves no steps at all, so the walk stays on the component's own node and its
  // children are the answer.
  if (isEveryChild) steps.pop_back();

  Node* node = scope.node;
  for (size_t i = 0; node && i < steps.size(); ++i)
    node = FollowStep(scope, node, steps[i], i == 0);
  if (!node) Fail("names no node");
  if (!isEveryChild) return {node};

  std::vector<Node*> children;
  for (const auto& child : node->Children()) children.push_back(child.get());
  return children;
}

void ParseField(const FieldText& field, bool& value) {
  if (field.text != "true" && field.text != "false") field.Fail("is neither true nor false");
  value = field.text == "true";
}

void ParseField(const FieldText& field, int& value) {
  const std::optional<int> number = ParseNumber<int>(field.text);
  if (!number) field.Fail("is not a whole number");
  value = *number;
}

void ParseField(const FieldText& field, float& value) {
  const std::optional<float> number = ParseNumber<float>(field.text);
  // Infinity and NaN are refused as well, since they would spread through all arithmetic done with
  // the field.
  if (!number || !std::isfinite(*number)) field.Fail("is not a number");
  value = *number;
}

void ParseField(const FieldText& field, std::string& value) { value = field.text; }

void ParseField(const FieldText& field, Vec2& value) {
  const std::vector<float> numbers = ParseNumbers(field, 1, 2);
  // A single number is both front and back: "2" gives (2, 2), and "2 3" gives (2, 3).
  value = {numbers.front(), numbers.back()};
}

void ParseField(const FieldText& field, Vec3& value) {
  std::vector<float> numbers = ParseNumbers(field, 2, 3);
  // Fills a missing depth with 0, so "4 5" becomes (4, 5, 0).
  numbers.resize(3);
  value = {numbers[0], numbers[1], numbers[2]};
}

void ParseField(const FieldText& field, Color& value) {
  const std::optional<Color> color = Color::Parse(field.text);
  if (!color) field.Fail("is not a colour such as #FFC83D");
  value = *color;
}

void ParseField(const FieldText& field, const Element*& value) {
  value = AssetLoader::Instance()->LoadDocument(field.text);
  if (!value) field.Fail("is not the address of a document");
}

Fields::Fields(const Element& element, NodeScope scope)
    : _element(element),
      _scope(scope),
      _isAttributeRead(element.attributes.size()),
      _isChildRead(element.children.size()) {}

void Fields::ReadElement(const Element& element, const Reader& reader, NodeScope scope) {
  Fields fields(element, scope);
  reader(fields);
  fields.RejectLeftovers();
}

std::vector<std::reference_wrapper<const Attribute>> Fields::TakeRest() {
  std::vector<std::reference_wrapper<const Attribute>> rest;
  for (size_t i = 0; i < _element.attributes.size(); ++i) {
    // The marks make a second call return nothing and let the leftover check pass. The references
    // point into the element, which has to outlive them.
    if (!_isAttributeRead[i]) rest.emplace_back(_element.attributes[i]);
    _isAttributeRead[i] = true;
  }
  return rest;
}

void Fields::ForEach(std::string_view name, const Reader& reader) {
  for (size_t i = 0; i < _element.children.size(); ++i) {
    if (_element.children[i].name != name) continue;
    _isChildRead[i] = true;
    // Each child gets a Fields of its own and with it its own check for leftovers, while node
    // names are still looked up from the same component.
    ReadElement(_element.children[i], reader, _scope);
  }
}

void Fields::Fail(std::string_view cause) const {
  _element.where.Fail(fmt::format("{} {}", _element.name, cause));
}

const Attribute* Fields::Take(std::string_view name) {
  const Attribute* attribute = _element.Find(name);
  // The subtraction yields an index because Find points into the element's own array of
  // attributes.
  if (attribute)
    _isAttributeRead[static_cast<size_t>(attribute - _element.attributes.data())] = true;
  return attribute;
}

void Fields::RejectLeftovers() const {
  for (size_t i = 0; i < _element.attributes.size(); ++i) {
    const Attribute& attribute = _element.attributes[i];
    if (_isAttributeRead[i]) continue;
    attribute.where.Fail(fmt::format("{} has no field {}", _element.name, attribute.name));
  }
  for (size_t i = 0; i < _element.children.size(); ++i) {
    const Element& child = _element.children[i];
    if (!_isChildRead[i])
      child.where.Fail(fmt::format("{} takes no {}", _element.name, child.name));
  }
}

}  // namespace qb
