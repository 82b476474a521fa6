#pragma once

#include "game/clans/chat/clan_message.h"
#include "game/clans/widgets/member_portrait.h"

namespace Crownspire {
class Box;
class Text;
}  // namespace Crownspire

namespace Crownspire::Clans::Ui {

/// What a member wrote, with who and when.
class MessageRow : public Component {
 public:
  void Layout(Node root);

  const ClanMessage& Data() const { return data_; }
  virtual void SetData(const ClanMessage& message);

 protected:
  Ref<MemberPortrait> Portrait;
  Ref<Text> DisplayName, Date, Time;

 private:
  void OnEnable() override;
  void ShowTime();

  ClanMessage data_;
  Ref<Box> bubble_;
  Ref<Text> message_;
};

/// Tells that a member has joined, left, been kicked or been promoted.
class SystemMessageRow final : public MessageRow {
 public:
  void Layout(Node root);

  void SetData(const ClanMessage& message) override;

 private:
  Ref<Image> messageTypeIcon_;
  Ref<Text> event_;
};

}  // namespace Crownspire::Clans::Ui
