#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "engine/scene/LiveList.h"

namespace qb {

class Collider;
enum class ColliderLayer : std::int32_t;

// Finds which colliders overlap and tells them. Nothing here has mass or speed, and every pair that
// matters has the player or a doorway in it, so it takes Box2D's geometry and no simulated world.
class Physics : public Singleton<Physics> {
 public:
  // One frame: pushes the player out of barriers, then raises the exits, enters and stays.
  void Step();

  // The live colliders that cover a point of the world.
  std::vector<Collider*> OverlapPoint(Vec2 point);

 private:
  friend class Collider;

  // What one collider knows of another; an overlap makes two of these.
  struct Contact {
    Collider* self;
    Collider* other;
    bool operator==(const Contact&) const = default;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  LiveList<Collider>& On(ColliderLayer layer);
  void FindOverlaps(ColliderLayer few, ColliderLayer many);
  template <class Predicate>
  void EndContacts(Predicate isOver);

  std::array<LiveList<Collider>, 5> _layers;
  std::vector<Contact> _contacts;
  // What this step has found.
  std::vector<Contact> _overlaps;
  std::vector<Contact> _barriers;
};

}  // namespace qb
