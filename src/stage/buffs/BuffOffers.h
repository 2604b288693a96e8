#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/BuffTables.h"

namespace qb {

class BuffArea;
class StageObject;

// Decides which of a stage's buff areas offers what, and when an offer comes back.
class BuffOffers : public Tracked {
 public:
  explicit BuffOffers(StageObject& stage) : _stage(stage) {}

  void InitBuffArea();
  // Offers the group on the nearest area that is free for it, unless something holds it back.
  void ShowBuffArea(E_BuffGroup bufftype);
  void ShowAll();

 private:
  bool IsConditionMet(E_BuffGroup group) const;
  Routine coBuffTimer();

  StageObject& _stage;
  std::vector<Ref<BuffArea>> buffAreas;
  // Seconds until each group may be offered again.
  std::map<E_BuffGroup, float> buffTimer;
  RoutineHandle co_BuffTimer;
};

}  // namespace qb
