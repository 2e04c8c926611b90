#include "config.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace cobbret {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// An entry's value with any comment after ";" or "#" cut off.
std::string_view StripComment(std::string_view s) {
  std::size_t at = s.find_first_of(";#");
  return at == std::string_view::npos ? s : s.substr(0, at);
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80; }

// The next line of text and what follows it; a line ends at CR, LF or CR LF.
std::string_view NextLine(std::string_view& text) {
  std::size_t end = text.find_first_of("\r\n");
  std::string_view line = text.substr(0, end);
  if (end == std::string_view::npos) {
    text = {};
  } else {
    std::size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    text.remove_prefix(next);
  }
  return line;
}

// The whole file, at most kMaxIniSize bytes; nothing when it is missing,
// unreadable or larger (the reason goes into problem).
std::optional<std::string> ReadIniFile(const std::string& path, bool mustExist, std::string& problem) {
#if defined(_WIN32)
  std::FILE* file = std::fopen(path.c_str(), "rb");
#else
  std::FILE* file = std::fopen(path.c_str(), "rbe");  // close-on-exec, as every descriptor of the library
#endif
  if (!file) {
    if (mustExist || errno != ENOENT) problem = path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::optional<std::string> text(std::in_place);
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0 && text->size() <= kMaxIniSize)
    text->append(block, got);
  const int error = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (error) {
    problem = path + ": " + std::strerror(error);
    return std::nullopt;
  }
  if (text->size() > kMaxIniSize) {
    problem = path + ": larger than " + std::to_string(kMaxIniSize / 1024) + " KB, not read";
    return std::nullopt;
  }
  return text;
}

}  // namespace

const BackendChoice* Config::Find(char shortName) const {
  if (!IsLetter(shortName)) return nullptr;
  auto it = sessions.find(static_cast<char>(std::toupper(static_cast<unsigned char>(shortName))));
  if (it != sessions.end()) return &it->second;
  return others ? &*others : nullptr;
}

Config DefaultConfig() {
  Config config;
  config.others = BackendChoice{"demo", "", "the default"};
  return config;
}

bool AddEntry(Config& config, std::string_view entry, const std::string& origin) {
  std::size_t eq = entry.find('=');
  std::string_view key = Trim(entry.substr(0, eq));
  std::string_view value = eq == std::string_view::npos ? std::string_view{} : Trim(entry.substr(eq + 1));
  if (key.size() != 1 || value.empty() || (key[0] != '*' && !IsLetter(key[0]))) {
    config.problems.push_back(origin + ": \"" + std::string(Trim(entry)) +
                              "\" is not an entry of the form LETTER = BACKEND ARGUMENTS");
    return false;
  }
  std::size_t space = value.find_first_of(" \t");
  BackendChoice choice{std::string(value.substr(0, space)),
                       space == std::string_view::npos ? "" : std::string(Trim(value.substr(space))), origin};
  if (key[0] == '*')
    config.others = choice;
  else
    config.sessions[static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))] = choice;
  return true;
}

Config ParseIni(std::string_view text, const std::string& fileName) {
  Config config;
  // Editors that save UTF-8 may put a byte-order mark in front.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  bool inSessions = false, sawSessions = false;
  std::string others;  // the other sections, for a file without [sessions]
  for (int number = 1; !text.empty(); ++number) {
    std::string_view line = Trim(NextLine(text));
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      std::size_t close = line.find(']');
      std::string name(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      inSessions = Trim(name) == "sessions";
      sawSessions |= inSessions;
      if (!inSessions)
        others += (others.empty() ? "" : " ") +
                  std::string(close == std::string_view::npos ? line : line.substr(0, close + 1));
      continue;
    }
    if (inSessions) AddEntry(config, StripComment(line), fileName + " line " + std::to_string(number));
  }
  if (!sawSessions)
    config.problems.push_back(fileName + ": no [sessions] section" + (others.empty() ? "" : " (there is " + others + ")"));
  return config;
}

Config ParseSessionList(std::string_view text) {
  Config config;
  for (int number = 1; !text.empty(); ++number) {
    std::size_t semi = text.find(';');
    std::string_view entry = text.substr(0, semi);
    // Empty entries (";;", a trailing ";") are only separators.
    if (!Trim(entry).empty()) AddEntry(config, entry, "COBBRET_SESSIONS entry " + std::to_string(number));
    if (semi == std::string_view::npos) break;
    text.remove_prefix(semi + 1);
  }
  return config;
}

namespace {

// A configuration that was asked for and names no session that can be used:
// every letter is without a session, none becomes a demo host.
Config NoSessions(std::vector<std::string> problems, const std::string& origin) {
  Config config;
  config.problems = std::move(problems);
  config.problems.push_back(origin + " names no session that can be used; no letter has a session");
  return config;
}

}  // namespace

Config LoadConfig(const char* sessionsVariable, const std::string& iniPath, bool iniNamed) {
  // A variable of nothing but blanks and separators is not there.
  if (sessionsVariable && std::string_view(sessionsVariable).find_first_not_of(" \t;") != std::string_view::npos) {
    Config config = ParseSessionList(sessionsVariable);
    return config.Empty() ? NoSessions(std::move(config.problems), "COBBRET_SESSIONS") : config;
  }
  std::string problem;
  if (std::optional<std::string> text = ReadIniFile(iniPath, iniNamed, problem)) {
    Config config = ParseIni(*text, iniPath);
    return config.Empty() ? NoSessions(std::move(config.problems), iniPath) : config;
  }
  // Only a file beside the library that is not there at all leaves the default.
  if (!problem.empty()) return NoSessions({problem}, iniPath);
  return DefaultConfig();
}

Config LoadConfigFromEnvironment(const std::string& moduleDir) {
  const char* ini = std::getenv("COBBRET_INI");
  const bool named = ini && *ini;
  std::string path = named ? std::string(ini) : moduleDir + "cobbret.ini";
  return LoadConfig(std::getenv("COBBRET_SESSIONS"), path, named);
}

}  // namespace cobbret
