#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast list of callbacks. Subscribing the same callback twice calls it twice; removing
// takes away its latest subscription. A raise calls the subscribers as they were when it began, so
// adding or removing during a raise takes effect from the next raise.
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
    entries_.push_back({keyOf(target, method), [target, method](Args... args) {
                          (target->*method)(std::forward<Args>(args)...);
                        }});
  }

  template <class T>
  void remove(T* target, void (T::*method)(Args...)) {
    removeKey(keyOf(target, method));
  }

  // A callback that is never removed (a button's handler, wired once).
  void add(Callback callback) { entries_.push_back({Key{}, std::move(callback)}); }

  // Adds a callback that can be removed by the key it is given.
  void add(Key key, Callback callback) { entries_.push_back({key, std::move(callback)}); }
  void remove(const Key& key) { removeKey(key); }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  // Raises the event if anyone subscribed.
  void raise(Args... args) const {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (const Entry& entry : snapshot) entry.callback(args...);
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
  struct Entry {
    Key key;
    Callback callback;
  };

  void removeKey(const Key& key) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
