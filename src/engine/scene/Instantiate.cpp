/*
 * Builds a tree of nodes and components from a content element and hangs it under a parent.
 * TreeBuilder first lets Fill create every node and component, queueing the components in _unread,
 * and then reads their fields from that queue. A field can therefore name a node that comes later
 * in the template. Clone runs the same build on the element that the original node remembers, so
 * changes made to the original since then are not copied.
 */
#include "engine/scene/Instantiate.h"

#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {
namespace {

// The part of a rectangle that an `anchor` or `pivot` names: words, two shares, or four.
Rect ParsePlace(const FieldText& field) {
  // An axis that no word mentions stays in the middle: "top" alone gives x 0.5 and y 1.
  Rect place{Vec2(0.5f), Vec2(0.5f)};
  const std::vector<std::string_view> words = SplitWords(field.text);
  if (!words.empty() && ParseNumber<float>(words.front())) {
    std::vector<float> shares;
    ParseField(field, shares);
    if (shares.size() != 2 && shares.size() != 4) field.Fail("is not 2 or 4 numbers");
    // With two shares both corners are the same point: "0 1" gives (0, 1) twice. Four are the
    // lower and the upper corner, as in "0 0 1 0.5".
    return {{shares[0], shares[1]}, {shares[shares.size() - 2], shares.back()}};
  }

  // Words apply in order and a later one overrides an earlier one on the same axis. "left tall"
  // gives the corners (0, 0) and (0, 1), which is the whole left edge.
  for (const std::string_view word : words) {
    if (word == "left" || word == "right") {
      place.min.x = place.max.x = word == "right" ? 1 : 0;
    } else if (word == "bottom" || word == "top") {
      place.min.y = place.max.y = word == "top" ? 1 : 0;
    } else if (word == "wide" || word == "tall") {
      const int axis = word == "wide" ? 0 : 1;
      place.min[axis] = 0;
      place.max[axis] = 1;
    } else if (word == "fill") {
      place = {Vec2(0), Vec2(1)};
    } else if (word != "center") {
      field.Fail("is not made of left, right, top, bottom, center, wide, tall and fill");
    }
  }
  return place;
}

// What a <Node> element says of the node itself.
struct NodeSettings {
  void Read(const FieldText& field);
  void ApplyTo(Node& node) const;

  std::string name;
  std::string tag;
  bool isActive = true;
  bool isFlat = false;
  Vec3 position{0};
  Vec2 floor{0};
  Vec2 shift{0};
  Vec2 scale{1};
  float rotation = 0;
  Vec2 size{0};
  Rect anchors{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot{0.5f};
};

void NodeSettings::Read(const FieldText& field) {
  const std::string& key = field.attribute.name;
  if (key == "name") return ParseField(field, name);
  if (key == "tag") return ParseField(field, tag);
  if (key == "active") return ParseField(field, isActive);
  if (key == "flat") return ParseField(field, isFlat);
  if (key == "position") return ParseField(field, position);
  if (key == "floor") return ParseField(field, floor);
  if (key == "shift") return ParseField(field, shift);
  if (key == "scale") return ParseField(field, scale);
  if (key == "rotation") return ParseField(field, rotation);
  if (key == "size") return ParseField(field, size);
  if (key == "anchor") {
    anchors = ParsePlace(field);
  } else if (key == "pivot") {
    // A pivot is one point, so a place with some extent counts by its middle: "left tall" becomes
    // (0, 0.5).
    pivot = ParsePlace(field).Center();
  } else {
    field.attribute.where.Fail("a node has no attribute " + key);
  }
}

void NodeSettings::ApplyTo(Node& node) const {
  node.tag = tag;
  node.SetFlat(isFlat);
  // The three ways to place a node add up. The floor point is projected first, the shift is added
  // as it is, and depth comes from position alone.
  node.SetLocalPosition(position + Vec3(kFloorProjection.Point(floor) + shift, 0));
  node.SetLocalScale(scale);
  node.SetLocalRotation(rotation);
  node.SetSizeDelta(size);
  node.SetAnchors(anchors.min, anchors.max);
  node.SetPivot(pivot);
}

// Makes the whole tree asleep, then fills in the components' fields, which may name any node of
// it, and only then lets it wake.
class TreeBuilder {
 public:
  explicit TreeBuilder(const InstantiateOptions& options) : _options(options) {}

  Node& Build(const Element& element, Node& parent, bool mayNameOuterNodes) {
    if (element.name != "Node") element.where.Fail("a template starts with Node or Use");
    const NodeSettings settings = ReadSettings(element);
    // Inactive whatever the content says. Were it active, each component would wake as soon as it
    // was attached, before its fields were read.
    Node& top = parent.AddChild(settings.name, false);
    Fill(top, element, settings);
    for (const auto& [component, source] : _unread) {
      // A null top lets names be searched beyond the copy, up to the root. A clone may be made
      // from an inner part of a template, whose fields can name nodes further out.
      ReadComponent(*component, *source, mayNameOuterNodes ? nullptr : &top);
    }
    top.SetActive(settings.isActive && !_options.isInactive);
    return top;
  }

 private:
  static NodeSettings ReadSettings(const Element& element) {
    NodeSettings settings;
    for (const Attribute& attribute : element.attributes) {
      settings.Read({attribute.value, attribute, {}});
    }
    return settings;
  }

  static void ReadComponent(Component& component, const Element& element, const Node* top) {
    const auto read = [&](Fields& fields) {
      // Handled here for every kind of component, so that no ReadFields has to know the attribute.
      // The tree is still asleep, so this just records the flag and calls no hook.
      if (bool isEnabled = true; fields.Read("enabled", isEnabled)) component.SetEnabled(isEnabled);
      component.ReadFields(fields);
    };
    Fields::ReadElement(element, read, {&component.GetNode(), top});
  }

  void Fill(Node& node, const Element& element, const NodeSettings& settings) {
    // Only the address is kept, so the element must stay alive for as long as the node may be
    // cloned.
    node.source = &element;
    settings.ApplyTo(node);
    for (const Element& child : element.children) {
      if (child.name == "Node") {
        const NodeSettings childSettings = ReadSettings(child);
        Fill(node.AddChild(childSettings.name, childSettings.isActive), child, childSettings);
      } else {
        AddComponent(node, child);
      }
    }
  }

  void AddComponent(Node& node, const Element& element) {
    if (const ComponentRegistry::Factory add = ComponentRegistry::Find(element.name)) {
      // Queued in document order, a node's components and children as they come, and the fields
      // are later read in that same order.
      _unread.emplace_back(&add(node), &element);
    } else if (_options.onUnknownComponent) {
      // The component is then left out and the build goes on. Its attributes are never checked, as
      // it does not enter the queue.
      _options.onUnknownComponent(element);
    } else {
      element.where.Fail("there is no component " + element.name);
    }
  }

  // A reference is enough because a builder is used up within the expression that makes it. The
  // temporary options in Clone live exactly that long.
  const InstantiateOptions& _options;
  std::vector<std::pair<Component*, const Element*>> _unread;
};

}  // namespace

Node& Instantiate(const Element& nodeElement, Node& parent, const InstantiateOptions& options) {
  return TreeBuilder(options).Build(nodeElement, parent, false);
}

Node* Instantiate(std::string_view address, Node& parent, const InstantiateOptions& options) {
  const Element* element = AssetLoader::Instance()->LoadDocument(address);
  return element ? &Instantiate(*element, parent, options) : nullptr;
}

Node& Clone(const Node& original, Node& parent) {
  return TreeBuilder({}).Build(*original.source, parent, true);
}

}  // namespace qb
