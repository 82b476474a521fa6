/*
 * Turns bundle names and paths into files of the asset folder. `Open`, `Locate` and `List` build
 * their paths with `Below`, while `Has` and `Read` go through `Locate`. A refused path is empty,
 * which the file system reports as missing, so it needs no case of its own.
 */
#include "engine/assets/asset_bundle.h"

#include <algorithm>
#include <filesystem>

#include "base/files.h"

namespace Crownspire {
namespace {

namespace fs = std::filesystem;

/// Names may come from a save or the server, so one that climbs out of the folder gives an empty path.
fs::path Below(const std::string& folder, std::string_view path) {
  // Without its root, "/Store/a.json" lands in the folder. Joined with the root, it would replace
  // the folder.
  const fs::path relative = fs::path(path).relative_path();
  if (std::find(relative.begin(), relative.end(), "..") != relative.end()) return {};
  return folder / relative;
}

}  // namespace

std::optional<AssetBundle> AssetBundle::Open(std::string_view name) {
  const fs::path folder = Below(Files::AssetFolder(), name);
  std::error_code error;
  // An empty name gives the asset folder itself, which exists, so it has to be refused here.
  if (name.empty() || !fs::is_directory(folder, error)) return std::nullopt;
  return AssetBundle(std::string(name), folder);
}

AssetBundleRequest AssetBundle::Load(std::string_view name) {
  return AssetBundleRequest(Open(name));
}

bool AssetBundle::Has(std::string_view path) const {
  return Locate(path).has_value();
}

std::optional<std::string> AssetBundle::Read(std::string_view path) const {
  const std::optional<std::string> file = Locate(path);
  return file ? Files::Read(*file) : std::nullopt;
}

std::optional<std::string> AssetBundle::Locate(std::string_view path) const {
  const fs::path file = Below(folder_, path);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  return file.string();
}

std::vector<std::string> AssetBundle::List(std::string_view folder) const {
  std::vector<std::string> paths;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Below(folder_, folder), error)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder_));
  }
  // The file system lists entries in no set order.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace Crownspire
