#pragma once

#include <exception>
#include <functional>
#include <string>
#include "base/promise.h"
#include "engine/core/scene_singleton.h"
#include "engine/core/state_machine.h"
#include "engine/ui/node.h"
#include "game/clans/widgets/fading_popup.h"

namespace Crownspire {
class Text;
}

namespace Crownspire::Clans::Ui {

/// The window behind the city's clans button. It shows the player's clan or the search for one, and lends its spinner,
/// its error state and a place for dialogs to all that is inside it.
class ClansWindow final : public SceneSingleton<ClansWindow> {
 public:
  enum class States { Init, Spinner, Search, Member, CreateGroup, Error };

  explicit ClansWindow(std::function<void()> close) : close_(std::move(close)) {}
  void Layout(Node root);

  /// For layouts: a dialog above the whole window, which goes away when the window's state changes.
  Ref<FadingPopup> AddPopup(std::string name, std::string_view titleTerm, Nodes content);
  /// A dialog that asks before doing something. Its buttons are "Cancel" and "Confirm".
  Ref<FadingPopup> AddConfirmation(std::string name, std::string_view titleTerm, Nodes content, Color confirmColor,
                                   std::function<void()> confirmed);

  /// Asks the server whether the player is in a clan, and shows the panel that fits.
  void UpdateState();
  void ShowSearchPanel() { state_.Set(States::Search); }
  void ShowMemberPanel() { state_.Set(States::Member); }
  void ShowCreateGroup() { state_.Set(States::CreateGroup); }
  /// In the words that fit why the request failed.
  void ShowError(const std::exception& error);
  /// A refusal in the server's own words; anything else in the game's.
  void ShowErrorPopup(const std::exception& error);
  void HideErrorPopup() { errorPopup_->Hide(); }

  /// These do nothing while the window waits for its own answer.
  void ShowSpinner() { SetSpinner(true); }
  void HideSpinner() { SetSpinner(false); }
  /// Shows the spinner until the request has ended.
  template <class T>
  Promise<T> Await(const Promise<T>& request) {
    ShowSpinner();
    return request.While(this).Finally([this] { HideSpinner(); });
  }
  /// Hides a tab behind the spinner until `fill` has ended. A failure gives the error state.
  Promise<> LoadTab(Component& tab, const std::function<Promise<>()>& fill);

 private:
  void Awake() override;
  void OnEnable() override { UpdateState(); }

  void AddState(States state, const Ref<GameObject>& panel, std::string_view titleTerm);
  void SetSpinner(bool shown);

  std::function<void()> close_;
  StateMachine<States> state_;
  Ref<Text> title_;
  Ref<GameObject> spinnerPanel_, searchPanel_, memberPanel_, createGroupPanel_, errorText_;
  Ref<GameObject> popups_;
  Ref<FadingPopup> errorPopup_;
  Ref<Text> errorPopupText_;
};

}  // namespace Crownspire::Clans::Ui
