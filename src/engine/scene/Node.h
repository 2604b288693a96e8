#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace qb {

struct Element;

enum class Inactive { Skip, Include };

// One object of the scene: a place in the tree, a transform, a rectangle and some components. A
// node owns its children and components; everything else holds a Ref.
class Node final : public Tracked {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  std::string name;
  std::string tag;
  // What content made it from, if it did.
  const Element* source = nullptr;

  // The tree.

  Node* Parent() const { return _parent; }
  // Don't move or add children while walking this list.
  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  Node& AddChild(std::string childName, bool isActive = true);
  // Makes this the last child of another node. It stays where it is in the world, but keeps its
  // local scale and rotation.
  void SetParent(Node& parent);
  // Draws it over its siblings.
  void SetAsLastSibling();
  void SetSiblingIndex(size_t index);
  Node* FindChild(std::string_view childName) const;
  // The nearest one of that name, active or not.
  Node* FindDescendant(std::string_view descendantName) const;
  // True of the node itself too.
  bool IsUnder(const Node& ancestor) const;
  // The names from the top down, for messages.
  std::string Path() const;

  // Life.

  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);
  // Takes effect at the end of the frame.
  void Destroy();

  // The transform. Depth adds up down the tree and is never scaled. The forms that take a Vec2
  // keep the depth.

  Vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _localPosition.z)); }
  Vec3 Position() const { return {World().origin, _worldDepth}; }
  Vec2 Position2D() const { return World().origin; }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position);

  Vec2 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  // In degrees, anticlockwise.
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees);
  // A flat node lies on the isometric floor: its own space is in floor coordinates.
  bool IsFlat() const { return _isFlat; }
  void SetFlat(bool isFlat);

  // From this node's space to the world.
  const Affine& World() const {
    if (_isStale) Recompute();
    return _world;
  }
  // The local position that would put this node at a point of the world.
  Vec2 LocalPositionAt(Vec2 worldPoint) const;
  // Changes whenever the world transform or the size may have.
  std::uint32_t TransformVersion() const {
    World();
    return _version;
  }

  // The rectangle, for interface nodes. Anchors and pivot are shares of a rectangle from its bottom
  // left, all centred by default. The local position counts from the anchor, so it is also the
  // anchored position. The size is the span between the anchors plus the size delta.

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const {
    World();
    return _size;
  }
  void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - Size()); }
  Rect LocalRect() const { return {-_pivot * Size(), (1.0f - _pivot) * Size()}; }
  Rect WorldRect() const { return World().Bounds(LocalRect()); }

  // Components. T may be a base class or an interface.

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // On an active node the component wakes at once.
  template <std::derived_from<Component> T, class... Args>
  T& AddComponent(Args&&... args) {
    // A component that doesn't override Update costs nothing per frame.
    constexpr bool kHasNoUpdate = requires {
      { &T::Update } -> std::same_as<void (Component::*)()>;
    };
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), !kHasNoUpdate));
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // On this node or the nearest one above it.
  template <class T>
  T* GetComponentInParent() const {
    if (T* found = GetComponent<T>()) return found;
    return _parent ? _parent->GetComponentInParent<T>() : nullptr;
  }

  // On this node, active or not, and below it, in the order of the tree.
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Component*> all;
    CollectComponents(all, inactive);
    std::vector<T*> matches;
    for (Component* component : all) {
      if (auto* found = dynamic_cast<T*>(component)) matches.push_back(found);
    }
    return matches;
  }

  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    const std::vector<T*> matches = GetComponentsInChildren<T>(inactive);
    return matches.empty() ? nullptr : matches.front();
  }

  // Offers a message to every component of this node; one that none understands counts as missing.
  void Send(std::string_view message, std::string_view argument = {});

 private:
  friend class Scene;
  Node() = default;

  Component& Attach(std::unique_ptr<Component> component, bool hasUpdate);
  std::unique_ptr<Node> Detach();
  void CollectComponents(std::vector<Component*>& all, Inactive inactive) const;
  void RefreshActivation();
  void PropagateActivation(std::vector<Component*>& affected);

  void MarkStale();
  void Recompute() const;
  Vec2 AnchorPoint() const;

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec3 _localPosition{0};
  Vec2 _localScale{1};
  float _localRotation = 0;
  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0};

  mutable Affine _world;
  mutable float _worldDepth = 0;
  mutable Vec2 _size{0};
  mutable std::uint32_t _version = 0;
  mutable bool _isStale = true;

  bool _isFlat = false;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = true;
};

}  // namespace qb
