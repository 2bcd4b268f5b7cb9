#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// What lives for a whole run of the program, across scene loads: one value of each type that
// asks for it, made on its first use. The runtime owns it, so a new runtime is a fresh run, and
// forget() starts one again in one call. To carry a value across scenes, put it in a struct of
// its layer and reach that struct through RunState::Current().get<T>().
class RunState {
 public:
  RunState() = default;
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;
  ~RunState() { forget(); }

  template <class T>
  T& get() {
    const std::type_info* type = &typeid(T);
    for (const auto& [known, value] : values_) {
      if (*known == *type) return *static_cast<T*>(value.get());
    }
    auto made = std::make_shared<T>();
    values_.emplace_back(type, made);
    return *made;
  }

  // Everything goes, the latest made first (a value may refer to one made before it).
  void forget() {
    while (!values_.empty()) values_.pop_back();
  }

  // The state of the runtime that runs now (the newest of those alive); there must be one.
  static RunState& Current();

 private:
  friend class Runtime;
  static std::vector<RunState*> live_;  // of the runtimes alive, the newest last

  std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> values_;
};

}  // namespace engine
