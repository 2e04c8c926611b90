// The editor's script list as the model sees it: entries in order, each
// selected or not, and a caret. The Win32 editor keeps them in its list
// box; MemoryScriptList keeps them in memory with the same rules (an
// entry inserted or added is not selected; the others keep their state).
#pragma once

#include <string>
#include <vector>

namespace editor {

class ScriptList {
 public:
  virtual ~ScriptList() = default;

  virtual int Count() const = 0;
  virtual std::string Entry(int index) const = 0;
  // Inserts before index (index == Count() appends).
  virtual void Insert(int index, const std::string& entry) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  // Indexes of the selected entries, in list order.
  virtual std::vector<int> Selected() const = 0;
  virtual void Select(int index, bool selected) = 0;
  // Every entry in one request (no selection-change notification).
  virtual void SelectAll(bool selected) = 0;
  virtual void SetCaret(int index) = 0;

  // Many changes in a row: the list need not be shown in between.
  virtual void SetRedraw(bool redraw) = 0;

  void Append(const std::string& entry) { Insert(Count(), entry); }
};

class MemoryScriptList : public ScriptList {
 public:
  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Entry(int index) const override { return items_.at(index).text; }
  void Insert(int index, const std::string& entry) override;
  void Delete(int index) override;
  void Clear() override { items_.clear(); caret_ = 0; }
  std::vector<int> Selected() const override;
  void Select(int index, bool selected) override { items_.at(index).selected = selected; }
  void SelectAll(bool selected) override;
  void SetCaret(int index) override { caret_ = index; }
  void SetRedraw(bool) override {}

  int Caret() const { return caret_; }
  std::vector<std::string> Entries() const;

 private:
  struct Item {
    std::string text;
    bool selected = false;
  };
  std::vector<Item> items_;
  int caret_ = 0;
};

// Keeps a list from redrawing for as long as it lives.
class QuietList {
 public:
  explicit QuietList(ScriptList& list) : list_(list) { list_.SetRedraw(false); }
  ~QuietList() { list_.SetRedraw(true); }
  QuietList(const QuietList&) = delete;
  QuietList& operator=(const QuietList&) = delete;

 private:
  ScriptList& list_;
};

}  // namespace editor
