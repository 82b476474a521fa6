/*
 * Writes, seals and reads back files in a temporary folder of each test's own. A hook makes one
 * chosen step of a write fail, and sealed writes are followed through the current file, the
 * generation beside it and the damaged one set aside.
 */
#include "base/files.h"

#include <gtest/gtest.h>

namespace Crownspire::Files {
namespace {

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFile) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/file";
  Write(path, "old");
  for (const WriteStep failing : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
    SetWriteFault([failing](const std::string&, WriteStep step) { return step == failing; });
    EXPECT_THROW(Write(path, "new"), std::system_error);
    EXPECT_EQ(Read(path), "old");
  }
  // The hook outlasts the loop. Left in place, the last one would go on failing the rename of
  // every later write.
  SetWriteFault(nullptr);
}

TEST(Files, ASealShowsDamage) {
  std::string sealed = Seal("bytes");
  EXPECT_EQ(Unseal(sealed), "bytes");
  // One flipped bit in the last byte must be enough to break the seal.
  sealed.back() ^= 1;
  EXPECT_FALSE(Unseal(sealed));
  EXPECT_FALSE(Unseal(""));
}

TEST(Files, ASealedWriteKeepsTheLastSoundGenerationBeside) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/file";
  const auto previous = [&] { return Unseal(Read(PreviousOf(path)).value_or("")); };
  WriteSealed(path, "one");
  EXPECT_FALSE(Exists(PreviousOf(path)));
  WriteSealed(path, "two");
  WriteSealed(path, "three");
  EXPECT_EQ(Unseal(Read(path).value()), "three");
  EXPECT_EQ(previous(), "two");

  // A damaged file is no generation to go back to: the sound one before it stays, and it is set aside.
  Write(path, "damaged");
  WriteSealed(path, "four");
  EXPECT_EQ(previous(), "two");
  EXPECT_EQ(Read(path + ".bad"), "damaged");
}

}  // namespace
}  // namespace Crownspire::Files
