/*
 * Checks how engine::Event calls its subscribers: in order of subscription, once per subscription,
 * with those added during a raise waiting for the next one. Most subscribers append a letter to a
 * trace string, so one comparison shows both who was called and in what order. Subscribers derived
 * from engine::Watchable drop out when destroyed, even midway through a raise.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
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
  // Takes away the third subscription, not the first: "aba" becomes "ab", where removing the
  // earliest would give "ba".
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
    event.add(&late, &Listener::hit);
  });
  event.raise();
  EXPECT_EQ(trace, "x");
  trace.clear();
  // This raise subscribes late a second time, yet its trace holds one 'l', from the first raise's
  // subscription.
  event.raise();
  EXPECT_EQ(trace, "xl");
}

TEST(Event, ArgumentsReachEverySubscriber) {
  engine::Event<int> event;
  int sum = 0;
  event.add([&](int v) { sum += v; });
  // The factor tells the subscribers apart: 3 + 30 = 33, and a missed call would leave 30 or 3.
  event.add([&](int v) { sum += 10 * v; });
  event.raise(3);
  EXPECT_EQ(sum, 33);
}

// A subscriber that weak handles watch, as components are.
struct WatchedListener : engine::Watchable {
  std::string* trace;
  explicit WatchedListener(std::string* t) : trace(t) {}
  void hit() { *trace += 'w'; }
};

TEST(Event, ASubscriptionOfAWatchedObjectEndsWhenTheObjectGoes) {
  std::string trace;
  engine::Event<> event;
  auto method = std::make_unique<WatchedListener>(&trace);
  auto owner = std::make_unique<WatchedListener>(&trace);
  event.add(method.get(), &WatchedListener::hit);
  event.add(*owner, [&] { trace += 'o'; });
  event.add([&] { trace += 'p'; });  // owned by nobody: stays
  event.raise();
  EXPECT_EQ(trace, "wop");
  method.reset();
  owner.reset();
  trace.clear();
  event.raise();
  EXPECT_EQ(trace, "p");
  EXPECT_EQ(event.size(), 1u);
}

TEST(Event, ASubscriberThatGoesDuringARaiseIsNotCalledInIt) {
  std::string trace;
  engine::Event<> event;
  auto later = std::make_unique<WatchedListener>(&trace);
  // Must be subscribed first, so that later is destroyed before its turn comes.
  event.add([&] { later.reset(); });
  event.add(later.get(), &WatchedListener::hit);
  event.raise();
  EXPECT_EQ(trace, "");
}

}  // namespace
