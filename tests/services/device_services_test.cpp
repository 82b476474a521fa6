/*
 * Tests the services that lean on the player's own machine: the analytics file, stored reminders,
 * the id of a data folder, and the desktop's helper programs. The tests work in a temporary
 * folder, where state passes from one object to the next through files alone. The desktop tests
 * put a shell script ahead of the real helper on the search path and read back the arguments that
 * it recorded.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>

#include "base/files.h"
#include "base/text.h"
#include "services/analytics/analytics_file.h"
#include "services/device/computer.h"
#include "services/device/desktop.h"
#include "services/reminders/stored_reminders.h"

namespace Crownspire::Services {
namespace {

using namespace std::chrono_literals;

struct DeviceServices : testing::Test {
  Files::TemporaryFolder Folder;
  // Initialized after `Folder`, which it reads, so the two must stay in this order. It only names
  // a file; the first test relies on none being there yet.
  std::string Path = Folder.Path() + "/file";
};

TEST_F(DeviceServices, TheAnalyticsFileStaysSmallAndKeepsTheNewestLinesWhole) {
  AnalyticsFile analytics(Path, DateTime::SystemNow, 1000);
  // An event that comes before `Initialize` must not even create the file.
  analytics.DesignEvent("too early", {});
  EXPECT_FALSE(Files::Exists(Path));

  analytics.Initialize();
  for (int i = 0; i < 50; ++i) {
    // The line break in the name has to be escaped in the file, or the split below would cut one
    // event into two pieces that don't parse.
    analytics.DesignEvent("two\nlines", i);
    ASSERT_LE(std::filesystem::file_size(Path), 1000u);
  }
  const std::vector<std::string> lines = Strings::Split(Strings::Trim(*Files::Read(Path)), '\n');
  ASSERT_GT(lines.size(), 3u);
  // The values written run from 0 to 49, so if 10 lines are left they must hold 40 to 49 in order.
  // A gap, a lost newest line or a line cut in half would fail.
  float value = 50 - lines.size();
  for (const std::string& line : lines) EXPECT_EQ(Json::Parse(line)["value"].AsFloat(), value++);
}

TEST_F(DeviceServices, AnalyticsThatCannotBeWrittenDoNotDisturbTheGame) {
  AnalyticsFile analytics(Folder.Path() + "/no/such/folder", DateTime::SystemNow);
  analytics.Initialize();
  EXPECT_NO_THROW(analytics.ErrorEvent(ErrorSeverity::Critical, "lost"));
}

TEST_F(DeviceServices, ADueReminderIsShownOnceAndALaterOneStaysStored) {
  // Declared outside the block so that it outlives the reminders, whose callback refers to it. A
  // second `set_value` would throw, so the callback can't pass for having run once if it ran
  // twice.
  std::promise<std::string> shown;
  {
    StoredReminders reminders(
        Path, [&shown](const NotificationContent& content) { shown.set_value(content.Title); }, 1ms);
    reminders.Initialize();
    // The later one goes in first, so showing reminders merely in the order they were scheduled
    // would give the wrong title.
    reminders.Schedule(DateTime::SystemNow().AddDays(2), {"Later", "Body"});
    reminders.Schedule(DateTime::SystemNow().AddDays(-2), {"Due", "Body"});
    std::future<std::string> title = shown.get_future();
    ASSERT_EQ(title.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(title.get(), "Due");
  }
  // The first object is gone by now, so what this one finds pending can only come from the file.
  StoredReminders nextLaunch(Path, nullptr);
  ASSERT_EQ(nextLaunch.Pending().size(), 1u);
  EXPECT_EQ(nextLaunch.Pending()[0].Content.Title, "Later");
  nextLaunch.CancelAllPending();
  // A third object on the same file shows that the cancelling was stored too, and not just done in
  // memory.
  EXPECT_TRUE(StoredReminders(Path, nullptr).Pending().empty());
}

TEST_F(DeviceServices, EachDataFolderKeepsAnIdOfItsOwn) {
  const std::string id = Computer(Path, nullptr).Id();
  // Both objects are temporaries that end with their statements, so the id can't be one that is
  // made up anew for an object.
  EXPECT_EQ(Computer(Path, nullptr).Id(), id);
  EXPECT_NE(Computer(Path + "2", nullptr).Id(), id);
}

/// Runs the action with a stand-in for the desktop's helper program, and returns the arguments that it was given.
std::vector<std::string> ArgumentsOf(const std::string& folder, const std::string& program,
                                     const std::function<void()>& action) {
  const std::string handler = folder + "/" + program;
  // Writes one argument to a line, under another name first. The rename makes the finished file
  // appear at once, so the wait below never reads half of it.
  Files::Write(handler, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.new\" && mv \"$0.new\" \"$0.got\"\n");
  std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
  const std::string searchPath = std::getenv("PATH");
  setenv("PATH", (folder + ":" + searchPath).c_str(), 1);
  action();
  setenv("PATH", searchPath.c_str(), 1);
  // The helper may still be running when the action returns, so this waits up to 3000 times 10 ms,
  // or 30 seconds.
  for (int tries = 0; tries < 3000 && !Files::Exists(handler + ".got"); ++tries) std::this_thread::sleep_for(10ms);
  std::vector<std::string> arguments = Strings::Split(Files::Read(handler + ".got").value_or(""), '\n');
  // The last argument ends in a line break too: "a\nb\n" splits into "a", "b" and an empty piece,
  // which is dropped here.
  if (!arguments.empty()) arguments.pop_back();
  return arguments;
}

TEST_F(DeviceServices, ALinkReachesTheHandlerAsOneUntouchedArgument) {
  // A shell would run the `$(id)`, split at the space and end the command at the semicolon, so the
  // link arrives whole only if no shell reads it.
  const std::string link = "https://example.org/?a=$(id) b;c";
  const std::vector<std::string> arguments = ArgumentsOf(Folder.Path(), "xdg-open", [&] {
    // A helper would take this for an option and not for a link.
    EXPECT_FALSE(Desktop::OpenLink("--help"));
    EXPECT_TRUE(Desktop::OpenLink(link));
  });
  EXPECT_THAT(arguments, testing::ElementsAre(link));
}

TEST_F(DeviceServices, AReminderCarriesTheGamesIconAndDesktopEntry) {
  const std::vector<std::string> arguments = ArgumentsOf(Folder.Path(), "notify-send", [] {
    EXPECT_TRUE(Desktop::ShowNotification({.Title = "-t 1", .Body = "Come back; $(id)"}));
  });
  // Desktops group and badge a notification by its desktop entry, which is installed under the game's id.
  EXPECT_THAT(arguments, testing::Contains("--hint=string:desktop-entry:" CROWNSPIRE_APP_ID));
  const auto icon =
      std::ranges::find_if(arguments, [](const std::string& part) { return part.starts_with("--icon="); });
  ASSERT_NE(icon, arguments.end());
  // The 7 characters skipped are "--icon=".
  EXPECT_TRUE(Files::Exists(icon->substr(7))) << *icon;
  ASSERT_GE(arguments.size(), 3u);
  // The title begins like an option, so "--" has to come before it to end the options. The size
  // check above keeps `end() - 3` within the vector.
  EXPECT_THAT(std::vector(arguments.end() - 3, arguments.end()),
              testing::ElementsAre("--", "-t 1", "Come back; $(id)"));
}

}  // namespace
}  // namespace Crownspire::Services
