/*
 * Checks that encoding keeps its output whole when encodings are nested, broken off by an
 * exception or run on several threads. Two small record types provoke the first two cases from
 * inside their own Visit.
 */
#include <gmock/gmock.h>

#include <future>
#include <stdexcept>

#include "protocol/codec.h"
#include "protocol/leaderboards.h"

namespace Crownspire::Protocol {
namespace {

const RecordMetadata Card{"A \"player\"", "CommonGuy1", "1.0.0", "DE"};
constexpr std::string_view CardJson =
    R"({"DisplayName":"A \"player\"","Avatar":"CommonGuy1","Version":"1.0.0","Location":"DE"})";

/// Encodes another record while it is itself being encoded.
struct Nesting {
  std::string Before = "before";

  void Visit(Fields& field) {
    field("Before", Before);
    // Runs between two fields of the outer record, so text already written for the outer one must
    // survive it.
    std::string inner = Encode(Card);
    field("Inner", inner);
  }
};

/// Fails half-way through its encoding.
struct Failing {
  std::string Written = "written";

  void Visit(Fields& field) {
    field("Written", Written);
    throw std::runtime_error("Half-way");
  }
};

TEST(Encode, AnEncodingInsideAnotherOrAfterAFailureIsWhole) {
  EXPECT_EQ(Encode(Nesting{}), Json::Object({{"Before", "before"}, {"Inner", CardJson}}).Dump());
  EXPECT_THROW(Encode(Failing{}), std::runtime_error);
  // Nothing of the failed record's first field may be left in front of this one.
  EXPECT_EQ(Encode(Card), CardJson);
  EXPECT_EQ(Encode(std::vector{Card, Card}), "[" + std::string(CardJson) + "," + std::string(CardJson) + "]");
}

TEST(Encode, ThreadsEncodeSideBySide) {
  const std::string longName(100'000, 'x');
  std::vector<std::future<bool>> threads;
  for (int thread = 0; thread < 4; ++thread) {
    // The number is captured by value because the loop changes it. Each thread returns its
    // verdict, and the main thread does the checking.
    threads.push_back(std::async(std::launch::async, [&, thread] {
      bool right = true;
      for (int round = 0; round < 200; ++round) {
        // Long and short texts in turn, so that each thread's writer grows and is used again.
        const RecordMetadata card{(round + thread) % 2 == 0 ? longName : "short", "", "", ""};
        right = right && Decode<RecordMetadata>(Encode(card)).DisplayName == card.DisplayName;
      }
      return right;
    }));
  }
  for (auto& thread : threads) EXPECT_TRUE(thread.get());
}

}  // namespace
}  // namespace Crownspire::Protocol
