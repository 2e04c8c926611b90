/*
 * Describes the demo's screens as tables and paints them into a presentation space. PaintScreen
 * walks a table in order, giving each item an attribute cell in front, a closing attribute behind
 * and its initial text. FieldByName searches the same table, so the application reaches a field by
 * name and never needs its position. A field can therefore be moved by changing its row alone, as
 * long as neighbouring items still fit.
 */
#include "demo_screens.h"

#include <array>
#include <cstring>

namespace cobbret {
namespace {

using K = ItemKind;

// A prompt must end two columns before its input, since the cell between holds the input's
// attribute: "USER ID  ===>" fills columns 2 to 14, the attribute sits in 15 and the input starts
// in 16. A longer prompt would run into the field.
constexpr std::array kLogon = {
    ScreenItem{1, 2, K::kBright, "COBBRET DEMONSTRATION HOST", 0, nullptr},
    ScreenItem{1, 69, K::kText, "SCREEN LOGON", 0, nullptr},
    ScreenItem{3, 2, K::kText, "PLEASE ENTER YOUR USER ID AND PASSWORD.", 0, nullptr},
    ScreenItem{5, 2, K::kText, "USER ID  ===>", 0, nullptr},
    ScreenItem{5, 16, K::kInput, "", 8, "userid"},
    ScreenItem{6, 2, K::kText, "PASSWORD ===>", 0, nullptr},
    ScreenItem{6, 16, K::kSecret, "", 8, "password"},
    ScreenItem{23, 2, K::kBright, "", 78, "message"},
    ScreenItem{24, 2, K::kText, "ENTER=LOG ON  CLEAR=REFRESH", 0, nullptr},
};

// The user field's 18 cells hold "USER " and an ID of up to 8 characters, the width of the logon
// field. The option field has one cell, so a choice is a single character.
constexpr std::array kMenu = {
    ScreenItem{1, 2, K::kBright, "COBBRET DEMO - MAIN MENU", 0, nullptr},
    ScreenItem{1, 50, K::kText, "", 18, "user"},
    ScreenItem{1, 70, K::kText, "SCREEN MENU", 0, nullptr},
    ScreenItem{3, 2, K::kText, "SELECT AN OPTION AND PRESS ENTER.", 0, nullptr},
    ScreenItem{5, 4, K::kText, "1  ACCOUNT INQUIRY", 0, nullptr},
    ScreenItem{6, 4, K::kText, "2  SYSTEM STATUS", 0, nullptr},
    ScreenItem{7, 4, K::kText, "X  LOG OFF", 0, nullptr},
    ScreenItem{9, 2, K::kText, "OPTION ===>", 0, nullptr},
    ScreenItem{9, 14, K::kInput, "", 1, "option"},
    ScreenItem{23, 2, K::kBright, "", 78, "message"},
    ScreenItem{24, 2, K::kText, "ENTER=SELECT  PF3=LOG OFF  CLEAR=REFRESH", 0, nullptr},
};

// The result fields start empty and are filled only after a valid inquiry, so a repaint also
// removes an earlier result.
constexpr std::array kInquiry = {
    ScreenItem{1, 2, K::kBright, "ACCOUNT INQUIRY", 0, nullptr},
    ScreenItem{1, 70, K::kText, "SCREEN ACCT", 0, nullptr},
    ScreenItem{3, 2, K::kText, "ACCOUNT NUMBER ===>", 0, nullptr},
    ScreenItem{3, 22, K::kNumeric, "", 8, "account"},
    ScreenItem{5, 2, K::kText, "", 60, "result1"},
    ScreenItem{6, 2, K::kText, "", 60, "result2"},
    ScreenItem{7, 2, K::kText, "", 60, "result3"},
    ScreenItem{23, 2, K::kBright, "", 78, "message"},
    ScreenItem{24, 2, K::kText, "ENTER=INQUIRE  PF3=MAIN MENU  CLEAR=REFRESH", 0, nullptr},
};

// The screen has no input field; the job field is filled by ShowStatus after painting and again by
// EndJob.
constexpr std::array kStatus = {
    ScreenItem{1, 2, K::kBright, "SYSTEM STATUS", 0, nullptr},
    ScreenItem{1, 70, K::kText, "SCREEN STAT", 0, nullptr},
    ScreenItem{3, 2, K::kText, "BATCH JOB DEMOJOB", 0, nullptr},
    ScreenItem{3, 20, K::kText, "", 30, "job"},
    ScreenItem{5, 2, K::kText, "THE STATUS CHANGES WHEN THE JOB ENDS; NO KEY IS NEEDED.", 0, nullptr},
    ScreenItem{23, 2, K::kBright, "", 78, "message"},
    ScreenItem{24, 2, K::kText, "ENTER=REFRESH  PF3=MAIN MENU", 0, nullptr},
};

std::uint8_t AttributeOf(ItemKind kind) {
  switch (kind) {
    case K::kText: return attr::kProtected;
    case K::kBright: return attr::kProtected | attr::kIntensified;
    // No bits set: the field is unprotected, displayed and takes any character.
    case K::kInput: return 0;
    case K::kNumeric: return attr::kNumeric;
    case K::kSecret: return attr::kNonDisplay;
  }
  return attr::kProtected;
}

}  // namespace

std::span<const ScreenItem> ScreenLayout(ScreenId id) {
  switch (id) {
    case ScreenId::kLogon: return kLogon;
    case ScreenId::kMenu: return kMenu;
    case ScreenId::kInquiry: return kInquiry;
    case ScreenId::kStatus: return kStatus;
  }
  // Reached only by a value outside the enumerators, and keeps the returned span valid.
  return kLogon;
}

void PaintScreen(PresentationSpace& ps, ScreenId id) {
  ps.Clear();
  // Everything outside the screen's fields is protected.
  ps.SetAttribute(0, attr::kProtected);
  for (const ScreenItem& item : ScreenLayout(id)) {
    int start = At(item.row, item.column);
    int width = item.width ? item.width : static_cast<int>(std::strlen(item.text));
    ps.SetAttribute(start - 1, AttributeOf(item.kind));
    // Close the field unless another one starts right behind it; the
    // cursor skips the closing one, as it does on the hosts' own screens.
    int end = start + width;
    // When the next field follows directly, both want the same cell. In kStatus "BATCH JOB
    // DEMOJOB" ends in column 18 and closes in 19; the job field, painted later, replaces that
    // with its own attribute. The test keeps an attribute that an earlier item already put there.
    // A field reaching the end of the screen gets no closing cell.
    if (end < kScreenSize && !ps[end].isAttribute) ps.SetAttribute(end, attr::kAutoskip);
    ps.Write(start, item.text);
  }
}

// The id matters because names repeat: "message" is on all four screens. An unknown name gives -1,
// which callers must check before using the result as a cell.
int FieldByName(ScreenId id, const char* name) {
  for (const ScreenItem& item : ScreenLayout(id))
    if (item.name && std::strcmp(item.name, name) == 0) return At(item.row, item.column) - 1;
  return -1;
}

}  // namespace cobbret
