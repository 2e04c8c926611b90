/*
 * Works the editor from the test process through window messages. Queries and selections are sent
 * with a time limit, so a hung program cannot block the test for good, while keys, double-clicks
 * and the close request are posted, since their handling may open a modal dialog that would hold a
 * sent message until it is answered. Open has to succeed first, because it stores the window
 * handle that the other methods use. Posted work is finished some time after the call returns, so
 * callers follow it with a wait on the list, the title or the changed state.
 */
#include "editor_driver.h"

#include "editor_window.h"
#include "resources/drovik/resource.h"

namespace editor_test {

std::string TitleFor(const std::string& name) {
  return std::string(kEditorTitle) + " - " + (name.empty() ? "(Untitled)" : name);
}

std::vector<HWND> Editor::EditorWindows() const {
  std::vector<HWND> editors;
  // #32770 is the window class of all standard dialogs, so the title has to pick out the editor.
  // Only its beginning is compared, because the script name follows.
  for (HWND w : gui::TopWindows(d_.Pid(), "#32770"))
    if (gui::TextOf(w).rfind(kEditorTitle, 0) == 0) editors.push_back(w);
  return editors;
}

bool Editor::Open() {
  gui::PostCommand(d_.Main(), IDM_EDITOR);
  return gui::WaitUntil([&] {
    auto editors = EditorWindows();
    // Looked up afresh on each poll, so opening the editor again after a close replaces the old
    // handle. Keywords() reads ed_, so it must be set before the count is taken; the full count of
    // 26 shows that the list has been filled.
    ed_ = editors.empty() ? nullptr : editors.front();
    return ed_ != nullptr && gui::ListCount(Keywords()) == 26;
  });
}

std::vector<std::string> Editor::Entries() const {
  std::vector<std::string> entries;
  int n = gui::ListCount(Scripts());
  for (int i = 0; i < n; ++i) entries.push_back(gui::ListItem(Scripts(), i));
  return entries;
}

std::vector<std::string> Editor::KeywordItems() const {
  std::vector<std::string> items;
  int n = gui::ListCount(Keywords());
  for (int i = 0; i < n; ++i) items.push_back(gui::ListItem(Keywords(), i));
  return items;
}

void Editor::Select(const std::vector<int>& lines) const {
  // Index -1 with FALSE clears the whole selection, so only the given lines end up selected.
  SendMessageTimeoutA(Scripts(), LB_SETSEL, FALSE, -1, SMTO_ABORTIFHUNG, 5000, nullptr);
  for (int line : lines) SendMessageTimeoutA(Scripts(), LB_SETSEL, TRUE, line - 1, SMTO_ABORTIFHUNG, 5000, nullptr);
  // A list box sends no notification when its selection is changed by message, so the one a click
  // would cause is posted here. Without it the editor would not learn of the new selection.
  PostMessageA(ed_, WM_COMMAND, MAKEWPARAM(kScriptList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(Scripts()));
}

std::vector<int> Editor::SelectedLines() const {
  std::vector<int> lines;
  int n = gui::ListCount(Scripts());
  for (int i = 0; i < n; ++i) {
    DWORD_PTR selected = 0;
    SendMessageTimeoutA(Scripts(), LB_GETSEL, i, 0, SMTO_ABORTIFHUNG, 5000, &selected);
    // LB_GETSEL answers a positive value for a selected item, 0 for an unselected one and -1 on
    // error. The signed cast keeps -1 from counting as selected, and a query that times out leaves
    // 0.
    if (static_cast<LONG_PTR>(selected) > 0) lines.push_back(i + 1);
  }
  return lines;
}

bool Editor::DoubleClickKeyword(const std::string& keyword) const {
  std::vector<std::string> items = KeywordItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] != keyword) continue;
    // The item is made current by a sent message before the double-click is posted, so the handler
    // finds the right keyword. A keyword that is not in the list posts nothing and gives false.
    SendMessageTimeoutA(Keywords(), LB_SETCURSEL, i, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    PostMessageA(ed_, WM_COMMAND, MAKEWPARAM(kKeywordList, LBN_DBLCLK), reinterpret_cast<LPARAM>(Keywords()));
    return true;
  }
  return false;
}

void Editor::DoubleClickLine(int line) const {
  Select({line});
  PostMessageA(ed_, WM_COMMAND, MAKEWPARAM(kScriptList, LBN_DBLCLK), reinterpret_cast<LPARAM>(Scripts()));
}

void Editor::PostKey(HWND control, WPARAM key) const {
  PostMessageA(control, WM_KEYDOWN, key, 1);
  // The top two bits mark a key that was down and is now released, as in a real WM_KEYUP; the low
  // word is a repeat count of 1.
  PostMessageA(control, WM_KEYUP, key, 0xC0000001);
}

namespace {
LONG_PTR Query(HWND ed, WPARAM what, LPARAM lParam = 0) {
  // Stays 0 when the query times out, so Changed() then reads as false.
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(ed, editor_win32::WM_QUERY_EDITOR, what, lParam, SMTO_ABORTIFHUNG, 5000, &answer);
  return static_cast<LONG_PTR>(answer);
}
}  // namespace

UINT Editor::MenuState(int command) const {
  return static_cast<UINT>(Query(ed_, editor_win32::kEdQueryMenuState, command));
}

void Editor::HighlightPopup(int index) const {
  // Imitates the message Windows sends when a popup is highlighted, with the popup's index in the
  // low word. It is sent, not posted, so the editor has handled it by the time a test reads the
  // item states.
  SendMessageTimeoutA(ed_, WM_MENUSELECT, MAKEWPARAM(index, MF_POPUP | MF_HILITE),
                      reinterpret_cast<LPARAM>(GetMenu(ed_)), SMTO_ABORTIFHUNG, 5000, nullptr);
}

bool Editor::Changed() const { return Query(ed_, editor_win32::kEdQueryChanged) != 0; }
bool Editor::HasProgramIcon() const { return Query(ed_, editor_win32::kEdQueryIcon) == 1; }
int Editor::Focus() const { return static_cast<int>(Query(ed_, editor_win32::kEdQueryFocus)); }
void Editor::PaintNow() const { Query(ed_, editor_win32::kEdQueryPaintNow); }

bool Editor::WaitEntries(const std::vector<std::string>& entries) const {
  return gui::WaitUntil([&] { return Entries() == entries; }, 10000);
}

bool Editor::WaitClosed() const {
  return gui::WaitUntil([&] { return !IsWindow(ed_); });
}

std::string Editor::AnswerBox(int id) const {
  HWND box = gui::WaitForDialog(d_.Pid(), kEditorTitle);
  if (!box) return "";
  std::string text = gui::MessageBoxText(box);
  gui::PressButton(box, id);
  // Waits until the box is gone or hidden, so that a following search for a dialog does not find
  // this one again.
  gui::WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); });
  return text;
}

bool Editor::Close(int answer) const {
  // Read before the close is posted, because only a changed script brings up the question. Waiting
  // for a box that never comes would use up the whole timeout.
  bool asks = Changed();
  PostMessageA(ed_, WM_CLOSE, 0, 0);
  if (asks) AnswerBox(answer);
  return WaitClosed();
}

bool Editor::OpenFile(const std::string& path) const {
  Command(151);
  HWND dialog = gui::WaitForDialog(d_.Pid(), "Open");
  return dialog && gui::AcceptFileDialog(dialog, path) && gui::WaitUntil([&] {
           // "C:\dir\ten.hcs" gives "ten.hcs". Without a backslash npos + 1 wraps to 0 and the
           // whole path is the name. The title is the sign that the file has been loaded.
           std::string name = path.substr(path.find_last_of('\\') + 1);
           return Title() == TitleFor(name);
         });
}

}  // namespace editor_test
