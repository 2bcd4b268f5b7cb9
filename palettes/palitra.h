#pragma once

#include <string>
#include <vector>

#include "engine/graphics/color.h"

// A palette as four parallel channel arrays: the form of palette files and of palette comparison.
struct Palitra {
  std::vector<float> R;
  std::vector<float> G;
  std::vector<float> B;
  std::vector<float> A;
  // The name its file gives it, where the format has one (GIMP's "Name:"); empty otherwise.
  std::string Name;

  // The colours alone count, and exactly: the same number of colours (counted by A) and every channel bit-equal, alpha first.
  friend bool operator==(const Palitra& left, const Palitra& right);
  friend bool operator!=(const Palitra& left, const Palitra& right) { return !(left == right); }
};

// A palette as a list of colours: the form of the built-in palettes.
struct ProjectPalitra {
  std::vector<engine::Color> Colors;

  Palitra GetPalitra() const;
  void SetPalitra(const Palitra& palitra);
};

// The built-in palettes, loaded with the scene from the app's assets.
struct PalitraDataBase {
  std::vector<ProjectPalitra> Palitras;
};
