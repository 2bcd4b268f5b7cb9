/*
 * Pins down the order in which an event calls its subscribers, what removing one of them does, and
 * when a change made by a subscriber takes effect.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Listener {
  std::string* trace;
  char mark;
  void hit() { *trace += mark; }
};

TEST(Event, SubscribersAreCalledPerSubscriptionAndRemovedLatestFirst) {
  std::string trace;
  Listener a{&trace, 'a'};
  Listener b{&trace, 'b'};
  engine::Event<> event;
  event.raise();  // nobody subscribed: nothing happens
  event.add(&a, &Listener::hit);
  event.add(&b, &Listener::hit);
  event.add(&a, &Listener::hit);
  event.raise();
  EXPECT_EQ(trace, "aba");
  trace.clear();
  // From a, b, a the later a goes, leaving "ab"; dropping the first would give "ba".
  event.remove(&a, &Listener::hit);
  event.raise();
  EXPECT_EQ(trace, "ab");
  event.remove(&b, &Listener::hit);
  event.remove(&b, &Listener::hit);  // not subscribed any more: no effect
  trace.clear();
  event.raise();
  EXPECT_EQ(trace, "a");
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextRaise) {
  std::string trace;
  engine::Event<> event;
  Listener late{&trace, 'l'};
  event.add([&] {
    trace += 'x';
    // The second raise subscribes the listener once more, but that copy has to wait too, hence
    // "xl" and not "xll".
    event.add(&late, &Listener::hit);
  });
  event.raise();
  EXPECT_EQ(trace, "x");
  trace.clear();
  event.raise();
  EXPECT_EQ(trace, "xl");
}

TEST(Event, ArgumentsReachEverySubscriber) {
  engine::Event<int> event;
  int sum = 0;
  event.add([&](int v) { sum += v; });
  event.add([&](int v) { sum += 10 * v; });
  event.raise(3);
  EXPECT_EQ(sum, 33);
}

}  // namespace
