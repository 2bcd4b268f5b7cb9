// The palette files of other tools as the palette library reads them: the first byte chooses the
// format, the rest is the file. Any bytes either read as a palette of 1 to kMaxColors colours in
// 0..1, which exports as a GIMP palette that reads back the same, or give PaletteFormats::Error.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "palettes/palette_formats.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr PaletteFormats::Format formats[] = {
      PaletteFormats::Format::Gpl, PaletteFormats::Format::Hex, PaletteFormats::Format::JascPal};
  PaletteFormats::Format format = formats[data[0] % 3];
  Palitra palitra;
  try {
    palitra = PaletteFormats::Read(format, std::span<const std::uint8_t>(data + 1, size - 1));
  } catch (const PaletteFormats::Error&) {
    return 0;
  }
  std::size_t n = palitra.A.size();
  FUZZ_CHECK(n >= 1 && n <= PaletteFormats::kMaxColors);
  FUZZ_CHECK(palitra.R.size() == n && palitra.G.size() == n && palitra.B.size() == n);
  for (const auto* channel : {&palitra.R, &palitra.G, &palitra.B, &palitra.A}) {
    for (float value : *channel) FUZZ_CHECK(value >= 0 && value <= 1);
  }
  std::fill(palitra.A.begin(), palitra.A.end(), 1.0f);  // the export is opaque
  std::string exported = PaletteFormats::WriteGpl(palitra, "fuzz");
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(exported.data()),
                                      exported.size());
  FUZZ_CHECK(PaletteFormats::Read(PaletteFormats::Format::Gpl, bytes) == palitra);
  return 0;
}
