/*
 * Searches the collider layers pair by pair and compares what it finds with the contacts
 * remembered from earlier steps. Step first gathers overlaps and barriers, then pushes the player,
 * then ends the contacts that are gone and raises an enter or a stay for the rest. Handlers run in
 * the middle of this and may disable colliders, so the list of contacts is changed before the
 * event that tells of the change is raised.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace qb {
namespace {

// Keeps the mover's middle half its width from the barrier, which slides it along. One that a
// barrier has closed upon is left free to walk out.
void PushClear(const Collider& mover, const ColliderShape& barrier) {
  constexpr float kInside = 1e-3f;
  const Rect bounds = mover.Bounds();
  const Vec2 away = bounds.Center() - barrier.NearestOnHull(bounds.Center());
  const float distance = glm::length(away);
  // Only the width counts. A mover 2 wide whose centre is 1.2 from a barrier of radius 0.5
  // overlaps by 1 + 0.5 - 1.2 = 0.3 and is moved that far.
  const float overlap = bounds.Size().x / 2 + barrier.radius - distance;
  if (distance < kInside || overlap <= 0) return;

  Node& node = mover.GetNode();
  node.SetPosition(node.Position2D() + away * (overlap / distance));
}

}  // namespace

LiveList<Collider>& Physics::On(ColliderLayer layer) { return _layers[static_cast<size_t>(layer)]; }

void Physics::Add(Collider& collider) { On(collider.Layer()).Add(collider); }

// A handler may end other contacts, so the search starts over after each.
template <class Predicate>
void Physics::EndContacts(Predicate isOver) {
  while (true) {
    const auto place = std::find_if(_contacts.begin(), _contacts.end(), isOver);
    if (place == _contacts.end()) return;

    const Contact contact = *place;
    _contacts.erase(place);
    contact.self->onExit.Raise(*contact.other);
  }
}

void Physics::Remove(Collider& collider) {
  On(collider.Layer()).Remove(collider);
  EndContacts([&](Contact it) { return it.self == &collider || it.other == &collider; });
}

void Physics::FindOverlaps(ColliderLayer few, ColliderLayer many) {
  On(few).ForEach([&](Collider& one) {
    const ColliderShape& shape = one.Shape();
    On(many).ForEach([&](Collider& other) {
      if (!other.isTrigger) {
        // Whether it really blocks is left to PushClear, which measures anew for each barrier.
        if (few == ColliderLayer::Player) _barriers.push_back({&one, &other});
      } else if (shape.bounds.Overlaps(other.Bounds()) && shape.Overlaps(other.Shape())) {
        _overlaps.push_back({&other, &one});
        _overlaps.push_back({&one, &other});
      }
    });
  });
}

void Physics::Step() {
  using enum ColliderLayer;
  _overlaps.clear();
  _barriers.clear();
  for (const ColliderLayer layer : {Area, Walker, Doorway}) FindOverlaps(Player, layer);
  FindOverlaps(Doorway, Walker);
  // Moving waits until the searches are over, so the events tell of the overlaps before the push.
  for (const auto [mover, barrier] : _barriers) PushClear(*mover, barrier->Shape());

  const auto holds = [](const std::vector<Contact>& contacts, Contact contact) {
    return std::find(contacts.begin(), contacts.end(), contact) != contacts.end();
  };
  EndContacts([&](Contact contact) { return !holds(_overlaps, contact); });
  for (const Contact contact : _overlaps) {
    // An earlier handler in this loop may have switched either one off.
    if (!contact.self->IsActiveAndEnabled() || !contact.other->IsActiveAndEnabled()) continue;
    if (holds(_contacts, contact)) {
      contact.self->onStay.Raise(*contact.other);
    } else {
      // Noted before the event, so that Remove, if a handler leads to it, finds the contact and
      // raises its exit.
      _contacts.push_back(contact);
      contact.self->onEnter.Raise(*contact.other);
    }
  }
}

std::vector<Collider*> Physics::OverlapPoint(Vec2 point) {
  std::vector<Collider*> found;
  for (LiveList<Collider>& layer : _layers) {
    layer.ForEach([&](Collider& collider) {
      if (collider.OverlapPoint(point)) found.push_back(&collider);
    });
  }
  return found;
}

}  // namespace qb
