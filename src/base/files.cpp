/*
 * Reads whole files and replaces them through a temporary file, so that a reader meets either the
 * old bytes or the new ones. Sealed files add a SHA-256 in front and keep one earlier generation,
 * which is put in place before the present file is replaced. System calls report through `Check`,
 * which turns `errno` into an exception that names the path. A test hook can make any step of a
 * write fail.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <system_error>

#include "base/digest.h"
#include "base/log.h"

namespace Crownspire::Files {
namespace {

namespace fs = std::filesystem;

// Must stay the size of what `Digest::Sha256` returns, since `Unseal` cuts there.
constexpr std::size_t ChecksumSize = 32;

// Shared by all writes and not locked, so it must be set while no other thread writes.
std::function<bool(const std::string&, WriteStep)> writeFault;

struct Descriptor {
  int Value;

  ~Descriptor() {
    if (Value >= 0) close(Value);
  }
};

void Check(bool succeeded, const char* verb, const std::string& path) {
  // Saved first, because building the message may change `errno`.
  const int error = errno;
  if (!succeeded) throw std::system_error(error, std::generic_category(), std::string("Can't ") + verb + " " + path);
}

void BeginStep(const std::string& path, WriteStep step) {
  if (!writeFault || !writeFault(path, step)) return;
  errno = ENOSPC;
  Check(false, "write", path);
}

// The order matters: the bytes are synced before the rename, or a power cut could leave the new
// name on a file without its contents. Errors name the target, not the temporary file.
void WriteAndRename(const std::string& temporary, const std::string& path, std::string_view bytes) {
  BeginStep(path, WriteStep::Open);
  const Descriptor file{open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
  Check(file.Value >= 0, "write", path);
  BeginStep(path, WriteStep::Write);
  while (!bytes.empty()) {
    const ssize_t written = write(file.Value, bytes.data(), bytes.size());
    // A call broken off by a signal returns -1 with EINTR and is simply tried again; a short write
    // goes on with the rest.
    Check(written >= 0 || errno == EINTR, "write", path);
    if (written > 0) bytes.remove_prefix(written);
  }
  BeginStep(path, WriteStep::Sync);
  Check(fsync(file.Value) == 0, "sync", path);
  BeginStep(path, WriteStep::Rename);
  Check(rename(temporary.c_str(), path.c_str()) == 0, "replace", path);
}

}  // namespace

bool Exists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
  const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.Value < 0 && errno == ENOENT) return std::nullopt;
  Check(file.Value >= 0, "read", path);
  std::string bytes;
  std::array<char, 65536> buffer;
  // A count of 0 is the end of the file and ends the loop; -1 enters it, to be thrown or retried.
  while (const ssize_t count = read(file.Value, buffer.data(), buffer.size())) {
    Check(count > 0 || errno == EINTR, "read", path);
    if (count > 0) bytes.append(buffer.data(), count);
  }
  return bytes;
}

void Remove(const std::string& path) {
  Check(unlink(path.c_str()) == 0 || errno == ENOENT, "remove", path);
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  // `create_directories` returns true only when it made something, so a folder that already exists
  // keeps its permissions.
  if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
  if (error) throw std::system_error(error, "Can't create " + path);
}

void Write(const std::string& path, std::string_view bytes) {
  // The name is fixed, so two writes to the same path must not overlap. Being in the same folder
  // keeps the rename within one file system.
  const std::string temporary = path + ".new";
  try {
    WriteAndRename(temporary, path, bytes);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  // The rename outlasts a power cut only once its folder is synced.
  const Descriptor folder{open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // By now the new file is in place, so a failed folder sync isn't reported.
  if (folder.Value >= 0) fsync(folder.Value);
}

std::string SetAside(const std::string& path) {
  std::string aside = path + ".bad";
  // Tries "x.bad", then "x.bad2", "x.bad3" and so on, so that earlier damaged files are kept.
  for (int number = 2; Exists(aside); ++number) aside = path + ".bad" + std::to_string(number);
  Check(rename(path.c_str(), aside.c_str()) == 0, "set aside", path);
  return aside;
}

std::string Seal(std::string_view bytes) {
  return Digest::Sha256(bytes).append(bytes);
}

std::optional<std::string> Unseal(std::string_view sealed) {
  if (sealed.size() < ChecksumSize) return std::nullopt;
  const std::string_view bytes = sealed.substr(ChecksumSize);
  if (!sealed.starts_with(Digest::Sha256(bytes))) return std::nullopt;
  return std::string(bytes);
}

std::string PreviousOf(const std::string& path) {
  return path + ".prev";
}

void WriteSealed(const std::string& path, std::string_view bytes) {
  // The generation before is kept as well as can be: should that fail, the older one stays, which still serves.
  try {
    const std::optional<std::string> present = Read(path);
    if (present && !Unseal(*present)) SetAside(path);
    if (present && Unseal(*present)) {
      // A second name for the present file costs no copy; where links can't be made, it is copied.
      const std::string previous = PreviousOf(path);
      const std::string linked = previous + ".new";
      // A name left by an interrupted run would make `link` fail.
      unlink(linked.c_str());
      if (link(path.c_str(), linked.c_str()) != 0 || rename(linked.c_str(), previous.c_str()) != 0) {
        unlink(linked.c_str());
        Write(previous, *present);
      }
    }
  } catch (const std::system_error& error) {
    Log::Warning("The generation before {} wasn't kept: {}", path, error.what());
  }
  // This gives the path a new file instead of overwriting the old one in place, which matters
  // because the previous generation may be a second name for the old one.
  Write(path, Seal(bytes));
}

void SetWriteFault(std::function<bool(const std::string&, WriteStep)> fault) {
  writeFault = std::move(fault);
}

std::string AssetFolder() {
  // Two parents up from the program: "/opt/game/bin/run" leads to "/opt/game/share/crownspire".
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/crownspire";
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "crownspire-XXXXXX") {
  // `mkdtemp` replaces the six X's inside `path_` itself, which then holds the real name.
  Check(mkdtemp(path_.data()) != nullptr, "create", path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace Crownspire::Files
