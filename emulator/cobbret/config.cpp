#include "config.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace cobbret {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// An entry's value with any comment after ";" or "#" cut off.
std::string_view StripComment(std::string_view s) {
  // Only INI lines come through here. In the session list ";" separates entries, and a "#" stays
  // in the arguments.
  std::size_t at = s.find_first_of(";#");
  return at == std::string_view::npos ? s : s.substr(0, at);
}

// isalpha follows the C locale and may accept bytes from 0x80 up; the second test keeps short
// names to ASCII.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80; }

}  // namespace

// A letter's own entry goes before the "*" entry. The pointer leads into this Config, so it must
// not outlive it.
const BackendChoice* Config::Find(char shortName) const {
  if (!IsLetter(shortName)) return nullptr;
  auto it = sessions.find(static_cast<char>(std::toupper(static_cast<unsigned char>(shortName))));
  if (it != sessions.end()) return &it->second;
  return others ? &*others : nullptr;
}

Config DefaultConfig() {
  Config config;
  config.others = BackendChoice{"demo", ""};
  return config;
}

bool AddEntry(Config& config, std::string_view entry) {
  std::size_t eq = entry.find('=');
  if (eq == std::string_view::npos) return false;
  std::string_view key = Trim(entry.substr(0, eq));
  std::string_view value = Trim(entry.substr(eq + 1));
  if (key.size() != 1 || value.empty()) return false;
  std::size_t space = value.find_first_of(" \t");
  BackendChoice choice{std::string(value.substr(0, space)),
                   space == std::string_view::npos ? "" : std::string(Trim(value.substr(space)))};
  if (key[0] == '*') {
    config.others = choice;
  } else if (IsLetter(key[0])) {
    config.sessions[static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))] = choice;
  } else {
    return false;
  }
  return true;
}

Config ParseIni(std::string_view text) {
  Config config;
  bool inSessions = false;
  std::istringstream in{std::string(text)};
  for (std::string raw; std::getline(in, raw);) {
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      std::size_t close = line.find(']');
      std::string name(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      inSessions = Trim(name) == "sessions";
      continue;
    }
    if (inSessions) AddEntry(config, StripComment(line));
  }
  return config;
}

Config ParseSessionList(std::string_view text) {
  Config config;
  while (!text.empty()) {
    std::size_t semi = text.find(';');
    AddEntry(config, text.substr(0, semi));
    if (semi == std::string_view::npos) break;
    text.remove_prefix(semi + 1);
  }
  return config;
}

Config LoadConfig(const char* sessionsVariable, const std::string& iniPath) {
  if (sessionsVariable) {
    Config config = ParseSessionList(sessionsVariable);
    if (!config.Empty()) return config;
  }
  std::ifstream file(iniPath, std::ios::binary);
  if (file) {
    std::stringstream text;
    text << file.rdbuf();
    Config config = ParseIni(text.str());
    if (!config.Empty()) return config;
  }
  return DefaultConfig();
}

Config LoadConfigFromEnvironment(const std::string& moduleDir) {
  const char* ini = std::getenv("COBBRET_INI");
  std::string path = ini && *ini ? std::string(ini) : moduleDir + "cobbret.ini";
  return LoadConfig(std::getenv("COBBRET_SESSIONS"), path);
}

}  // namespace cobbret
