/*
 * Checks how the sign-in guard lines up tries for one name: one runs, a limited number wait, and
 * the next is refused at once. Each admitted try notes its number when its turn comes, so the list
 * of numbers shows the order of the turns.
 */
#include "server/dispatch/sign_in_guard.h"

#include <gmock/gmock.h>

#include <vector>

namespace Crownspire::Server {
namespace {

using testing::ElementsAre;

TEST(SignInGuard, WhileATryIsUnderWayAFewOfItsNameWaitAndOneMoreIsTurnedAwayAtOnce) {
  SignInGuard guard({});
  const DateTime now = DateTime::FromUnixSeconds(1'773'230'400);
  const std::string address = "192.0.2.7";
  std::vector<int> given;
  const auto turnOf = [&](int tryNumber) {
    return [&given, tryNumber](int wait) {
      EXPECT_EQ(wait, 0) << "try " << tryNumber;
      given.push_back(tryNumber);
    };
  };

  ASSERT_TRUE(guard.Admit("ann", address, now, turnOf(0)));
  // The numbers used below count on MostWaiting being 4: tries 1 to 4 wait here, and 5 is the one
  // that later takes the freed place.
  for (int tryNumber = 1; tryNumber <= static_cast<int>(SignInGuard::MostWaiting); ++tryNumber) {
    EXPECT_TRUE(guard.Admit("ann", address, now, turnOf(tryNumber))) << "try " << tryNumber;
  }
  // A refused try must never get a turn, so -1 may not show up in `given`.
  EXPECT_FALSE(guard.Admit("ann", address, now, turnOf(-1)));
  // Another name from the same address has a line of its own and starts at once.
  EXPECT_TRUE(guard.Admit("bob", address, now, turnOf(100)));
  EXPECT_THAT(given, ElementsAre(0, 100));

  // Each try that ends gives the next its turn, and leaves room for one more to wait.
  guard.Finish("ann", address, SignInGuard::Outcome::Right, now);
  EXPECT_THAT(given, ElementsAre(0, 100, 1));
  EXPECT_TRUE(guard.Admit("ann", address, now, turnOf(5)));
  EXPECT_FALSE(guard.Admit("ann", address, now, turnOf(-1)));
  // Finishing try 1 starts 2, and so on until finishing 4 starts 5; the last call leaves nobody
  // waiting.
  for (int finished = 1; finished <= 5; ++finished) guard.Finish("ann", address, SignInGuard::Outcome::Right, now);
  EXPECT_THAT(given, ElementsAre(0, 100, 1, 2, 3, 4, 5));
}

}  // namespace
}  // namespace Crownspire::Server
