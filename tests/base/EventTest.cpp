/*
 * Checks the order in which listeners are called and what happens when the list changes during a
 * raise. Listeners append to one string, so what Hear returns shows who was called and in what
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Event.h"

namespace qb {
namespace {

struct Listener : Tracked {
  void A(std::string& heard) { heard += name + "a "; }
  void B(std::string& heard) { heard += name + "b "; }
  std::string name;
};

std::string Hear(const Event<std::string&>& event) {
  std::string heard;
  event.Raise(heard);
  return heard;
}

TEST(Event, RemovingTakesTheLastEqualPair) {
  Listener one{{}, "1"};
  Listener two{{}, "2"};
  Event<std::string&> event;
  event.Add(&one, &Listener::A);
  event.Add(&one, &Listener::B);
  event.Add(&one, &Listener::A);
  event.Add(&two, &Listener::A);

  event.Remove(&one, &Listener::A);
  // This pair was not added, so nothing may change.
  event.Remove(&two, &Listener::B);
  EXPECT_EQ(Hear(event), "1a 1b 2a ");

  // Adding a pair that is there already moves it to the end.
  event.AddUnique(&one, &Listener::A);
  EXPECT_EQ(Hear(event), "1b 2a 1a ");
}

TEST(Event, ChangesDuringARaiseCountFromTheNext) {
  Listener one{{}, "1"};
  Listener two{{}, "2"};
  Event<std::string&> event;
  event.Add(&one, [&](std::string& heard) {
    event.RemoveAll(&one);
    event.Add(&two, &Listener::A);
    heard += "left ";
  });
  event.Add(&one, &Listener::B);

  // The second listener is already removed by the first, yet still hears this round; the one just
  // added waits for the next.
  EXPECT_EQ(Hear(event), "left 1b ");
  EXPECT_EQ(Hear(event), "2a ");
}

TEST(Event, AnOwnerThatDiesMidRaiseIsSkipped) {
  Listener killer;
  auto victim = std::make_unique<Listener>();
  const Ref<Listener> handle = victim.get();
  Event<std::string&> event;
  event.Add(&killer, [&](std::string&) { victim.reset(); });
  event.Add(victim.get(), &Listener::A);

  // Had the victim been called, it would have added "a ".
  EXPECT_EQ(Hear(event), "");
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->name.clear(), std::logic_error);
}

}  // namespace
}  // namespace qb
