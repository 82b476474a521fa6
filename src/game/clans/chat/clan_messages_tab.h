#pragma once

#include <memory>
#include <optional>
#include "engine/core/object_pool.h"
#include "engine/core/scene_singleton.h"
#include "engine/ui/node.h"
#include "game/clans/chat/clan_message.h"

namespace Crownspire {
struct Keyboard;
class ScrollView;
}  // namespace Crownspire
namespace Crownspire::Events {
struct ChatMessageReceivedEvent;
}

namespace Crownspire::Clans::Ui {

/// The clan's chat: its last messages, new ones as they arrive, and a line to write in.
class ClanMessagesTab final : public SceneSingleton<ClanMessagesTab> {
 public:
  /// A new message scrolls the list down while the player is within this share of its end.
  static constexpr float ScrollToBottomThreshold = 0.1f;

  void Layout(Node root);

  /// The message is shown when it comes back from the server.
  void SendChatMessage(std::string_view typed);

 private:
  void OnEnable() override;
  void OnDisable() override { keyboard_.reset(); }
  void OnPause(bool paused) override;
  void LateUpdate() override;

  void InitGroupChat();
  Promise<> LoadHistory(const ClanInfo& clan);
  void ShowHistory(const ClanInfo& clan, const std::vector<ClanMessage>& messages);
  void OnMessageReceived(const Events::ChatMessageReceivedEvent& event);
  Promise<> ShowArrival(const Protocol::ChannelMessage& message);
  void AppendLive(const ClanMessage& message);

  void AddMessageRow(const ClanMessage& message);
  ObjectPool& PoolFor(const ClanMessage& message);
  void RemoveOldestRow();
  void ClearView();
  void CallKeyboard();

  Ref<ScrollView> scrollRect_;
  Ref<GameObject> noMessagesText_;
  ObjectPool messageRows_;
  ObjectPool systemMessageRows_;
  std::shared_ptr<Keyboard> keyboard_;

  /// None until the history is shown.
  std::optional<ClanInfo> clan_;
  bool loading_ = false;
  /// The last of what is being loaded or shown. Arrivals wait for it, and so keep their order.
  Promise<> backlog_ = Promise<>::Resolved();
};

}  // namespace Crownspire::Clans::Ui
