// Which backend serves which session short name.
//
// The [sessions] section of cobbret.ini (beside the library) maps letters to
// backends, one entry a line, the backend's name followed by its arguments:
//
//   [sessions]
//   A = demo
//   B = demo delay=500 job=3000 poll=10
//   * = demo            ; every letter not named above
//
// The environment variable COBBRET_SESSIONS holds the same entries in one
// line, separated by semicolons ("A=demo;B=demo delay=0"), and takes the
// place of the file; COBBRET_INI names another file. With neither the
// variable nor a file, every letter is a demo session. A configuration that
// is there is the one in force, even when nothing of it can be used (a file
// that cannot be read, a file without a [sessions] section, entries that
// are all wrong): it is reported, and then no letter has a session. The
// letters a configuration does not name (nor covers by "*") have none
// either.
//
// The demo host's arguments, in milliseconds up to a day: delay= the time it
// takes to answer an attention key (100), job= the time the status screen's
// batch job runs (2 answers), poll= the cost of reading the screen while the
// host is at work (10).
//
// Lines of the file may end in CR, LF or CR LF, and a UTF-8 byte-order mark
// before its first line is skipped. An entry that cannot be used is
// reported once, saying where it stands; a letter it would have served has
// no session.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobbret {

struct BackendChoice {
  std::string type;       // "demo"
  std::string arguments;  // the rest of the entry, for the backend
  std::string origin = {};  // where the entry stands, for messages: "cobbret.ini line 3"
};

struct Config {
  std::map<char, BackendChoice> sessions;  // by upper-case letter
  std::optional<BackendChoice> others;     // the "*" entry

  // The backend of a short name (a letter, either case), or null.
  const BackendChoice* Find(char shortName) const;
  bool Empty() const { return sessions.empty() && !others; }

  // Entries and files that could not be used, one text each, saying where
  // and why.
  std::vector<std::string> problems;
};

// A configuration file larger than this is not a configuration file.
constexpr std::size_t kMaxIniSize = 1 << 20;

// Every letter a demo session.
Config DefaultConfig();

// Adds one "LETTER = backend arguments" entry; when it is not one, records
// a problem naming origin and returns false.
bool AddEntry(Config& config, std::string_view entry, const std::string& origin = "entry");
// The [sessions] entries of an INI text; fileName names it in problems. A
// text without that section is a problem.
Config ParseIni(std::string_view text, const std::string& fileName = "cobbret.ini");
// Entries separated by semicolons.
Config ParseSessionList(std::string_view text);

// The configuration in force: sessionsVariable (the environment's
// COBBRET_SESSIONS) when it holds anything but blanks and separators, else
// the INI file at iniPath, else the default. A missing file is the default
// unless iniNamed (the user named it); then, like any file or list that
// names no usable session, it leaves every letter without one.
Config LoadConfig(const char* sessionsVariable, const std::string& iniPath, bool iniNamed = false);
// LoadConfig from the environment, with the file beside moduleDir.
Config LoadConfigFromEnvironment(const std::string& moduleDir);

}  // namespace cobbret
