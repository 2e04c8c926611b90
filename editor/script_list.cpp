/*
 * Keeps the script list in a vector where text and selection travel together, so inserting or
 * deleting an entry never shifts another's selection.
 */
#include "script_list.h"

namespace editor {

void MemoryScriptList::Insert(int index, const std::string& entry) {
  // The index must lie in 0 to Count(); the caret is not adjusted.
  items_.insert(items_.begin() + index, Item{entry, false});
}

void MemoryScriptList::Delete(int index) { items_.erase(items_.begin() + index); }

std::vector<int> MemoryScriptList::Selected() const {
  std::vector<int> selected;
  for (int i = 0; i < Count(); ++i)
    if (items_[i].selected) selected.push_back(i);
  return selected;
}

void MemoryScriptList::SelectAll(bool selected) {
  for (Item& item : items_) item.selected = selected;
}

std::vector<std::string> MemoryScriptList::Entries() const {
  std::vector<std::string> entries;
  for (const Item& item : items_) entries.push_back(item.text);
  return entries;
}

}  // namespace editor
