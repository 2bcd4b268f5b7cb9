/*
 * Reads the files the scenes are built from, by paths relative to one directory, and turns them
 * into JSON, textures or palettes. Nothing is cached: each call reads its file again and returns a
 * new object. Failures to open or decode a file surface as exceptions.
 */
#include "scenes/assets.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/graphics/png.h"

namespace scenes {

namespace {
std::vector<std::uint8_t> readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open asset " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

nlohmann::json Assets::json(const std::string& relativePath) const {
  std::filesystem::path path = directory_ / relativePath;
  // Read outside the try, because a failed opening already names the path in its own message.
  std::vector<std::uint8_t> bytes = readAll(path);
  try {
    return nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("asset " + path.string() + " is not valid JSON: " + e.what());
  }
}

engine::TexturePtr Assets::texture(const std::string& relativePath) const {
  std::filesystem::path path = directory_ / relativePath;
  auto texture = std::make_shared<engine::Texture>(1, 1);
  std::string error;
  if (!engine::png::decodeInto(readAll(path), *texture, &error)) {
    throw std::runtime_error("asset " + path.string() + ": " + error);
  }
  return texture;
}

engine::TexturePtr Assets::icon(const std::string& name) const {
  engine::TexturePtr picture = texture("icons/" + name + ".png");
  // texture() makes a new object on each call, so this filter affects no other user of the same
  // file.
  picture->setFilterMode(engine::FilterMode::Point);
  return picture;
}

std::shared_ptr<const PalitraDataBase> Assets::palettes() const {
  nlohmann::json data = json("palettes.json");
  auto base = std::make_shared<PalitraDataBase>();
  for (const auto& entry : data.at("palettes")) {
    ProjectPalitra palette;
    for (const auto& color : entry.at("colors"))
      palette.Colors.push_back(parseColor(color.get<std::string>()));
    base->Palitras.push_back(std::move(palette));
  }
  // An empty list counts as a failure, so callers can rely on at least one palette.
  if (base->Palitras.empty()) throw std::runtime_error("palettes.json holds no palette");
  return base;
}

engine::Color parseColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
    throw std::runtime_error("colour \"" + text + "\" is not #RRGGBB or #RRGGBBAA");
  }
  // Reads the two hex digits that start at the given position. "80" gives 128 / 255, about 0.502;
  // for "1G" stoi stops after one character, so used is 1 and the colour is refused.
  auto channel = [&text](std::size_t at) {
    std::size_t used = 0;
    int value = std::stoi(text.substr(at, 2), &used, 16);
    if (used != 2) throw std::runtime_error("colour \"" + text + "\" has a bad digit");
    return static_cast<float>(value) / 255.0f;
  };
  // "#FF8000" has no alpha pair, so it comes out opaque: 1, 0.502, 0, 1.
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

}  // namespace scenes
