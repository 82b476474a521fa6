/*
 * Lays out the welcome form as one popup, with the greeting, the avatar carousel, the name field
 * and the submit button. Bind stores the carousel and the field in the members that Start later
 * fills and listens to.
 */
#include "game/foundation/resources/other_settings.h"
#include "game/progression/avatars/avatar_list.h"
#include "game/progression/tutorials/tutorial_parts.h"
#include "game/progression/tutorials/welcome_form.h"

namespace Crownspire::Tutorials {
namespace {

using namespace Kit;

constexpr float CellSize = 260;

}  // namespace

Node WelcomeForm::AvatarCell(const Avatars::AvatarData& avatar) {
  // At 260 - 28 = 232 the picture is smaller than its cell, which leaves a rim where the green
  // mark shows.
  const Node picture = Icon("", CellSize - 28);
  picture.Get<Image>().SetSprite(avatar.Icon());
  // "Chosen" must stay the first child, because Choose switches Child(0) on and off.
  return Node(avatar.SystemName)
      .Size(CellSize)
      .Add({Node("Chosen").Stretch().Fill(Colors::Green, Sizes::Round), picture});
}

void WelcomeForm::Layout(Node root) {
  // Three cells of 260 with two gaps of 10 span 800.
  const UI::InfinityScroller::Settings carousel{.ElementsOnScreenCount = 3, .ElementWidth = CellSize, .Spacing = 10};
  PopupFrame(root, "tutorial.welcome.title", nullptr,
             {
                 Row({Picture("tutorial/guide").Size(220, 286),
                      Paragraph(greetingTerm_, Styles::Heading).AlignText(TextAlign::Left).Grow()}),
                 Make<UI::AvatarScroller>("Avatars", carousel).Height(CellSize).Clip().Bind(avatarScroller_),
                 Field("PlayerName", "tutorial.welcome.name", Utils::OtherSettings::Get().DisplayNameMaxLength)
                     .Bind(playernameInput_),
                 NextButton("tutorial.welcome.submit", [this] { SubmitForm(); }),
             });
  // Has to follow PopupFrame, whose content binds avatarScroller_.
  avatarScroller_->MinScale = 0.75f;
}

}  // namespace Crownspire::Tutorials
