/*
 * Builds the card of the player's clan and binds the widgets that the rest of the view fills. The
 * leave button only opens a confirmation, which belongs to the window and runs LeaveGroupClick
 * once confirmed.
 */
#include "engine/kit/kit.h"
#include "game/clans/clan_settings.h"
#include "game/clans/profile/clan_profile_view.h"
#include "game/clans/widgets/button_animation.h"
#include "game/clans/window/clans_window.h"

namespace Crownspire::Clans::Ui {
namespace {

using namespace Kit;

/// The digits of the largest minimum.
constexpr int MinPrestigeLength = 10;

Node Caption(std::string_view term) {
  return Row({Label(term, Styles::Quiet)}).Padding(16, 0);
}

}  // namespace

void ClanProfileView::Layout(Node root) {
  const Node motto =
      Field("MottoInput", "clans.create.motto_hint", ClanSettings::Get().MottoMaxLength).Height(170).Bind(mottoInput_);
  // Wrapping is set on every Text below the field, so it holds for whichever of them shows the
  // typed motto.
  for (Text* text : motto.Object().GetComponentsInChildren<Text>()) text->SetWrap(true);
  const Node minimum = Field("MinPrestigeInput", "", MinPrestigeLength).Width(320).Bind(minPrestigeInput_);
  const Node leave = ActionButton("Leave", "icons/logout", "clans.leave", Colors::Red);

  root
      .Column({
          Make<ClanSummary>("Summary").Bind(summary_),
          Column({Caption("clans.motto"), motto}, Sizes::SmallGap),
          Row({Icon("icons/crown", 84), Label("clans.min_crowns", Styles::Body).AlignText(TextAlign::Left).Grow(),
               minimum})
              .Padding({.Left = 16}),
          Column({Icon("icons/friends", 128), Paragraph("clans.profile.share_code", Styles::Quiet)}, Sizes::SmallGap)
              .Justify(Align::Center)
              .Grow(),
          leave.Width(560).OnClick([this] { leavePopup_->Show(); }),
      })
      .Gap(Sizes::Margin);
  // The paragraph starts with the plain member's warning, and SetData replaces its term through
  // leaveText_ once the role is known. The button above may refer to leavePopup_ before it is
  // assigned here, because its handler reads the member only when tapped.
  leavePopup_ = ClansWindow::Instance()->AddConfirmation(
      "LeavePopup", "clans.leave.title", {Icon("icons/clan", 180), Paragraph("clans.leave.member").Bind(leaveText_)},
      Colors::Red, LeaveGroupClick);
}

}  // namespace Crownspire::Clans::Ui
