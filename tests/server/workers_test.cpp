/*
 * Hands short jobs one at a time to the read workers of a fresh SQLite database and counts which
 * thread ran each of them. The schema is migrated through a write connection first, and the
 * workers are made on the finished database.
 */
#include "server/dispatch/workers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <thread>

#include "base/files.h"
#include "server/core/keys.h"
#include "server/database/database.h"
#include "server/database/schema.h"

namespace Crownspire::Server {
namespace {

TEST(Workers, OnAQuietServerTheJobsStayOnTheThreadThatTookTheLastOne) {
  const Files::TemporaryFolder folder;
  const auto database = OpenSqlite(folder.Path() + "/test.sqlite3", [](std::string) {});
  const auto db = database->Connect(Access::Write);
  MigrateSchema(*db);
  const Environment env{.Secrets = Keys(*db), .Clans = {}, .IdentityService = false, .Clock = {}};
  // With a single reader the share checked at the end would be met whatever the workers did.
  ASSERT_GE(database->Pool().Readers, 2);
  Workers readers(Lane::Read, *database, env);

  constexpr int Jobs = 20;
  std::map<std::thread::id, int> jobsOf;
  for (int job = 0; job < Jobs; ++job) {
    std::promise<std::thread::id> ran;
    readers.Submit({.Respond = [](const Response&) {},
                    .Task = [&ran](Connection&) { ran.set_value(std::this_thread::get_id()); }});
    // Waiting here keeps one job outstanding at a time, and keeps `ran` alive until the task that
    // refers to it has set it.
    ++jobsOf[ran.get_future().get()];
    // Time for the thread to go back to sleep, as between one player's requests.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Woken in turn, the readers would take a share each.
  const auto busiest = std::ranges::max_element(jobsOf, {}, [](const auto& entry) { return entry.second; });
  // That is 15 of the 20 jobs; two readers woken in turn would take 10 each.
  EXPECT_GE(busiest->second, Jobs * 3 / 4) << jobsOf.size() << " threads took the jobs";
}

}  // namespace
}  // namespace Crownspire::Server
