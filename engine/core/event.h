#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/weak.h"

namespace engine {

// A multicast list of callbacks. Subscribing the same callback twice calls it twice; removing
// takes away its latest subscription. A raise calls the subscribers as they were when it began, so
// adding or removing during a raise takes effect from the next raise. A subscription made for an
// object that weak handles watch (a component, say) ends by itself when that object goes: an event
// that outlives its subscribers never calls into one that is gone.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  // Identity of a subscriber, so that it can be removed again.
  struct Key {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    friend bool operator==(const Key&, const Key&) = default;
  };

  template <class T>
  void add(T* target, void (T::*method)(Args...)) {
    entries_.push_back({keyOf(target, method), lifeOf(target), [target, method](Args... args) {
                          (target->*method)(std::forward<Args>(args)...);
                        }});
  }

  template <class T>
  void remove(T* target, void (T::*method)(Args...)) {
    removeKey(keyOf(target, method));
  }

  // A callback that is never removed (a button's handler, wired once).
  void add(Callback callback) { entries_.push_back({Key{}, {}, std::move(callback)}); }
  // A callback that ends when its owner goes.
  void add(const Watchable& owner, Callback callback) {
    entries_.push_back({Key{}, Life::of(owner), std::move(callback)});
  }

  // Adds a callback that can be removed by the key it is given.
  void add(Key key, Callback callback) { entries_.push_back({key, {}, std::move(callback)}); }
  void remove(const Key& key) { removeKey(key); }

  bool empty() const { return size() == 0; }
  // The subscriptions that have not ended.
  std::size_t size() const {
    pruneEnded();
    return entries_.size();
  }

  // Raises the event if anyone subscribed.
  void raise(Args... args) const {
    pruneEnded();
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (const Entry& entry : snapshot) {
      // One that a callback before it ended (a subscriber destroyed in this raise) is skipped.
      if (!entry.life.ended()) entry.callback(args...);
    }
  }

  template <class T>
  static Key keyOf(T* target, void (T::*method)(Args...)) {
    static_assert(sizeof(method) <= sizeof(Key::method));
    Key key;
    key.target = target;
    std::memcpy(key.method.data(), &method, sizeof(method));
    return key;
  }

 private:
  // The life of the subscriber, for those that weak handles watch.
  struct Life {
    std::weak_ptr<const void> token;
    bool watched = false;
    static Life of(const Watchable& owner) { return {owner.lifeToken(), true}; }
    bool ended() const { return watched && token.expired(); }
  };
  struct Entry {
    Key key;
    Life life;
    Callback callback;
  };

  template <class T>
  static Life lifeOf(T* target) {
    if constexpr (std::is_base_of_v<Watchable, T>) {
      return Life::of(*target);
    } else {
      return Life{};
    }
  }

  void pruneEnded() const {
    std::erase_if(entries_, [](const Entry& e) { return e.life.ended(); });
  }

  void removeKey(const Key& key) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  mutable std::vector<Entry> entries_;
};

}  // namespace engine
