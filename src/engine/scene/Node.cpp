/*
 * Keeps the tree of nodes, their activation and their place in the world. A parent owns its
 * children, and they point back to it without owning. Activation is pushed down a branch at once,
 * because components have hooks to run. Placement is lazy: the setters store a value and mark the
 * branch stale, and Recompute later derives transform, depth and size from the parent's.
 * Destroying a node merely enters it in a list that the scene keeps.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace qb {

Node::~Node() = default;

Node& Node::AddChild(std::string childName, bool isActive) {
  Node& child = *_children.emplace_back(new Node);
  child.name = std::move(childName);
  child._parent = this;
  child._isActiveSelf = isActive;
  // Set directly, without RefreshActivation, as a new node has no components or children to tell.
  child._isActiveInHierarchy = isActive && _isActiveInHierarchy;
  return child;
}

// The node must have a parent, and its pointer to that parent stays as it was, which
// SetSiblingIndex relies on. Whoever calls this has to store the result, or the node dies with it.
std::unique_ptr<Node> Node::Detach() {
  // From the back, where pools and stacks come and go.
  auto& siblings = _parent->_children;
  const auto place = std::find_if(siblings.rbegin(), siblings.rend(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  std::unique_ptr<Node> self = std::move(*place);
  // The base of a reverse iterator lies one element further on, so stepping to the next one first
  // makes it point at this node's emptied slot.
  siblings.erase(std::next(place).base());
  return self;
}

void Node::SetParent(Node& parent) {
  if (&parent == _parent) return;
  // Checked before anything moves. IsUnder counts the node itself, so this also refuses a node as
  // its own parent; either case would close a loop in the tree.
  if (parent.IsUnder(*this)) throw std::logic_error(Path() + " cannot go under itself");

  const Vec3 position = Position();
  parent._children.push_back(Detach());
  _parent = &parent;
  // Needed even though SetPosition follows, because that marks nothing when the local position
  // happens to come out the same. Local scale and rotation are kept, so the node may look
  // different under its new parent.
  MarkStale();
  SetPosition(position);
  RefreshActivation();
}

void Node::SetAsLastSibling() { SetSiblingIndex(_parent->_children.size()); }

void Node::SetSiblingIndex(size_t index) {
  std::unique_ptr<Node> self = Detach();
  auto& siblings = _parent->_children;
  // The index counts places after the node was taken out: moving A to 1 in A, B, C gives B, A, C.
  // Too large an index means the end, which SetAsLastSibling uses.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                  std::move(self));
}

Node* Node::FindChild(std::string_view childName) const {
  for (const auto& child : _children) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view descendantName) const {
  // Searches level by level, so the match nearest to this node wins, and the node itself is never
  // a match.
  std::vector<const Node*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    if (Node* found = queue[i]->FindChild(descendantName)) return found;
    for (const auto& child : queue[i]->_children) queue.push_back(child.get());
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

std::string Node::Path() const {
  // The root is left out: B under A under the root gives "A/B".
  return _parent && _parent->_parent ? _parent->Path() + "/" + name : name;
}

void Node::SetActive(bool isActive) {
  if (isActive == _isActiveSelf) return;
  _isActiveSelf = isActive;
  RefreshActivation();
}

// The whole branch changes first and the hooks run afterwards, each checking that it is still
// wanted, since an earlier hook may have switched things again.
void Node::RefreshActivation() {
  std::vector<Component*> affected;
  PropagateActivation(affected);
  for (Component* component : affected) component->WakeIfActive();
  for (Component* component : affected) component->SyncLiveness();
}

void Node::PropagateActivation(std::vector<Component*>& affected) {
  const bool isActive = _isActiveSelf && (!_parent || _parent->_isActiveInHierarchy);
  // Nodes below depend on this one only through this flag, so if it stays the same the whole
  // branch does.
  if (isActive == _isActiveInHierarchy) return;

  _isActiveInHierarchy = isActive;
  for (const auto& component : _components) {
    if (!isActive) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->PropagateActivation(affected);
}

void Node::Destroy() { Scene::Instance()->_doomed.emplace_back(this); }

void Node::SetLocalPosition(Vec3 position) {
  if (position == _localPosition) return;
  _localPosition = position;
  MarkStale();
}

void Node::SetPosition(Vec3 position) {
  const float parentDepth = _parent ? _parent->Position().z : 0;
  SetLocalPosition(Vec3(LocalPositionAt(Vec2(position)), position.z - parentDepth));
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(LocalPositionAt(position)); }

Vec2 Node::LocalPositionAt(Vec2 worldPoint) const {
  // Local positions count from the anchor point, so it is taken off here, just as Recompute adds
  // it.
  return _parent ? _parent->World().Inverse().Point(worldPoint) - AnchorPoint() : worldPoint;
}

void Node::SetLocalScale(Vec2 scale) {
  if (std::exchange(_localScale, scale) != scale) MarkStale();
}

void Node::SetLocalRotation(float degrees) {
  if (std::exchange(_localRotation, degrees) != degrees) MarkStale();
}

void Node::SetFlat(bool isFlat) {
  if (std::exchange(_isFlat, isFlat) != isFlat) MarkStale();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  MarkStale();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(_pivot, pivot) != pivot) MarkStale();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) MarkStale();
}

// Everything below a stale node is stale too, so the walk stops at one.
void Node::MarkStale() {
  if (std::exchange(_isStale, true)) return;
  for (const auto& child : _children) child->MarkStale();
}

Vec2 Node::AnchorPoint() const {
  // Measured from the parent's pivot, which is its origin. With a parent of size (200, 100) and
  // pivot 0.5, anchors that are both (1, 1) give (100, 50), the top right corner.
  return _parent->Size() * (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot);
}

void Node::Recompute() const {
  Affine local;
  if (_localRotation != 0) {
    const float angle = glm::radians(_localRotation);
    local.xAxis = {std::cos(angle), std::sin(angle)};
    local.yAxis = {-local.xAxis.y, local.xAxis.x};
  }
  local.xAxis *= _localScale.x;
  local.yAxis *= _localScale.y;
  // Comes after rotation and scale, so that a flat node turns on the floor and is projected
  // afterwards. The origin is set later still, which keeps the position itself unprojected.
  if (_isFlat) local = kFloorProjection * local;
  local.origin = Vec2(_localPosition);

  _world = local;
  _worldDepth = _localPosition.z;
  _size = _sizeDelta;
  if (_parent) {
    local.origin += AnchorPoint();
    // The parent's bare fields below count on this call to bring them up to date, so it has to
    // stay ahead of them.
    _world = _parent->World() * local;
    _worldDepth += _parent->_worldDepth;
    // Equal anchors add nothing, leaving the size delta as the size. Anchors from 0 to 1 in a
    // parent 200 wide with a delta of -20 give 180.
    _size += _parent->_size * (_anchorMax - _anchorMin);
  }
  ++_version;
  _isStale = false;
}

Component& Node::Attach(std::unique_ptr<Component> component, bool hasUpdate) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Must precede WakeIfActive, which asks the node whether it is active. On an active node Awake
  // runs before the caller gets the component back, and so does OnEnable if it is enabled.
  attached._node = this;
  attached._hasUpdate = hasUpdate;
  attached.WakeIfActive();
  attached.SyncLiveness();
  return attached;
}

void Node::CollectComponents(std::vector<Component*>& all, Inactive inactive) const {
  for (const auto& component : _components) all.push_back(component.get());
  for (const auto& child : _children) {
    // Only children are tested, so a search that starts at an inactive node still returns that
    // node's own components.
    if (child->_isActiveSelf || inactive == Inactive::Include) {
      child->CollectComponents(all, inactive);
    }
  }
}

void Node::Send(std::string_view message, std::string_view argument) {
  bool isUnderstood = false;
  // Walks by index up to the count at the start, so a receiver may add components to the node;
  // those new ones are not asked. Every component hears the message, even after one has understood
  // it.
  for (size_t i = 0, count = _components.size(); i < count; ++i) {
    isUnderstood |= _components[i]->Receive(message, argument);
  }
  if (!isUnderstood) Log::Missing("receiver", fmt::format("{} on {}", message, name));
}

}  // namespace qb
