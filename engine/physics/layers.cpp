/*
 * Keeps the layer names in one function-local list whose positions serve as layer numbers, so the
 * index that a lookup finds is also the bit that a mask sets.
 */
#include "engine/physics/layers.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::vector<std::string>& Layers::names() {
  static std::vector<std::string> defined{"Default"};
  return defined;
}

void Layers::define(std::vector<std::string> list) {
  // Each index must stay below 32, because mask() shifts a 32-bit one by it.
  if (list.size() > 32) throw std::invalid_argument("at most 32 layers");
  names() = std::move(list);
}

int Layers::nameToLayer(std::string_view name) {
  const auto& all = names();
  auto it = std::find(all.begin(), all.end(), name);
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

LayerMask Layers::mask(std::initializer_list<std::string_view> list) {
  LayerMask m;
  for (std::string_view name : list) {
    int layer = nameToLayer(name);
    if (layer >= 0) m.bits |= 1u << layer;
  }
  return m;
}

}  // namespace engine
