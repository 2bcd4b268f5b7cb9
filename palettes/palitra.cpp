/*
 * Compares palettes and converts them between parallel channel arrays and a list of colours,
 * copying the floats unchanged.
 */
#include "palettes/palitra.h"

bool operator==(const Palitra& left, const Palitra& right) {
  // Only A's length is compared, so R, G and B must be at least as long. There is no tolerance,
  // and a NaN channel makes palettes unequal.
  if (left.A.size() != right.A.size()) return false;
  for (std::size_t i = 0; i < left.A.size(); ++i) {
    if (left.A[i] != right.A[i] || left.R[i] != right.R[i] || left.G[i] != right.G[i] ||
        left.B[i] != right.B[i]) {
      return false;
    }
  }
  return true;
}

Palitra ProjectPalitra::GetPalitra() const {
  Palitra palitra;
  for (const engine::Color& c : Colors) {
    palitra.R.push_back(c.r);
    palitra.G.push_back(c.g);
    palitra.B.push_back(c.b);
    palitra.A.push_back(c.a);
  }
  return palitra;
}

void ProjectPalitra::SetPalitra(const Palitra& palitra) {
  Colors.clear();
  for (std::size_t i = 0; i < palitra.G.size(); ++i) {
    Colors.push_back({palitra.R[i], palitra.G[i], palitra.B[i], palitra.A[i]});
  }
}
