// The host file under Windows: a folder and a file whose access list
// admits this user alone (Wine turns such a list into Unix modes with no
// bits for others: 0750 and 0640, as it keeps the user's bits for its group).
#include <windows.h>
#include <aclapi.h>
#include <bcrypt.h>

#include <memory>
#include <vector>

#include "host/host_file.h"
#include "platform/win32/system_message.h"

namespace cobbret::host {
namespace {

std::string Environment(const char* name) {
  char value[MAX_PATH];
  DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

// A Unix path as Wine reaches it (drive Z: is the Unix root); a Windows
// path as it is.
std::string Reachable(std::string path) {
  if (path.empty() || path[0] != '/') return path;
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

std::string Folder() {
  if (std::string dir = Environment("COBBRET_HOST_DIR"); !dir.empty()) return Reachable(dir);
  // Under Wine the Unix home is in the environment (as \??\Z:\HOME):
  // the host file of native programs is found there.
  if (std::string home = Environment("WINEHOMEDIR"); !home.empty()) {
    if (home.rfind("\\??\\", 0) == 0) home.erase(0, 4);
    return home + "\\.cobbret";
  }
  std::string local = Environment("LOCALAPPDATA");
  return (local.empty() ? Environment("USERPROFILE") : local) + "\\Cobbret";
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string LastError(const std::string& what) { return what + ": " + SystemMessage(GetLastError()); }

// A security descriptor whose list grants this user (read, write and
// delete a file; everything in a folder) and nobody else anything. Wine
// turns it into Unix modes without bits for others (the group keeps the
// user's read bits there).
class OwnerOnly {
 public:
  explicit OwnerOnly(bool folder) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    user_.resize(size);
    bool got = size > 0 && GetTokenInformation(token, TokenUser, user_.data(), size, &size);
    CloseHandle(token);
    if (!got) return;
    PSID who = reinterpret_cast<TOKEN_USER*>(user_.data())->User.Sid;
    EXPLICIT_ACCESS_A access{};
    access.grfAccessPermissions = folder ? GENERIC_ALL : FILE_GENERIC_READ | FILE_GENERIC_WRITE | DELETE;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = NO_INHERITANCE;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_USER;
    access.Trustee.ptstrName = static_cast<LPSTR>(who);
    if (SetEntriesInAclA(1, &access, nullptr, &acl_) != ERROR_SUCCESS) return;
    InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&descriptor_, TRUE, acl_, FALSE);
    // Not the folder's list, which could grant others more.
    SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
    attributes_ = SECURITY_ATTRIBUTES{sizeof attributes_, &descriptor_, FALSE};
    ready_ = true;
  }
  ~OwnerOnly() {
    if (acl_) LocalFree(acl_);
  }
  OwnerOnly(const OwnerOnly&) = delete;
  OwnerOnly& operator=(const OwnerOnly&) = delete;

  SECURITY_ATTRIBUTES* Attributes() { return ready_ ? &attributes_ : nullptr; }
  // Puts the list on an object that exists already.
  bool Apply(const std::string& path) {
    return ready_ && SetNamedSecurityInfoA(const_cast<LPSTR>(path.c_str()), SE_FILE_OBJECT,
                                           DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                           nullptr, nullptr, acl_, nullptr) == ERROR_SUCCESS;
  }

 private:
  std::vector<unsigned char> user_;
  PACL acl_ = nullptr;
  SECURITY_DESCRIPTOR descriptor_{};
  SECURITY_ATTRIBUTES attributes_{};
  bool ready_ = false;
};

}  // namespace

std::string HostFilePath() { return Folder() + "\\" + kHostFileName; }

bool WritePrivateFile(const std::string& path, std::string_view text, std::string* error) {
  std::string dir = FolderOf(path);
  OwnerOnly folderList(true);
  if (!folderList.Attributes()) {
    *error = LastError("this user's access list");
    return false;
  }
  // The folders above it are made as any other, when missing.
  for (std::size_t slash = dir.find_first_of("\\/", 3); slash != std::string::npos;
       slash = dir.find_first_of("\\/", slash + 1))
    CreateDirectoryA(dir.substr(0, slash).c_str(), nullptr);
  if (!CreateDirectoryA(dir.c_str(), folderList.Attributes())) {
    if (GetLastError() != ERROR_ALREADY_EXISTS || !folderList.Apply(dir)) {
      *error = LastError(dir);
      return false;
    }
  }
  OwnerOnly fileList(false);
  std::string temporary = path + ".new." + std::to_string(GetCurrentProcessId());
  HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, fileList.Attributes(), CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    *error = LastError(temporary);
    return false;
  }
  DWORD written = 0;
  bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
  if (!ok) *error = LastError(temporary);
  CloseHandle(file);
  if (ok && !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    *error = LastError(path);
    ok = false;
  }
  if (!ok) DeleteFileA(temporary.c_str());
  return ok;
}

std::optional<std::string> ReadHostFile(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  char buffer[4096];
  DWORD n = 0;
  bool ok = ReadFile(file, buffer, sizeof buffer, &n, nullptr);
  CloseHandle(file);
  if (!ok || n >= sizeof buffer) return std::nullopt;
  return std::string(buffer, n);
}

void RemoveHostFile(const std::string& path) { DeleteFileA(path.c_str()); }

bool RandomBytes(unsigned char* bytes, std::size_t count) {
  return BCryptGenRandom(nullptr, bytes, static_cast<ULONG>(count), BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
}

}  // namespace cobbret::host
