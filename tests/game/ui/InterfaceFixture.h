#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/ShopFloor.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {

// A fresh game on the shipped content, loaded and waiting for the first touch.
class InterfaceFixture : public testing::Test, public Tracked {
 protected:
  void SetUp() override { FinishLoading(game); }

  // With only its gate open, and whatever it offers on arrival declined.
  void GoToSecondShop() {
    SkipTo(game, {.stage = 2, .level = 1});
    Settle();
    Popups().CloseAllPopup();
    Settle();
  }

  // Long enough for a popup to close and the next to open.
  void Settle() { game->Step(40); }

  static PopupManager& Popups() { return *PopupManager::Instance(); }
  static UIManager& Hud() { return *UIManager::Instance(); }

  static std::vector<std::string> OpenPopups() {
    std::vector<std::string> names;
    for (const Ref<PopupBase>& popup : Popups().CurrentPopups()) {
      names.push_back(popup->GetNode().name);
    }
    return names;
  }

  // Puts what the text of a template describes on the screen.
  Node& Make(const std::string& xml, Node& parent = Hud().FrontPopupTransform()) {
    const std::string address = "Templates/Test" + std::to_string(++_madeCount);
    AssetLoader::Instance()->Provide(address + ".xml", xml);
    return *Instantiate(address, parent);
  }

  TestGame game;

 private:
  int _madeCount = 0;
};

}  // namespace qb
