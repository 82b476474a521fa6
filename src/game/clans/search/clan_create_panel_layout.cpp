/*
 * Builds the form for founding a clan: a picture with an invitation, two questions and the
 * buttons. The limits shown beside the questions, the caps of the fields and the checks in
 * Validate all draw on ClanSettings, so the player is told the same limits that are applied. The
 * inputs and the create button bound here are needed by Awake and Validate.
 */
#include "engine/kit/kit.h"
#include "game/clans/clan_settings.h"
#include "game/clans/search/clan_create_panel.h"
#include "game/clans/window/clans_window.h"

namespace Crownspire::Clans::Ui {
namespace {

using namespace Kit;

// The limits go to the term as arguments in the order minimum, maximum, so its text must use them
// in that order: 3 and 20 arrive as "3" and "20". The field is made by the caller, which binds it
// to a member of the panel.
Node Question(std::string_view term, int minLength, int maxLength, Node field) {
  const Node limits =
      Label("clans.create.length", Styles::Quiet, {std::to_string(minLength), std::to_string(maxLength)});
  return Column({Row({Label(term, Styles::Heading), Spacer(), limits}).Padding(16, 0), field}, Sizes::SmallGap);
}

}  // namespace

void ClanCreatePanel::Layout(Node root) {
  const ClanSettings& settings = ClanSettings::Get();
  const Node name = Field("ClanNameInput", "clans.create.name_hint", settings.NameMaxLength).Bind(clanNameInput_);
  // A long motto wraps as on the clan's card, rather than shrinking out of reach.
  const Node motto =
      Field("MottoInput", "clans.create.motto_hint", settings.MottoMaxLength).Height(170).Bind(mottoInput_);
  for (Text* text : motto.Object().GetComponentsInChildren<Text>()) text->SetWrap(true);
  // The price is only displayed here; CreateClan reads it from the settings again when it checks
  // the player's gems.
  const Node create =
      PushButton("Create", Colors::Green,
                 {
                     Label("clans.create.confirm", Styles::Button),
                     Icon("icons/gem", 60),
                     Value(Styles::Button, std::to_string(settings.ClanCreationGemsPrice)).Name("Price"),
                 });
  const Node cancel = TextButton("Cancel", "common.cancel", Colors::Blue);

  // The weights 2 and 3 make the create button the wider one: of 500 units of spare width, cancel
  // takes 200 and create 300.
  root.Column({
                  Spacer(),
                  Showcase(Icon("icons/clan", 280), 420),
                  Paragraph("clans.create.invitation").Width(800),
                  Spacer(),
                  Question("clans.name", settings.NameMinLenght, settings.NameMaxLength, name),
                  Question("clans.motto", settings.MottoMinLength, settings.MottoMaxLength, motto),
                  Spacer(),
                  Row({
                      cancel.Grow(2).OnClick([] { ClansWindow::Instance()->ShowSearchPanel(); }),
                      create.Grow(3).Bind(createButton_).OnClick([this] { CreateClan(); }),
                  }),
              })
      .Gap(Sizes::Margin);
}

}  // namespace Crownspire::Clans::Ui
