/*
 * Checks who hears an event, in what order, and when a change of listeners takes effect. Each Ear
 * subscribes on being enabled and adds its letter to a shared string; WhoHears raises one event
 * and empties that string, so "ab" means that A was called before B.
 */
#include "game/foundation/events/event_manager.h"

#include <gtest/gtest.h>

#include "game/foundation/events/economy_events.h"

namespace Crownspire::Utils {
namespace {

using Events::GemsChanged;

/// Adds its letter to a shared record for each event that it hears, then does what the test asks.
struct Ear : Component {
  Ear(char letter, std::string& heard) : Letter(letter), Heard(heard) {}

  void OnEnable() override { ListenWhileActive(this, &Ear::OnGems); }
  void OnGems(const GemsChanged&) {
    Heard += Letter;
    // Then is cleared before it runs, so the action happens once even if it raises an event
    // itself.
    if (Then) std::exchange(Then, nullptr)();
  }

  char Letter;
  std::string& Heard;
  std::function<void()> Then;
};

struct Bus : testing::Test {
  Ear& NewEar(char letter) { return GameObject::Create("Ear").AddComponent<Ear>(letter, Heard); }
  std::string WhoHears() {
    TriggerEvent(GemsChanged{});
    return std::exchange(Heard, "");
  }

  // The order of these members matters: the ears need the engine and keep a reference to Heard.
  std::string Heard;
  Runtime Engine;
  Ear& A = NewEar('a');
  Ear& B = NewEar('b');
};

TEST_F(Bus, ListenersHearTheirOwnEventOnceEachInTheOrderOfSubscribing) {
  // A repeated subscription is ignored; otherwise the result would be "aab".
  EventManager::Instance()->AddListener<GemsChanged>(&A, &Ear::OnGems);
  TriggerEvent(Events::StarsChanged{});
  EXPECT_EQ(WhoHears(), "ab");
  A.SetEnabled(false);
  EXPECT_EQ(WhoHears(), "b");
  A.SetEnabled(true);
  // Enabling subscribes A anew, behind B.
  EXPECT_EQ(WhoHears(), "ba");
}

TEST_F(Bus, ChangesDuringADispatchCountFromTheNextEvent) {
  A.Then = [this] {
    B.SetEnabled(false);
    NewEar('c');
  };
  // B was disabled in mid-dispatch but still hears this event, while the new ear has to wait for
  // the next.
  EXPECT_EQ(WhoHears(), "ab");
  EXPECT_EQ(WhoHears(), "ac");
}

TEST_F(Bus, AReceiverDestroyedDuringADispatchIsNotCalled) {
  A.Then = [this] { B.Object().DestroyNow(); };
  EXPECT_EQ(WhoHears(), "a");
}

TEST_F(Bus, AnExceptionEndsTheDispatchAndReachesTheRaiser) {
  A.Then = [] { throw std::runtime_error("no"); };
  EXPECT_THROW(TriggerEvent(GemsChanged{}), std::runtime_error);
  EXPECT_EQ(Heard, "a");
}

TEST_F(Bus, AOnceListenerHearsOneEvent) {
  A.SetEnabled(false);
  EventManager::Instance()->AddListenerOnce<GemsChanged>(&A, &Ear::OnGems);
  // The subscription works although A is disabled, since it was made directly and not through
  // OnEnable.
  EXPECT_EQ(WhoHears(), "ba");
  EXPECT_EQ(WhoHears(), "b");
}

TEST_F(Bus, AfterQuittingAListenerMustBeRemovedBeforeItCanHearAgain) {
  Engine.Quit();
  EventManager::Instance()->AddListener<GemsChanged>(&A, &Ear::OnGems);
  // Adding A again without removing it first has no effect. Disabling B removes it, so enabling it
  // subscribes it properly.
  EXPECT_EQ(WhoHears(), "");
  B.SetEnabled(false);
  B.SetEnabled(true);
  EXPECT_EQ(WhoHears(), "b");
}

}  // namespace
}  // namespace Crownspire::Utils
