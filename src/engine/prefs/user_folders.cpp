/*
 * Finds the data and settings folders, and holds a lock on the data folder while they are in use.
 * Open resolves both paths, prepares the folders and then takes the lock; Data and Config throw
 * unless it is held. Listen, called after Open, makes a named pipe in the data folder, and a
 * second launch that finds the lock taken writes to it. TakeShowRequest reports that to the game
 * holding the lock.
 */
#include "engine/prefs/user_folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/files.h"

namespace Crownspire::UserFolders {
namespace {

// A named pipe beside the lock: whoever finds the folders taken writes to it, and the game that has them reads.
constexpr const char* ShowRequestName = "/show-window";

std::string dataFolder;
std::string configFolder;
int lockFile = -1;
int showRequests = -1;

std::string StandardFolder(const char* variable, const char* belowHome) {
  const char* base = std::getenv(variable);
  // A relative path is ignored, as the XDG rules ask, and HOME is used: /home/player gives
  // /home/player/.local/share/crownspire for the data.
  if (base != nullptr && base[0] == '/') return std::string(base) + "/crownspire";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') throw std::runtime_error("HOME isn't set: name a folder with --data-dir");
  return std::string(home) + belowHome + "/crownspire";
}

[[noreturn]] void ThrowUnwritable(const std::string& folder) {
  // Saved first, as building the message may change errno.
  const int error = errno;
  throw std::system_error(error, std::generic_category(), "Can't write to " + folder);
}

void Prepare(const std::string& folder) {
  Files::CreateFolder(folder);
  // Making files in a folder takes both write and search permission.
  if (access(folder.c_str(), W_OK | X_OK) != 0) ThrowUnwritable(folder);
}

/// Opening fails at once when nobody reads, so a game that has the folders but no window is not counted.
bool AskToShow(const std::string& folder) {
  const int pipe = open((folder + ShowRequestName).c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (pipe < 0) return false;
  struct stat status {};
  // An ordinary file under that name is left untouched.
  const bool asked = fstat(pipe, &status) == 0 && S_ISFIFO(status.st_mode) && write(pipe, "!", 1) == 1;
  close(pipe);
  return asked;
}

/// The system drops the lock when the process ends, however it ends.
int Lock(const std::string& folder) {
  const int file = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) ThrowUnwritable(folder);
  if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(file);
    throw TakenError("Crownspire is already running with the data in " + folder, AskToShow(folder));
  }
  return file;
}

const std::string& Checked(const std::string& folder) {
  if (!IsOpen()) throw std::logic_error("The user's folders aren't open");
  return folder;  // NOLINT(bugprone-return-const-ref-from-parameter): it is given only statics
}

}  // namespace

void Open(const std::string& folder) {
  // Drops the lock already held: flock would refuse the same folder opened again, even within one
  // process.
  Close();
  const bool standard = folder.empty();
  dataFolder = standard ? StandardData() : std::filesystem::absolute(folder).string();
  configFolder = ConfigFor(folder);
  Prepare(dataFolder);
  Prepare(configFolder);
  lockFile = Lock(dataFolder);
}

void Close() {
  if (showRequests >= 0) close(showRequests);
  showRequests = -1;
  if (IsOpen()) close(lockFile);
  lockFile = -1;
}

bool IsOpen() {
  return lockFile >= 0;
}

void Listen() {
  if (!IsOpen() || showRequests >= 0) return;
  const std::string path = dataFolder + ShowRequestName;
  struct stat status {};
  // lstat looks at a link itself, so a link here is removed and not what it points to.
  if (lstat(path.c_str(), &status) == 0 && !S_ISFIFO(status.st_mode)) unlink(path.c_str());
  // A pipe left by an earlier run is used again.
  if (mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) return;
  showRequests = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
}

bool TakeShowRequest() {
  if (showRequests < 0) return false;
  // Several requests since the last call count as one. An empty pipe ends the loop at once, as it
  // was opened without blocking.
  bool asked = false;
  char bytes[64];
  while (read(showRequests, bytes, sizeof bytes) > 0) asked = true;
  return asked;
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
