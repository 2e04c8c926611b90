/*
 * Turns a program's option list into changes of its SessionParameters, one word at a time from
 * left to right. Each word is tried first as ESC= or EOT= with a character, then looked up in a
 * table whose entries carry the setter to run. A word that fits neither changes nothing and clears
 * allValid, while the words around it still take effect.
 */
#include "session_parameters.h"

#include <array>
#include <cctype>

namespace cobbret {
namespace {

using P = SessionParameters;

// One option word and what it sets.
struct Option {
  const char* word;
  void (*apply)(P&);
};

constexpr std::array kOptions = {
    Option{"STRLEN", [](P& p) { p.stringEot = false; }},
    Option{"STREOT", [](P& p) { p.stringEot = true; }},
    Option{"SEARCHALL", [](P& p) { p.searchFrom = false; }},
    Option{"SRCHALL", [](P& p) { p.searchFrom = false; }},
    Option{"SEARCHFROM", [](P& p) { p.searchFrom = true; }},
    Option{"SRCHFROM", [](P& p) { p.searchFrom = true; }},
    Option{"ATTRB", [](P& p) { p.attributes = true; }},
    Option{"NOATTRB", [](P& p) { p.attributes = false; }},
    Option{"AUTORESET", [](P& p) { p.autoReset = true; }},
    Option{"NORESET", [](P& p) { p.autoReset = false; }},
    Option{"TWAIT", [](P& p) { p.wait = WaitMode::kTimed; }},
    Option{"LWAIT", [](P& p) { p.wait = WaitMode::kLong; }},
    Option{"NWAIT", [](P& p) { p.wait = WaitMode::kNoWait; }},
    Option{"CONLOG", [](P& p) { p.physical = false; }},
    Option{"CONPHYS", [](P& p) { p.physical = true; }},
    Option{"TROFF", [](P& p) { p.trace = false; }},
    Option{"TRON", [](P& p) { p.trace = true; }},
};

bool IsSeparator(char c) { return c == ' ' || c == ','; }

// Only a is folded to upper case, so b must already be in capitals. Both have to end together: TRO
// does not match TRON.
bool SameWord(std::string_view a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return i == a.size() && !b[i];
}

// Whether word is "ESC=c" (prefix "ESC=") with a usable character c.
bool CharacterOption(std::string_view word, const char* prefix, char* c) {
  if (word.size() != 5 || !SameWord(word.substr(0, 4), prefix)) return false;
  *c = word[4];
  // Blanks and control characters are refused; where char is signed, bytes from 0x80 up are
  // negative and refused too.
  return *c > ' ' && *c != 0x7F;
}

bool HasPrefix(std::string_view word, const char* prefix) {
  return word.size() >= 4 && SameWord(word.substr(0, 4), prefix);
}

}  // namespace

ParameterResult ApplyParameters(SessionParameters& params, std::string_view text) {
  ParameterResult result;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      ++i;
      continue;
    }
    std::string_view rest = text.substr(i);
    std::size_t size = 0;
    // The character of ESC= and EOT= may itself be a comma, so those words
    // take their fifth character whatever it is.
    if (HasPrefix(rest, "ESC=") || HasPrefix(rest, "EOT=")) size = rest.size() > 4 && rest[4] != ' ' ? 5 : 4;
    while (size < rest.size() && !IsSeparator(rest[size])) ++size;
    // ESC=ab has grown to six characters here and ESC= before a blank has stayed at four, so
    // CharacterOption refuses both.
    std::string_view word = rest.substr(0, size);
    i += size;

    bool ok = false;
    char c = 0;
    if (CharacterOption(word, "ESC=", &c)) {
      params.escape = c;
      ok = true;
    } else if (CharacterOption(word, "EOT=", &c)) {
      params.eot = c;
      ok = true;
    } else {
      for (const Option& option : kOptions) {
        if (SameWord(word, option.word)) {
          // The last word wins: STREOT,STRLEN counts as two valid options and leaves stringEot
          // false.
          option.apply(params);
          ok = true;
          break;
        }
      }
    }
    if (ok)
      ++result.valid;
    else
      result.allValid = false;
  }
  return result;
}

}  // namespace cobbret
