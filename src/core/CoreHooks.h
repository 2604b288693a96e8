#pragma once

#include "engine/base/Singleton.h"
#include "tables/Language.h"

namespace qb {

class Node;

// All that the core services need of the floors above them. The application fills it in; this base
// answers as a game with nothing above the core would, which is what the tests want.
class CoreHooks : public Singleton<CoreHooks> {
 public:
  virtual ~CoreHooks() = default;

  // The language of the player's settings.
  virtual Language UserLanguage() const { return Language::En; }
  virtual bool IsAdPlaying() const { return false; }
  // The root of the loaded stage; null while there is none.
  virtual Node* CurrentStageNode() const { return nullptr; }
};

}  // namespace qb
