#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Crownspire {

class AssetBundleRequest;

/// A named folder of the shipped assets. Its files are read when they are asked for.
class AssetBundle {
 public:
  /// None when the game has no such bundle.
  static std::optional<AssetBundle> Open(std::string_view name);
  /// `Open` for a routine, which waits until the request is done.
  static AssetBundleRequest Load(std::string_view name);

  const std::string& Name() const { return name_; }

  /// Paths start at the bundle's top, with or without a "/", and have their ending: "Store/ActionsCost.json".
  bool Has(std::string_view path) const;
  /// None when there is no such file.
  std::optional<std::string> Read(std::string_view path) const;
  /// Where the file is, for a library that reads it itself. None for a missing file or a path that leaves the bundle.
  std::optional<std::string> Locate(std::string_view path) const;
  /// The paths of all files below a folder, sorted.
  std::vector<std::string> List(std::string_view folder = "") const;

 private:
  AssetBundle(std::string name, std::string folder) : name_(std::move(name)), folder_(std::move(folder)) {}

  std::string name_;
  std::string folder_;
};

/// The loading of a bundle. Opening a folder takes no time, so it is done by the first poll.
class AssetBundleRequest {
 public:
  explicit AssetBundleRequest(std::optional<AssetBundle> bundle) : bundle_(std::move(bundle)) {}

  bool IsDone() const { return true; }
  /// None when the bundle couldn't be opened.
  const std::optional<AssetBundle>& Bundle() const { return bundle_; }

 private:
  std::optional<AssetBundle> bundle_;
};

}  // namespace Crownspire
