#pragma once

#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "tables/GoodsType.h"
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
  // The player's cat, which the camera follows.
  virtual Node* PlayerNode() const { return nullptr; }

  // Whether a popup is open.
  virtual bool IsPopup() const { return false; }
  // Has a new popup report its closing to the popup manager, and then destroy itself if asked to.
  virtual void SetPopupCloseCallback(Node& /*popup*/, bool /*isDestroy*/) {}
  // The world position of the HUD's icon for a kind of goods.
  virtual Vec2 GetGoodsUIPos(GoodsType /*goodsType*/) const { return Vec2(0); }
};

}  // namespace qb
