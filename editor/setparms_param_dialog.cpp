#include "setparms_param_dialog.h"

#include "param_dialog_ids.h"
#include "string_ids.h"

namespace editor {
namespace {

// clang-format off
constexpr const char* kBoxWords[] = {
  PARAM_OPT_NOATTRB, PARAM_OPT_ATTRB, PARAM_OPT_CONLOG, PARAM_OPT_CONPHYS,
  PARAM_OPT_STRLEN, PARAM_OPT_STREOT, PARAM_OPT_SEARCHALL, PARAM_OPT_SEARCHFROM,
  PARAM_OPT_AUTORESET, PARAM_OPT_NORESET, PARAM_OPT_TROFF, PARAM_OPT_TRON,
  PARAM_OPT_TWAIT, PARAM_OPT_LWAIT, PARAM_OPT_NWAIT,
};
// clang-format on
static_assert(std::size(kBoxWords) == kLastSetparmsBox - kFirstSetparmsBox + 1);

constexpr int kFirstWaitBox = IDC_SETPARMS_TWAIT;

// The other box of a pair: 2k+71 and 2k+72.
int Partner(int box) { return (box - kFirstSetparmsBox) % 2 == 0 ? box + 1 : box - 1; }

std::size_t FindWordStart(const std::string& text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    if (at == 0 || text[at - 1] == ' ') return at;
  return std::string::npos;
}

}  // namespace

void RemoveOptionWord(std::string& text, std::string_view word) {
  if (word.empty()) return;
  std::size_t at = FindWordStart(text, word);
  if (at == std::string::npos) return;
  std::size_t blank = text.find(' ', at);
  text.erase(at, blank == std::string::npos ? std::string::npos : blank + 1 - at);
}

void AddOptionWord(std::string& text, std::string_view word) {
  text += ' ';
  text += word;
}

const char* SetparmsBoxWord(int box) {
  if (box < kFirstSetparmsBox || box > kLastSetparmsBox) return nullptr;
  return kBoxWords[box - kFirstSetparmsBox];
}

void OnSetparmsBoxClicked(SetparmsState& s, int box) {
  if (!SetparmsBoxWord(box)) return;
  s.focus = 0;
  bool nowChecked = s.Checked(box);
  if (!nowChecked) {
    RemoveOptionWord(s.text, SetparmsBoxWord(box));
    return;
  }
  if (box <= kLastPairedBox) {
    int partner = Partner(box);
    s.SetChecked(partner, false);
    RemoveOptionWord(s.text, SetparmsBoxWord(partner));
    if (box == IDC_SETPARMS_STRLEN) s.eotEnabled = false;
    if (box == IDC_SETPARMS_STREOT) {
      s.eotEnabled = true;
      s.focus = IDC_SETPARMS_EOT;
    }
  } else {
    // The wait words exclude each other like a pair does, and show in the
    // text like the paired words.
    for (int other = kFirstWaitBox; other <= kLastSetparmsBox; ++other) {
      if (other == box) continue;
      s.SetChecked(other, false);
      RemoveOptionWord(s.text, SetparmsBoxWord(other));
    }
  }
  AddOptionWord(s.text, SetparmsBoxWord(box));
}

void OnSetparmsSettingChanged(SetparmsState& s, int field, std::string_view value) {
  const char* prefix = field == IDC_SETPARMS_EOT ? PARAM_TEXT_EOT_PREFIX : PARAM_TEXT_ESC_PREFIX;
  s.focus = 0;
  if (!value.empty()) {
    RemoveOptionWord(s.text, prefix);
    AddOptionWord(s.text, std::string(prefix) + value[0]);
    return;
  }
  if (field == IDC_SETPARMS_EOT) {
    s.SetChecked(IDC_SETPARMS_STREOT, false);
    RemoveOptionWord(s.text, PARAM_OPT_STREOT);
  }
  RemoveOptionWord(s.text, prefix);
}

ParamLine BuildSetparms(const std::string& text) { return QuotedLine(IDS_KW_SETPARMS, text, IDC_SETPARMS_TEXT, false); }

FieldLimits SetparmsFieldLimits() {
  return {{IDC_SETPARMS_TEXT, QuotedRoom(IDS_KW_SETPARMS)}, {IDC_SETPARMS_EOT, 1}, {IDC_SETPARMS_ESC, 1}};
}

}  // namespace editor
