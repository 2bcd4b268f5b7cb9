#include "files/file_list.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

void FileList::Rebuild(const std::vector<TextureFile>& files, engine::Transform& content,
                       const ItemFileTemplate& rowTemplate,
                       const std::function<bool(const TextureFile&)>& keep) {
  for (ItemFile* row : itemFiles) row->scene().destroy(row->gameObject());
  itemFiles.clear();
  for (const TextureFile& file : files) {
    if (keep && !keep(file)) continue;
    ItemFile& row = rowTemplate(content);
    row.Initialized(file.Texture, file.Name);
    itemFiles.push_back(&row);
  }
}
