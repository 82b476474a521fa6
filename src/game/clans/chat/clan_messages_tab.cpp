/*
 * Shows the clan's chat history and then adds live messages one at a time. Both run along one
 * chain of promises, backlog_: a load starts it anew and each arrival is hung on its end, so an
 * arrival waits until the history is there. clan_ is empty from the start of a load until
 * ShowHistory, and an arrival that finds it empty after a failed load is dropped. The ids of shown
 * messages go to ChatMemory, where AppendLive looks them up so as not to show one twice.
 */
#include "game/clans/chat/clan_messages_tab.h"
#include <algorithm>
#include "engine/input/keyboard.h"
#include "engine/locale/localization.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/scroll_view.h"
#include "game/clans/chat/chat_memory.h"
#include "game/clans/chat/message_row.h"
#include "game/clans/clans_service.h"
#include "game/clans/window/clans_window.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/typed_text.h"
#include "game/online/client/nakama_client.h"
#include "game/online/current_save.h"

namespace Crownspire::Clans::Ui {
namespace {

/// Succeeds when the work has ended, however it did.
Promise<> Ended(const Promise<>& work) {
  // The callback's copy shares its state with the promise that is returned. A failure stops here,
  // as it would otherwise keep every later arrival in the backlog from being shown.
  const Promise<> ended;
  work.Finally([ended] { ended.Resolve(); });
  return ended;
}

}  // namespace

// Listening starts before the load, so that a message that comes in the meantime is queued and not
// missed.
void ClanMessagesTab::OnEnable() {
  Utils::ListenWhileActive(this, &ClanMessagesTab::OnMessageReceived);
  InitGroupChat();
}

void ClanMessagesTab::OnPause(bool paused) {
  if (!paused && IsActive()) InitGroupChat();
}

void ClanMessagesTab::InitGroupChat() {
  // A load that is already running is left to finish, so enabling and resuming close together
  // start only one.
  if (std::exchange(loading_, true)) return;
  clan_.reset();
  ClearView();
  const auto load = [this] {
    return ClansService::Instance()->RequireMyClan(true).While(this).Then(
        [this](const ClanInfo& clan) { return LoadHistory(clan); });
  };
  // loading_ is reset after a failure too, or the chat could never be loaded again.
  backlog_ = Ended(ClansWindow::Instance()
                       ->LoadTab(*this, load)
                       .Catch([](const std::exception& error) { Log::Error("The chat didn't load: {}", error.what()); })
                       .Finally([this] { loading_ = false; }));
}

Promise<> ClanMessagesTab::LoadHistory(const ClanInfo& clan) {
  // Fetching the members brings their cards up to date.
  return ClansService::Instance()
      ->GetClanUsers(clan.Id, true)
      .Then([clan](const ClanUsers&) { return ClansService::GetLatestMessages(clan.Id); })
      .Then([clan](const std::vector<Protocol::ChannelMessage>& messages) { return ConvertHistory(clan, messages); })
      .While(this)
      .Then([this, clan](const std::vector<ClanMessage>& messages) { ShowHistory(clan, messages); });
}

void ClanMessagesTab::ShowHistory(const ClanInfo& clan, const std::vector<ClanMessage>& messages) {
  clan_ = clan;
  std::vector<std::string> ids;
  for (const ClanMessage& message : messages) {
    AddMessageRow(message);
    ids.push_back(message.MessageId);
  }
  // Replaces the ids of earlier loads, so the list doesn't grow from one to the next. It must be
  // written before the waiting arrivals run, because they look themselves up in it.
  ChatMemory::SetSeenMessages(clan.Id, ids);
  noMessagesText_->SetActive(messages.empty());
  scrollRect_->ScrollToEnd();
}

void ClanMessagesTab::OnMessageReceived(const Events::ChatMessageReceivedEvent& event) {
  // The message is copied out of the event, because the work may run long after the event is gone.
  backlog_ = Ended(backlog_.While(this).Then([this, message = *event.Message] { return ShowArrival(message); }));
}

Promise<> ClanMessagesTab::ShowArrival(const Protocol::ChannelMessage& message) {
  if (!clan_ || message.GroupId != clan_->Id) return Promise<>::Resolved();
  return ConvertToClanMessage(*clan_, message).While(this).Then([this](const std::optional<ClanMessage>& line) {
    // clan_ is checked again, since a new load may have emptied it while the card was being
    // fetched.
    if (line && clan_) AppendLive(*line);
  });
}

void ClanMessagesTab::AppendLive(const ClanMessage& message) {
  // One that came while the history was loading may be part of it.
  if (std::ranges::count(ChatMemory::SeenMessages(clan_->Id), message.MessageId) > 0) return;
  // Measured before the row is added, because the new row makes the list longer. With a MaxOffset
  // of 1000, offsets from about 900 on count as near the end. A player who has scrolled further up
  // to read isn't moved, except by their own message.
  const bool nearEnd = scrollRect_->Offset() >= scrollRect_->MaxOffset() * (1 - ScrollToBottomThreshold);
  AddMessageRow(message);
  if (nearEnd || message.UserId == MyUserId()) scrollRect_->ScrollToEnd();
  ChatMemory::AddSeenMessage(clan_->Id, message.MessageId);
}

void ClanMessagesTab::AddMessageRow(const ClanMessage& message) {
  GameObject& list = scrollRect_->Content();
  if (list.ChildCount() > ClanSettings::Get().MessageOnScreenLimit) RemoveOldestRow();
  PoolFor(message).Spawn(&list).GetComponent<MessageRow>()->SetData(message);
  noMessagesText_->SetActive(false);
}

// Used both to spawn a row and to take it back, so the type in the row's data must stay as it was
// for the row to return to its own pool.
ObjectPool& ClanMessagesTab::PoolFor(const ClanMessage& message) {
  return message.Type == ClanMessageType::ChatMessage ? messageRows_ : systemMessageRows_;
}

void ClanMessagesTab::RemoveOldestRow() {
  GameObject& row = scrollRect_->Content().Child(0);
  PoolFor(row.GetComponent<MessageRow>()->Data()).Despawn(row);
}

void ClanMessagesTab::ClearView() {
  while (scrollRect_->Content().ChildCount() > 0) RemoveOldestRow();
  noMessagesText_->SetActive(false);
}

void ClanMessagesTab::CallKeyboard() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  keyboard_ = Keyboard::Open(
      "", {.Hint = Localization::Get("clans.chat.write"), .MaxLength = ClanSettings::Get().MessageMaxLength});
}

void ClanMessagesTab::LateUpdate() {
  if (!keyboard_ || keyboard_->Status == Keyboard::State::Visible) return;
  // Moved out first, so that keyboard_ is empty and the next frame doesn't send the same text
  // again. A keyboard closed in any other way than Done sends nothing.
  const std::shared_ptr<Keyboard> closed = std::move(keyboard_);
  if (closed->Status == Keyboard::State::Done) SendChatMessage(closed->Text);
}

void ClanMessagesTab::SendChatMessage(std::string_view typed) {
  // Cleaned before the check, so that input of which nothing remains isn't sent.
  const std::string text = Utils::CleanTypedText(typed, ClanSettings::Get().MessageMaxLength);
  if (text.empty()) return;
  const Saves::OnlineSaveData& save = *Cloud::CurrentSave();
  const Protocol::ChatMessagePayload content{
      .Message = text,
      .DisplayName = save.PlayerDisplayName,
      .Avatar = save.SelectedAvatar,
      .Location =
          SecurePrefs::GetString(Utils::PrefNames::MyLastCountry, Utils::ResourceLoader::InternationalFlagCode)};
  Cloud::NakamaClient::SendChatMessage(Protocol::Encode(content)).While(this).Catch([](const std::exception& error) {
    ClansWindow::Instance()->ShowError(error);
  });
}

}  // namespace Crownspire::Clans::Ui
