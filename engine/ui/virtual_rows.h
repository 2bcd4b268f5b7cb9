#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// The rows of a long list, made only for the items that its scrolling window shows. The list's
// content is a child of the window and holds a ListLayout (rows first, or a stack of rows
// cellSize.y tall); it gets a row for each cell in view, and an item is shown in a row when the
// row first shows it. Thousands of items cost what a screenful does.
template <class Row, class Item>
class VirtualRows {
 public:
  // Makes a row as the last child of the content.
  using MakeRow = std::function<Row&(Transform& content)>;
  // Shows the item, the list's index-th, in the row; false when it cannot: the item leaves.
  using ShowItem = std::function<bool(Row& row, const Item& item, std::size_t index)>;
  // Whether an item can be shown, found without a row; false: the item leaves.
  using CheckItem = std::function<bool(const Item& item)>;

  // The items CheckAhead checks in one call: a frame's share of the pass over a long list.
  static constexpr std::size_t kChecksPerCall = 16;

  // Lists the items anew, scrolled to the top, and shows those in view. With a check, the items
  // not in view are checked by CheckAhead, a few at a time, so that the list learns of every item
  // that cannot show without being scrolled to it.
  void Reset(std::vector<Item> items, Transform& content, MakeRow makeRow, ShowItem showItem,
             CheckItem checkItem = nullptr) {
    items_ = std::move(items);
    content_ = &content;
    makeRow_ = std::move(makeRow);
    showItem_ = std::move(showItem);
    checkItem_ = std::move(checkItem);
    checked_ = checkItem_ ? 0 : items_.size();
    forgetShown();
    if (auto* rect = content.gameObject().getComponent<RectTransform>())
      rect->anchoredPosition.y = 0;
    ShowInView();
  }

  // Gives the rows in view their items, making rows as needed and hiding those left over. Call
  // once a frame before the layout, while the list shows.
  void ShowInView() {
    Window window = windowOnto();
    if (window.layout == nullptr) return;
    ListLayout& layout = *window.layout;
    float offset = window.content != nullptr ? window.content->anchoredPosition.y : 0;
    ListLayout::Span span;
    do {
      span = layout.cellsInView(offset, window.height, static_cast<int>(items_.size()));
    } while (!bind(span));
    layout.cellCount = static_cast<int>(items_.size());
    layout.firstCell = span.first;
  }

  // Checks the next few items not checked yet, those that cannot show leaving the list, and
  // shows those in view again when one left; true while some are still to be checked.
  bool CheckAhead() {
    bool left = false;
    for (std::size_t n = 0; n < kChecksPerCall && checked_ < items_.size(); ++n) {
      if (checkItem_(items_[checked_])) {
        ++checked_;
      } else {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(checked_));
        left = true;
      }
    }
    if (left) {
      forgetShown();  // the items after it moved up
      ShowInView();
    }
    return checked_ < items_.size();
  }
  bool AllChecked() const { return checked_ >= items_.size(); }

  // Scrolls the least that brings the row of the index-th item whole into view, and shows it.
  void ScrollToItem(std::size_t index) {
    Window window = windowOnto();
    if (window.layout == nullptr || window.content == nullptr || index >= items_.size()) return;
    const ListLayout& layout = *window.layout;
    int row = static_cast<int>(index) / std::max(1, layout.cellsPerRow());
    float top = layout.rowTop(row);
    float bottom = top + layout.cellSize.y;
    float& offset = window.content->anchoredPosition.y;
    if (top < offset)
      offset = std::max(0.0f, top - layout.padding);
    else if (bottom > offset + window.height)
      offset = bottom + layout.padding - window.height;
    ShowInView();
  }

  const std::vector<Item>& Items() const { return items_; }
  // The rows that show items, in the items' order.
  const std::vector<Row*>& Rows() const { return shown_; }

 private:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  void forgetShown() { bound_.assign(rows_.size(), kNone); }

  // The content's layout and rectangle, and the height of the window it scrolls in.
  struct Window {
    ListLayout* layout = nullptr;
    RectTransform* content = nullptr;
    float height = 0;
  };
  Window windowOnto() const {
    if (content_ == nullptr) return {};
    Transform* window = content_->parent();
    auto* view = window != nullptr ? window->gameObject().getComponent<RectTransform>() : nullptr;
    return {content_->gameObject().getComponent<ListLayout>(),
            content_->gameObject().getComponent<RectTransform>(),
            view != nullptr ? view->rect().size.y : 0};
  }

  // False when an item had to leave the list: the span is to be reckoned again.
  bool bind(ListLayout::Span span) {
    shown_.clear();
    for (int i = span.first; i < span.end; ++i) {
      std::size_t k = shown_.size();
      auto index = static_cast<std::size_t>(i);
      if (k == rows_.size()) {
        rows_.push_back(&makeRow_(*content_));
        bound_.push_back(kNone);
      }
      Row& row = *rows_[k];
      if (bound_[k] != index) {
        if (!showItem_(row, items_[index], index)) {
          items_.erase(items_.begin() + i);
          if (index < checked_) --checked_;
          forgetShown();  // the items after it moved up
          return false;
        }
        bound_[k] = index;
      }
      row.gameObject().setActive(true);
      shown_.push_back(&row);
    }
    for (std::size_t k = shown_.size(); k < rows_.size(); ++k) {
      rows_[k]->gameObject().setActive(false);
      bound_[k] = kNone;
    }
    return true;
  }

  std::vector<Item> items_;
  Transform* content_ = nullptr;
  MakeRow makeRow_;
  ShowItem showItem_;
  CheckItem checkItem_;
  std::size_t checked_ = 0;  // the items before it are checked
  std::vector<Row*> rows_;          // every row made, shown or hidden
  std::vector<std::size_t> bound_;  // the item each row shows, kNone for none
  std::vector<Row*> shown_;
};

}  // namespace engine::ui
