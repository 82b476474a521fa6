#include "services/device/desktop.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/log.h"

namespace Crownspire::Services::Desktop {
namespace {

bool Launch(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  // A browser may outlive the game, so it must not inherit the lock on the data folder or a socket. What the helper
  // says of a desktop that can't do it would only mix with the game's own lines.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    Log::Warning("Can't start {}: {}", command[0], std::generic_category().message(error));
    return false;
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool OpenLink(const std::string& address) {
  constexpr std::string_view Schemes[] = {"http://", "https://", "mailto:", "file:///"};
  if (std::ranges::none_of(Schemes, [&](std::string_view scheme) { return address.starts_with(scheme); })) {
    Log::Warning("Not a link that can be opened: \"{}\"", address);
    return false;
  }
  return Launch({"xdg-open", address});
}

bool ShowNotification(const NotificationContent& content) {
  // The icon as installed, which the build folder holds in the same place. Without it, the theme's icon of that name.
  const std::string icon =
      (std::filesystem::path(Files::AssetFolder()).parent_path() / "icons/hicolor/128x128/apps/crownspire.png")
          .string();
  return Launch({"notify-send", "--app-name=Crownspire", "--icon=" + (Files::Exists(icon) ? icon : "crownspire"),
                 "--hint=string:desktop-entry:" CROWNSPIRE_APP_ID, "--", content.Title, content.Body});
}

char DecimalMark() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (locale == nullptr) return '.';
  const bool comma = *nl_langinfo_l(RADIXCHAR, locale) == ',';
  freelocale(locale);
  return comma ? ',' : '.';
}

}  // namespace Crownspire::Services::Desktop
