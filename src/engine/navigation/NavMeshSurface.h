#pragma once

#include "engine/scene/Component.h"

namespace qb {

// Makes the navigation mesh from the floors and modifiers of the whole scene.
class NavMeshSurface : public Component {
 public:
  // A rebuild lands this many frames after it began, however long the other thread takes.
  static constexpr int kRebuildFrames = 6;

  // To be awaited. Should the floor plan change meanwhile it goes round again, so the mesh is up to
  // date when it ends.
  Routine Rebuild();

  void ReadFields(Fields& fields) override;

 private:
  // In floor units.
  float _agentRadius = 0.25f;
  float _cellSize = 0.125f;
};

}  // namespace qb
