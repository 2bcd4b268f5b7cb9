#include "files/file_list.h"

#include <algorithm>
#include <iterator>

namespace {

// Pictures of files scrolled out of view are kept up to this many times the rows in view, so
// scrolling back and forth reads no file twice.
constexpr std::size_t kPicturesPerRow = 4;
constexpr std::size_t kRowsAtLeast = 16;

}  // namespace

std::size_t FileList::Rebuild(const std::vector<std::string>& listed, engine::Transform& content,
                              const ItemFileTemplate& rowTemplate,
                              const std::function<bool(const std::string&)>& keep) {
  std::vector<std::string> names;
  std::copy_if(listed.begin(), listed.end(), std::back_inserter(names),
               [&keep](const std::string& name) { return !keep || keep(name); });
  std::size_t passed = names.size();
  // A file saved again under its name has a new picture: each is read anew.
  pictures.clear();
  rows.Reset(
      std::move(names), content,
      [this, rowTemplate](engine::Transform& parent) -> ItemFile& {
        ItemFile& row = rowTemplate(parent);
        if (RowMade) RowMade(row);
        return row;
      },
      [this](ItemFile& row, const std::string& name, std::size_t) {
        engine::TexturePtr picture = Picture(name);
        if (!picture) return false;
        row.Initialized(std::move(picture), name);
        return true;
      },
      [this](const std::string& name) {
        if (pictures.contains(name)) return true;
        engine::TexturePtr picture = Read(name);
        if (!picture) return false;
        // Kept while there is room, so that a row scrolled to soon after reads nothing again.
        if (pictures.size() < PicturesKept()) pictures.emplace(name, std::move(picture));
        return true;
      });
  return passed;
}

void FileList::ScrollTo(const std::string& name) {
  const std::vector<std::string>& names = Names();
  auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) rows.ScrollToItem(static_cast<std::size_t>(found - names.begin()));
}

std::size_t FileList::PicturesKept() const {
  return kPicturesPerRow * std::max(Rows().size(), kRowsAtLeast);
}

engine::TexturePtr FileList::Picture(const std::string& name) {
  if (pictures.size() > PicturesKept()) pictures.clear();
  auto known = pictures.find(name);
  if (known != pictures.end()) return known->second;
  engine::TexturePtr picture = Read(name);
  if (picture) pictures.emplace(name, picture);
  return picture;
}

engine::TexturePtr FileList::Read(const std::string& name) {
  Program::Unreadable why{};
  engine::TexturePtr picture = FileSystem::ReadPicture(name, &why);
  if (!picture && Skipped) Skipped(name, why);
  return picture;
}
