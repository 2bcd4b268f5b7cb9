#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A set of layers, one bit a layer.
struct LayerMask {
  std::uint32_t bits = 0;
  bool contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u) != 0; }
  static LayerMask all() { return {0xFFFFFFFFu}; }
};

// The project's named layers (up to 32), defined once at start-up.
class Layers {
 public:
  static void define(std::vector<std::string> names);
  // The index of a named layer, or -1 when there is none of that name.
  static int nameToLayer(std::string_view name);
  // The mask of the named layers; unknown names add nothing.
  static LayerMask mask(std::initializer_list<std::string_view> names);

 private:
  static std::vector<std::string>& names();
};

}  // namespace engine
