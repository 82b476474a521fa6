#pragma once

#include <functional>

#include "engine/core/scene_singleton.h"
#include "engine/ui/node.h"
#include "game/economy/saves/save_data.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI::SaveSettings {

/// The crowns and gems of one save.
class SaveInfoPanel : public Component {
 public:
  SaveInfoPanel(const char* icon, const char* titleTerm) : icon_(icon), titleTerm_(titleTerm) {}
  void Layout(Node root);

  void SetValue(const Saves::OnlineSaveData& save);

 private:
  const char* icon_;
  const char* titleTerm_;
  Ref<CurrencyGroup> crownsGroup_;
  Ref<CurrencyGroup> gemsGroup_;
};

/// Shows the local save beside the cloud's, and asks before one replaces the other. Fill it just before it is shown.
class SaveSyncPopup final : public SceneSingleton<SaveSyncPopup> {
 public:
  enum class TitleType { AutosaveToggle = 0, Detected = 1, Save = 2, Load = 3 };

  void Layout(Node root);

  std::function<void()> OnClickYes;
  std::function<void()> OnClickNo;

  void SetOnlineSave(const Saves::OnlineSaveData& cloudSave);
  void SetTitle(TitleType type);
  /// Fills it so that "yes" restarts the game with the cloud's save. `kept` runs when the present game goes on: after
  /// "no", and after a "yes" whose save no store took. Only a restart that goes ahead, or a "no", answers the offer.
  void OfferToLoad(const Saves::OnlineSaveData& cloudSave, TitleType type, std::function<void()> kept = {});

  void YesClick();
  void NoClick();

 private:
  Ref<SaveInfoPanel> currentSavePanel_;
  Ref<SaveInfoPanel> cloudSavePanel_;
  Ref<Text> header1_;
  Ref<Text> header2_;
  /// Points from the save that is kept to the one that is replaced.
  Ref<Image> arrow_;
};

}  // namespace Crownspire::UI::SaveSettings
