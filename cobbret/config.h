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
// place of the file's section; COBBRET_INI names another file. When neither
// names any session, every letter is a demo session. Once sessions are
// named, the letters not named (and not covered by "*") have no session.
//
// The demo host's arguments, in milliseconds up to a day: delay= the time it
// takes to answer an attention key (100), job= the time the status screen's
// batch job runs (2 answers), poll= the cost of reading the screen while the
// host is at work (10).
//
// Lines of the file may end in CR, LF or CR LF. An entry that cannot be used
// is reported once, saying where it stands; a letter it would have served
// has no session.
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
// The [sessions] entries of an INI text; fileName names it in problems.
Config ParseIni(std::string_view text, const std::string& fileName = "cobbret.ini");
// Entries separated by semicolons.
Config ParseSessionList(std::string_view text);

// The configuration in force: sessionsVariable (the environment's
// COBBRET_SESSIONS) when it names a session, else the INI file at iniPath,
// else the default. A missing file is a problem only when iniNamed (the
// user named it).
Config LoadConfig(const char* sessionsVariable, const std::string& iniPath, bool iniNamed = false);
// LoadConfig from the environment, with the file beside moduleDir.
Config LoadConfigFromEnvironment(const std::string& moduleDir);

}  // namespace cobbret
