#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "services/AnalyticsService.h"
#include "stage/triggers/PlayerSpot.h"
#include "tables/BuffTables.h"

namespace qb {

class ADBuffButton;
class SpriteRenderer;

// A pad on the floor that for a while offers a boost, or money, for watching an advertisement. The
// offer has a button on the HUD as well.
class BuffArea : public Component {
 public:
  void ReadFields(Fields& fields) override;

  void InitBuff(E_BuffGroup buff);
  void ShowBuffArea(E_BuffGroup buff);
  void ActiveBuff(bool active);
  void ActiveBuffObject(bool isactive);

  // What it offers or last offered.
  E_BuffGroup BuffType() const { return buffType; }
  ADBuffButton* AdBuffButton() const;
  bool IsOffering() const;
  // What an offer of money pays: enough for the next purchase, up to a limit.
  static BigInt MoneyOnOffer();

  // With the seconds that must pass before the group is offered again.
  Event<E_BuffGroup, float> buffActiveCB;

 private:
  void SetGroup(E_BuffGroup buff);
  void Linger();
  void RequestPopup();
  void WatchAdvertisement(E_BuffGroup group);
  void Grant(E_BuffGroup group, const EventParameters& parameters);
  void GrantMoney();
  Routine co_ActiveBuff();
  Routine co_BuffTimer(int seconds, E_BuffGroup group);

  Ref<Node> buffObject;
  Ref<ColliderTrigger> buffTrigger;
  Ref<SpriteRenderer> iconSprite;
  float productThreshold = 0;

  E_BuffGroup buffType = E_BuffGroup::None;
  Ref<ADBuffButton> adBuffButton;
  PlayerSpot _spot;
  // The cat came here by itself, on auto-play.
  bool _isPassingThrough = false;
  // The popup has been asked for during this stay.
  bool isBuffOpen = false;
  RoutineHandle co_activeBuff;
  RoutineHandle co_buffTimer;
};

}  // namespace qb
