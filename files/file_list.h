#pragma once

#include <functional>
#include <vector>

#include "engine/core/transform.h"
#include "files/file_system.h"
#include "files/item_file.h"

// The rows of a file panel: rebuilt from a listing, each row made from the template.
class FileList {
 public:
  // Destroys the present rows, then makes one row for each file that passes the filter.
  void Rebuild(const std::vector<TextureFile>& files, engine::Transform& content,
               const ItemFileTemplate& rowTemplate,
               const std::function<bool(const TextureFile&)>& keep = nullptr);
  const std::vector<ItemFile*>& Rows() const { return itemFiles; }

 private:
  std::vector<ItemFile*> itemFiles;
};
