#include <sys/stat.h>

#include "base/files.h"
#include "game/allocations.h"
#include "server/database/database.h"

namespace Crownspire::Bench {
namespace {

// What the game's own server pays to find, before each write, that its file is still the one in the data folder: one
// look at the path, beside the write that it comes before, which syncs to the disk.

void StatOfTheDatabaseFile(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const std::string file = folder.Path() + "/server/crownspire.sqlite";
  Files::CreateFolder(folder.Path() + "/server");
  Files::Write(file, "");
  struct stat status {};
  Measure(state, [&] { benchmark::DoNotOptimize(::stat(file.c_str(), &status)); });
}
BENCHMARK(StatOfTheDatabaseFile);

void WriteToTheDatabase(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  Files::CreateFolder(folder.Path() + "/server");
  const auto database = Server::OpenSqlite(folder.Path() + "/server/crownspire.sqlite", [](std::string) {});
  const auto writer = database->Connect(Server::Access::Write);
  writer->RunScript("CREATE TABLE t (x BIGINT)");
  std::int64_t value = 0;
  Measure(state, [&] {
    writer->Transaction(Server::Access::Write, [&] { writer->Query("INSERT INTO t VALUES ($1)", {++value}); });
  });
}
BENCHMARK(WriteToTheDatabase);

}  // namespace
}  // namespace Crownspire::Bench
