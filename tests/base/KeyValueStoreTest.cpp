/*
 * Checks what Rollback and Commit do to pending changes, and how damaged texts are set aside.
 */
#include <gmock/gmock.h>

#include "engine/store/MemoryStore.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(KeyValueStore, AFrameIsSeenAtOnceAndCanBeForgotten) {
  MemoryStore store(KeyValueStore::Values{{"old", "1"}});
  store.Set("lost", "2");
  store.DeleteAll();
  store.Set("new", "3");
  EXPECT_THAT(store.Keys(), ElementsAre("new"));
  EXPECT_EQ(store.Get("old", "none"), "none");

  // Undoes the whole frame, the DeleteAll included; the values given at construction count as
  // committed.
  store.Rollback();
  EXPECT_THAT(store.Keys(), ElementsAre("old"));
  EXPECT_EQ(store.Get("old"), "1");
}

TEST(KeyValueStore, KeepsADamagedTextOnceUntilEverythingIsDeleted) {
  MemoryStore store(KeyValueStore::Values{{"key", "{oops"}});
  store.KeepDamaged("key");
  // The second call must not add another copy, and the later Set must leave the kept text alone.
  store.KeepDamaged("key");
  store.Set("key", "{}");
  store.Commit();
  EXPECT_THAT(store.Damaged(), ElementsAre(Pair("key", "{oops")));

  store.DeleteAll();
  store.Commit();
  EXPECT_TRUE(store.Damaged().empty());
  EXPECT_TRUE(store.Keys().empty());
}

}  // namespace
}  // namespace qb
