#pragma once

#include <memory>

namespace engine {

// Anything that a weak handle may watch. The token dies with the object, so a handle can tell that
// its object is gone without following a dangling pointer.
class Watchable {
 public:
  Watchable() = default;
  Watchable(const Watchable&) = delete;
  Watchable& operator=(const Watchable&) = delete;
  virtual ~Watchable() = default;

  std::weak_ptr<const void> lifeToken() const { return token_; }

 protected:
  // Ends the object's existence for its handles before it is actually freed (deferred destruction).
  void expire() { token_.reset(); }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<int>(0);
};

// A handle that answers "does the object still exist?": get() is null once the object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object)
      : object_(object), token_(object ? object->lifeToken() : std::weak_ptr<const void>{}) {}

  T* get() const { return token_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool refersTo(const T* object) const { return get() == object && object != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace engine
