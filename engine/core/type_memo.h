#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// What was worked out for each type asked about (which components are of the type), so that
// asking again costs no casts: a cast that fails walks the whole class tree, and the user
// interface asks every frame of every object. Whoever holds it forgets everything whenever what
// the answers came from changes. Types are told apart by the address of their type_info, so
// comparing costs no string compare; a type seen under two addresses only takes two entries.
template <class Answer>
class TypeMemo {
 public:
  // The answer for T, worked out by `workOut` when none is remembered; good until the next
  // question or forget().
  template <class T, class WorkOut>
  const Answer& of(WorkOut workOut) const {
    const std::type_info* type = &typeid(T);
    for (const auto& [known, answer] : entries_) {
      if (known == type) return answer;
    }
    return entries_.emplace_back(type, workOut()).second;
  }
  void forget() { entries_.clear(); }

 private:
  // Few types are asked about each, so a list searched in order is quickest.
  mutable std::vector<std::pair<const std::type_info*, Answer>> entries_;
};

}  // namespace engine
