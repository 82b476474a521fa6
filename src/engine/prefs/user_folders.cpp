#include "engine/prefs/user_folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/files.h"

namespace Crownspire::UserFolders {
namespace {

std::string dataFolder;
std::string configFolder;
int lockFile = -1;

std::string StandardFolder(const char* variable, const char* belowHome) {
  const char* base = std::getenv(variable);
  if (base != nullptr && base[0] == '/') return std::string(base) + "/crownspire";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') throw std::runtime_error("HOME isn't set: name a folder with --data-dir");
  return std::string(home) + belowHome + "/crownspire";
}

[[noreturn]] void ThrowUnwritable(const std::string& folder) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), "Can't write to " + folder);
}

void Prepare(const std::string& folder) {
  Files::CreateFolder(folder);
  if (access(folder.c_str(), W_OK | X_OK) != 0) ThrowUnwritable(folder);
}

/// The system drops the lock when the process ends, however it ends.
int Lock(const std::string& folder) {
  const int file = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) ThrowUnwritable(folder);
  if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(file);
    throw std::runtime_error("Crownspire is already running with the data in " + folder);
  }
  return file;
}

const std::string& Checked(const std::string& folder) {
  if (!IsOpen()) throw std::logic_error("The user's folders aren't open");
  return folder;  // NOLINT(bugprone-return-const-ref-from-parameter): it is given only statics
}

}  // namespace

void Open(const std::string& folder) {
  Close();
  const bool standard = folder.empty();
  dataFolder = standard ? StandardData() : std::filesystem::absolute(folder).string();
  configFolder = ConfigFor(folder);
  Prepare(dataFolder);
  Prepare(configFolder);
  lockFile = Lock(dataFolder);
}

void Close() {
  if (IsOpen()) close(lockFile);
  lockFile = -1;
}

bool IsOpen() {
  return lockFile >= 0;
}

const std::string& Data() {
  return Checked(dataFolder);
}

std::string StandardData() {
  return StandardFolder("XDG_DATA_HOME", "/.local/share");
}

const std::string& Config() {
  return Checked(configFolder);
}

std::string ConfigFor(const std::string& folder) {
  return folder.empty() ? StandardFolder("XDG_CONFIG_HOME", "/.config") : std::filesystem::absolute(folder).string();
}

}  // namespace Crownspire::UserFolders
