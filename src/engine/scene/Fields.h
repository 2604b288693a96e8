#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Element.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace qb {

// Where the names of nodes are looked up: from a component's node outward, as far as the top of
// what is being made.
struct NodeScope {
  Node* node = nullptr;
  const Node* top = nullptr;
};

// The text of one attribute, or of one item of a list in it. To make a type readable from content,
// declare `void ParseField(const FieldText& field, Type& value)` beside it.
struct FieldText {
  std::string_view text;
  const Attribute& attribute;
  NodeScope scope;

  // Throws a ContentError that points at the attribute.
  [[noreturn]] void Fail(std::string_view cause) const;
  // Split at commas if there are any, else at spaces unless an item is several words itself.
  std::vector<FieldText> Items(bool isItemOneWord) const;
  // The one node that the text names, or for "Name/*" all of its children.
  std::vector<Node*> Nodes() const;
};

void ParseField(const FieldText& field, bool& value);
void ParseField(const FieldText& field, int& value);
void ParseField(const FieldText& field, float& value);
void ParseField(const FieldText& field, std::string& value);
// Two numbers, or one for both.
void ParseField(const FieldText& field, Vec2& value);
// Three numbers, or two at depth 0.
void ParseField(const FieldText& field, Vec3& value);
void ParseField(const FieldText& field, Color& value);
// The address of a template or another document, which must exist.
void ParseField(const FieldText& field, const Element*& value);

template <NamedEnum E>
void ParseField(const FieldText& field, E& value) {
  const std::optional<E> parsed = ParseEnum<E>(field.text);
  if (!parsed) field.Fail("is not one of " + std::string(EnumDeclaration(E{})));
  value = *parsed;
}

template <class T>
void ParseField(const FieldText& field, std::optional<T>& value) {
  ParseField(field, value.emplace());
}

template <class T>
void ParseField(const FieldText& field, std::vector<T>& values) {
  values.clear();
  for (const FieldText& item : field.Items(!std::same_as<T, Vec2> && !std::same_as<T, Vec3>)) {
    ParseField(item, values.emplace_back());
  }
}

// Nodes by name, or the component of the wanted class on each.
template <class T>
void ParseField(const FieldText& field, std::vector<Ref<T>>& values) {
  values.clear();
  for (const FieldText& item : field.Items(true)) {
    for (Node* node : item.Nodes()) {
      if constexpr (std::same_as<T, Node>) {
        values.emplace_back(node);
      } else if (!values.emplace_back(node->GetComponent<T>())) {
        item.Fail("names a node without the component that this field needs");
      }
    }
  }
}

template <class T>
void ParseField(const FieldText& field, Ref<T>& value) {
  std::vector<Ref<T>> values;
  ParseField(field, values);
  if (values.size() > 1) field.Fail("names more than one node");
  value = values.empty() ? nullptr : values.front();
}

// Reads the attributes and child elements of one element of content into a component or record.
// Whatever the reader does not ask for is a mistake in the content.
class Fields {
 public:
  using Reader = std::function<void(Fields& fields)>;

  static void ReadElement(const Element& element, const Reader& reader, NodeScope scope = {});

  // Leaves the value alone when the attribute is not there; answers whether it was.
  template <class T>
  bool Read(std::string_view name, T& value) {
    const Attribute* attribute = Take(name);
    if (attribute) ParseField(FieldText{attribute->value, *attribute, _scope}, value);
    return attribute != nullptr;
  }

  template <class T>
  void Require(std::string_view name, T& value) {
    if (!Read(name, value)) Fail("needs the attribute " + std::string(name));
  }

  // The attributes that nothing has read so far, for a reader to which any name means something.
  std::vector<std::reference_wrapper<const Attribute>> TakeRest();
  const Element& Source() const { return _element; }

  // Reads each child element of that name, in order.
  void ForEach(std::string_view name, const Reader& reader);

  // Appends a record for each child element of that name; a record has ReadFields(Fields&).
  template <class Record>
  void ReadList(std::string_view name, std::vector<Record>& records) {
    ForEach(name, [&](Fields& fields) { records.emplace_back().ReadFields(fields); });
  }

  // Throws a ContentError that points at the element.
  [[noreturn]] void Fail(std::string_view cause) const;

 private:
  Fields(const Element& element, NodeScope scope);

  const Attribute* Take(std::string_view name);
  void RejectLeftovers() const;

  const Element& _element;
  NodeScope _scope;
  std::vector<bool> _isAttributeRead;
  std::vector<bool> _isChildRead;
};

}  // namespace qb
