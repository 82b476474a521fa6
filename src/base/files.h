#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Reading and safely replacing whole files. Failures throw `std::system_error`, naming the path.
namespace Crownspire::Files {

bool Exists(const std::string& path);
/// The file's bytes, or none when there is no such file.
std::optional<std::string> Read(const std::string& path);
/// Does nothing when there is no such file.
void Remove(const std::string& path);
/// Makes the folder and its parents; the last one is private to the user.
void CreateFolder(const std::string& path);

/// Writes a private file beside the target, syncs it and renames it: the target is wholly old or wholly new.
void Write(const std::string& path, std::string_view bytes);

/// Renames a file that can't be used to a free name beside it, and returns that name.
std::string SetAside(const std::string& path);

/// Puts a checksum before the bytes.
std::string Seal(std::string_view bytes);
/// The bytes given to `Seal`, or none when they have been damaged.
std::optional<std::string> Unseal(std::string_view sealed);

/// Where the generation before the present one of a file is kept.
std::string PreviousOf(const std::string& path);
/// Seals the bytes and writes them as `Write` does. The file they replace, when it passes its checksum, becomes the
/// previous generation first, so that one damaged file never leaves nothing to go back to; a damaged one is set aside.
void WriteSealed(const std::string& path, std::string_view bytes);

enum class WriteStep { Open, Write, Sync, Rename };
/// Lets tests fail a step of `Write` as a full disk would, by returning true.
void SetWriteFault(std::function<bool(const std::string& path, WriteStep step)> fault);

/// The folder of the shipped assets, found from the running program's own place.
std::string AssetFolder();

/// A new empty folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace Crownspire::Files
