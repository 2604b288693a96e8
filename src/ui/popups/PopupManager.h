#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/base/BigInt.h"
#include "engine/scene/MonoSingleton.h"
#include "tables/BuffTables.h"
#include "tables/GoodsType.h"
#include "tables/Language.h"
#include "tables/ShopEnums.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class PopupUpgrade;
class Vehicle;
struct Table_Shop_Data;

// Keeps the open popups in order, makes a popup wait while another is open, and answers the back
// key. The fixed popups are its children in the scene. Each Show function is defined beside the
// popup that it opens; wrap the callbacks in WhileAlive.
class PopupManager : public MonoSingleton<PopupManager> {
 public:
  using Callback = std::function<void()>;

  void Awake() override;
  void Update() override;

  bool IsPopup() const { return !currentPopups.empty(); }
  // The top one last.
  const std::vector<Ref<PopupBase>>& CurrentPopups() const { return currentPopups; }
  bool IsOpen(const PopupBase* popup) const;

  // Has popupCB show the popup, now or when the open ones have closed. A front popup never waits.
  void AddPopup(PopupBase* popup, Callback popupCB, bool isFront, bool isInGameRun);
  // What a popup calls when it has closed: starts the next popup, or else a waiting camera event.
  void ClosePopup(PopupBase& popup);
  // Drops the waiting popups too.
  void CloseAllPopup();
  // Silences the sound effects while a popup holds the game.
  void UpdateInGamePauseState() const;
  // Has a popup that was made from a template report to the manager, and be destroyed if asked.
  static void BindRunTimePopup(Node& popup, bool isDestroy);

  // The fixed popup of a class; null when the scene has none.
  template <class T>
  T* FixedPopup() const {
    for (const Ref<PopupBase>& popup : _fixedPopups) {
      if (auto* found = dynamic_cast<T*>(popup.Get())) return found;
    }
    return nullptr;
  }

  void ShowClosePopup();
  void ShowMenuPopup();
  PopupUpgrade* ShowUpgradePopup(E_BuffTarget target);
  void ShowFacilityUpgrade();
  void ShowWolrdMap();
  void ShowShopPopup();
  void ShowPackages(E_Shop_Category category, const Table_Shop_Data& shopdata, Callback purchasecb);
  void ShowGetItem(const Table_Shop_Data& shopdata, Callback confirmcb);
  void ShowAutoPlay(std::function<void(bool)> rewardcb);
  // Dropped while any popup is open.
  void ShowAdReward(E_BuffGroup buffType, const Table_RewardAD_Data& buffdata,
                    std::function<void(E_BuffGroup)> adcomplete, Callback closecb);
  // Dropped while an order is on show.
  void ShowVipPopup(Vehicle* vehicle, int buffprice,
                    std::function<void(const BigInt&)> ordercomplete);
  // False when there is no such popup to show.
  bool ShowOfflinePopup(int offlineReward);
  // It cannot be closed.
  void ShowUpdatePopup(int titleIndex, int mainIndex, int subIndex, int leftIndex,
                       Callback onClickLeft, Language language);
  void ShowStageOpenPopup(Callback closeAction);
  void ShowStageClearPopup(Callback closeAction);
  // Bypasses the queue. The callback gets false once the network is usable.
  void ShowWifiCheckPopup(std::function<void(bool)> cb);

  // Waits until the network is usable, asking the player to see to it, and then calls back.
  Routine CheckNetwork(Callback checkcallback);
  // Whether an offer is due to a player who is short of these goods. Nothing is shown.
  static bool ShowLackItemPopup(GoodsType goodsType, const BigInt& consumeAmount);

 private:
  struct Request {
    Ref<PopupBase> popup;
    Callback show;
  };

  void Open(const Request& request);

  std::vector<Ref<PopupBase>> _fixedPopups;
  std::deque<Request> popupQueue;
  std::vector<Ref<PopupBase>> currentPopups;
  // False from the network popup's answer until the check ends.
  bool _networkcheck = true;
};

}  // namespace qb
