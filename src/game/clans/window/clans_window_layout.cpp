/*
 * Builds the window's widgets and its dialogs. The panels share one area and start hidden; the
 * state machine shows them later through the references bound here. Dialogs live in a layer of
 * their own, which `AddPopup` fills and `AddConfirmation` uses in turn.
 */
#include "engine/kit/kit.h"
#include "game/clans/search/clan_create_panel.h"
#include "game/clans/search/clan_search_panel.h"
#include "game/clans/window/clans_window.h"
#include "game/clans/window/my_clan_window.h"

namespace Crownspire::Clans::Ui {

using namespace Kit;

void ClansWindow::Layout(Node root) {
  // The panels put their dialogs here as they are built.
  const Node popups = Node("Popups").Stretch().Bind(popups_);
  const Node retry = TextButton("Retry", "common.retry", Colors::Blue).Width(440).OnClick([this] { UpdateState(); });
  // The spinner is the last in the list, so that its half-clear cover lies over the panel that
  // waits.
  const Node panels = Node().Grow().Add({
      Make<ClanSearchPanel>("SearchPanel").Stretch().Hidden().Bind(searchPanel_),
      Make<ClanCreatePanel>("CreatePanel").Stretch().Hidden().Bind(createGroupPanel_),
      Make<MyClanWindow>("MyClan").Stretch().Hidden().Bind(memberPanel_),
      Notice("icons/warning", "clans.error", {retry}).Name("ErrorText").Hidden().Bind(errorText_),
      Waiting().Name("ClansSpinner").Fill(Colors::Panel.WithAlpha(0.6f)).Hidden().Bind(spinnerPanel_),
  });
  WindowFrame(root, Label("clans.title", Styles::Title).Name("Title").Bind(title_), close_, {panels});
  // Added after the frame, so that the dialogs are drawn over the whole window.
  root.Add({popups});

  // Made after the panels have added their dialogs, so a refusal shows above the dialog that
  // caused it.
  errorPopup_ = AddPopup("ErrorPopup", "clans.create.failed",
                         {
                             Icon("icons/warning", 160),
                             Value(Styles::Body).Name("Message").Wrap().Bind(errorPopupText_),
                             TextButton("Ok", "common.ok", Colors::Blue).OnClick([this] { HideErrorPopup(); }),
                         });
}

// Needs `popups_`, so it can be called only once `Layout` has bound that layer.
Ref<FadingPopup> ClansWindow::AddPopup(std::string name, std::string_view titleTerm, Nodes content) {
  const Node root = Node(std::move(name)).With<FadingPopup>();
  root.Get<FadingPopup>().Frame(root, titleTerm, content);
  return &root.In(*popups_).Get<FadingPopup>();
}

Ref<FadingPopup> ClansWindow::AddConfirmation(std::string name, std::string_view titleTerm, Nodes content,
                                              Color confirmColor, std::function<void()> confirmed) {
  const Node cancel = TextButton("Cancel", "common.cancel", Colors::Blue).Grow();
  const Node confirm = TextButton("Confirm", "common.yes", confirmColor).Grow();
  const Ref<FadingPopup> popup = AddPopup(std::move(name), titleTerm, {Column(content), Row({cancel, confirm})});
  // The handlers are attached only now because they capture the popup, which didn't exist when the
  // buttons were made.
  cancel.OnClick([popup] { popup->Hide(); });
  confirm.OnClick([popup, confirmed = std::move(confirmed)] {
    // Hiding first locks the buttons before the action runs, and leaves the action free to open
    // another dialog or change the window's state.
    popup->Hide();
    confirmed();
  });
  return popup;
}

}  // namespace Crownspire::Clans::Ui
