/*
 * Gives the tests of the core a running engine, hooks whose answers they can set, assets made from
 * strings and a check of positions. A test provides its assets first, then lets the code under
 * test load them and runs frames.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/CoreHooks.h"
#include "tests/support/TestEngine.h"

namespace qb {

// The floors above the core, as a test sets them.
struct SettableCoreHooks : CoreHooks {
  Node* PlayerNode() const override { return player; }
  bool IsPopup() const override { return isPopup; }
  // Leaves the close mode in the tag, where a test can read it.
  void SetPopupCloseCallback(Node& popup, bool isDestroy) override {
    popup.tag = isDestroy ? "destroyed on close" : "kept on close";
  }
  Vec2 GetGoodsUIPos(GoodsType) const override { return goodsCounter; }

  Ref<Node> player;
  bool isPopup = false;
  Vec2 goodsCounter{0};
};

struct TestCore : testing::Test, TestEngine {
  static void Provide(const std::string& address, std::string xml) {
    AssetLoader::Instance()->Provide(address + ".xml", std::move(xml));
  }

  SettableCoreHooks hooks;
};

// Compares x and y alone, with a tolerance of 0.001; depth is ignored.
inline testing::AssertionResult IsAt(const Node& node, Vec2 place) {
  const Vec2 actual = node.Position2D();
  if (glm::distance(actual, place) < 0.001f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << node.name << " is at " << actual.x << " " << actual.y;
}

}  // namespace qb
