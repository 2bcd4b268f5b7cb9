#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/virtual_rows.h"
#include "files/file_system.h"
#include "files/item_file.h"

// The stored files a panel lists, with rows only for those in view; a file's picture is read when
// its row first shows it, and the rest are read a few a frame, so that every file that does not
// read is known without scrolling to it.
class FileList {
 public:
  // Lists the file names that pass the filter, in order, scrolled to the top, and says how many
  // passed. Rows are made from the template as the list shows them.
  std::size_t Rebuild(const std::vector<std::string>& names, engine::Transform& content,
                      const ItemFileTemplate& rowTemplate,
                      const std::function<bool(const std::string&)>& keep = nullptr);
  // Gives the rows in view their files; a file whose picture does not read leaves the list (the
  // log names it). Call once a frame, before the layout, while the list shows.
  void ShowInView() { rows.ShowInView(); }
  // Reads the pictures of a few more listed files, those that do not read leaving the list; true
  // while some are still to be read. Call once a frame while the list shows.
  bool ReadAhead() { return rows.CheckAhead(); }
  bool AllRead() const { return rows.AllChecked(); }
  // Scrolls the list to the named file's row, if it is listed.
  void ScrollTo(const std::string& name);

  // The files listed, in order.
  const std::vector<std::string>& Names() const { return rows.Items(); }
  // The rows that show files, in the files' order.
  const std::vector<ItemFile*>& Rows() const { return rows.Rows(); }
  // Raised with a row when it is made.
  std::function<void(ItemFile&)> RowMade;
  // Raised with a file whose picture does not read, and why, as the list leaves it out.
  std::function<void(const std::string&, Program::Unreadable)> Skipped;
  // The picture of a listed file, read once while it stays near the view; none when it does not
  // read.
  engine::TexturePtr Picture(const std::string& name);

 private:
  // Reads a file's picture, raising Skipped when it does not read.
  engine::TexturePtr Read(const std::string& name);
  std::size_t PicturesKept() const;

  engine::ui::VirtualRows<ItemFile, std::string> rows;
  std::unordered_map<std::string, engine::TexturePtr> pictures;  // of the files near the view
};
