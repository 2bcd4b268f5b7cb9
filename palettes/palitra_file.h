#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "palettes/palitra.h"

// The palette file: one MS-NRBF object graph whose root is a `Palitra` with the float arrays R, G,
// B and A, recorded under the name of our code module.
namespace PalitraFile {

inline constexpr const char* kLibrary =
    "blockpaint, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> Write(const Palitra& palitra);
// Reads a palette written by this program or another; throws engine::nrbf::Error when the bytes
// are damaged, the root is not a Palitra, or its arrays differ in length.
Palitra Read(std::span<const std::uint8_t> bytes);

}  // namespace PalitraFile
