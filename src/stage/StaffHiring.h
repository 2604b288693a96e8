#pragma once

#include <map>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace qb {

class Node;
class Staff;

// Puts hired staff on the floor of one stage, each with a puff of smoke. It is made anew for every
// stage, so a hire that is still appearing never lands in the next.
class StaffHiring : public Tracked {
 public:
  // A hire that a facility upgrade grants. With isLoad it waits for OnStagePlaced.
  void EmployNPC(int index, Node& initTransform, bool isLoad);
  // A hire somewhere near the point; with showsCamera the camera goes there first.
  void EmployNPCNearby(int index, Node& initTransform, bool showsCamera);
  // With isLoad the newcomer starts at its post.
  void SpawnNpc(int index, Node& initTransform, bool isLoad);

  // Brings in the hires that have waited, and from now on as many stockers as the buff says.
  void OnStagePlaced();

 private:
  void HireStockersUpTo(int count);
  // Plays the effect at one point, and calls back with a new member of staff at the other.
  template <class Callback>
  void Appear(int index, Vec2 effectAt, Vec2 staffAt, const Callback& then);

  std::map<int, int> employNpc;
  // Hired but not yet on the floor, by row.
  std::map<int, int> _appearing;
};

}  // namespace qb
