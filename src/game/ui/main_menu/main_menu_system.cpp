/*
 * Drives the city menu: a row of city buttons, a caption for the centred city, and taps that
 * scroll, start a city or shake the crown counter. Positions in the row equal indices in
 * `Cities()`, and nearly all methods here rely on that. `Start` fills the row, the scroller's
 * signal leads to `ChangeLocation`, and `UpdateButtons` refreshes the locks every frame. Signals
 * are connected only while the menu is enabled.
 */
#include "game/ui/main_menu/main_menu_system.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/render/display.h"
#include "engine/render/read_ahead.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/sound/sound_system.h"
#include "game/progression/gifts/daily_gifts_service.h"
#include "game/ui/main_menu/city_name.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {
namespace {

using Locations::LocationInfo;

constexpr float CaptionFadeTime = 0.3f;

const std::vector<LocationInfo>& Cities() {
  return Locations::LocationsList::Shipped().Locations;
}

// Sets the rotation to zero before and after, so a shake that is cut short leaves no tilt for the
// next one to start from. The object must outlive the tween, which holds a reference to it.
Tween Shake(GameObject& object, float degrees, float seconds, int vibrato) {
  object.Transform().Rotation = 0;
  return Tween::PunchRotation(object, degrees, seconds, vibrato).OnKill([&object] { object.Transform().Rotation = 0; });
}

}  // namespace

void MainMenuSystem::DecodeAhead() {
  // It opens on the first city, with the next one beside it.
  const std::vector<LocationInfo>& cities = Cities();
  // Converts the picture's size from canvas units to screen pixels: on a display with twice the
  // canvas height, the picture is decoded at twice `PictureSize`.
  const Vec2 drawn = Vec2{PictureSize, PictureSize} * (Display::PixelSize().Y / CanvasSize.Y);
  for (std::size_t index = 0; index < std::min<std::size_t>(cities.size(), 2); ++index) {
    Crownspire::DecodeAhead(Sprite::Find(cities[index].Icon), drawn);
  }
}

void MainMenuSystem::Start() {
  CreateSlider();
  // Filling the row emits no scroll signal, so the first city has to be shown explicitly.
  ChangeLocation(0);
  CheckGift();
}

void MainMenuSystem::OnEnable() {
  // The first time, the row is still empty and `Start` does this work. Later it catches up with
  // what changed while the menu was off, such as a new city name.
  if (enableTime_ > 0) {
    ChangeLocation(locationScroller_->CurrentIndex());
    CheckGift();
  }
  enableTime_ = Time::GameTime();
  locationScroller_->OnScrollChanged.Connect(this, [this](int, int next) { ChangeLocation(next); });
  Touch::Get().FingerTap.Connect(this, [this](const Finger& finger) { OnFingerTap(finger); });
  // Names are set as plain text, so a change of language has to set them again.
  Localization::LanguageChanged().Connect(this, [this] { ChangeLocation(locationScroller_->CurrentIndex()); });
  UpdateButtons();
}

void MainMenuSystem::OnDisable() {
  giftTween_.Complete();
  locationScroller_->OnScrollChanged.Disconnect(this);
  Touch::Get().FingerTap.Disconnect(this);
  Localization::LanguageChanged().Disconnect(this);
}

void MainMenuSystem::Update() {
  UpdateButtons();
}

void MainMenuSystem::CreateSlider() {
  locationScroller_->Clear();
  for (int index = 0; const LocationInfo& city : Cities()) {
    locationScroller_->AddElement(
        LocationButton(city).Name(city.Hidden ? "Location_soon" : fmt::format("Location_{}", index++)));
    // The first hidden city becomes the last page and everything after it is left out. Hidden
    // cities must therefore stand at the end of the list.
    if (city.Hidden) break;
  }
  UpdateButtons();
}

void MainMenuSystem::ScrollToLocation(const LocationInfo& location) {
  for (int index = 0; index < locationScroller_->ElementsCount(); ++index) {
    if (Cities()[index].Name == location.Name) return locationScroller_->ScrollToElement(index);
  }
}

void MainMenuSystem::UpdateButtons() {
  crownsText_->SetText(std::to_string(ToInt(Utils::ScoreSystem::Instance()->AllCrowns())));
  for (int index = 0; index < locationScroller_->ElementsCount(); ++index) {
    const LocationInfo& city = Cities()[index];
    const GameObject& button = *locationScroller_->GetElementByIndex(index);
    const bool unlocked = city.Unlocked();
    // The button's second child shows only on a visible city that is still locked, so
    // `LocationButton` must keep its children in that order.
    button.Child(1).SetActive(!city.Hidden && !unlocked);
    button.GetComponent<Button>()->SetInteractable(!city.Hidden && unlocked);
    button.GetComponentInChildren<Graphic>()->SetColor(!city.Hidden && unlocked ? Color{} : Color::Hex(0x9aa3c4));
  }
}

void MainMenuSystem::ChangeLocation(int index) {
  const LocationInfo& city = Cities().at(index);
  const std::string ownName = PlayersNameOf(city);
  // The player's own name for the city wins over the standard one.
  locationNameText_->SetText(ownName.empty() ? city.DisplayName() : ownName);
  locationNameText_->SetColor(Color{}.WithAlpha(city.Hidden ? 0 : 1));
  unlockCountText_->SetText(std::to_string(city.UnlockPrice));
  // Hidden is tested first, so a hidden city shows its own caption whether or not it counts as
  // unlocked.
  ShowCaption(city.Hidden ? coomingSoonGroup_ : city.Unlocked() ? pressToPlayGroup_ : needUnlockGroup_);
}

void MainMenuSystem::ShowCaption(const Ref<CanvasGroup>& shown) {
  // Stops the previous fades, which would otherwise pull the same captions towards other values
  // during quick scrolling.
  captionTween_.Kill();
  captionTween_ = Tween::Sequence(*this);
  for (const Ref<CanvasGroup>& caption : {needUnlockGroup_, pressToPlayGroup_, coomingSoonGroup_}) {
    captionTween_.Join(Tween::Fade(*caption, caption == shown ? 1 : 0, CaptionFadeTime).SetEase(Ease::InSine));
  }
}

void MainMenuSystem::OnFingerTap(const Finger& finger) {
  const auto ui = MainUiSystem::Instance();
  // A tap this soon may have begun on the screen before, so it must not start a city.
  if (Time::GameTime() - enableTime_ <= Touch::TapThreshold) return;
  if (ui->CurrentScreen() != Enums::MenuScreens::Locations || ui->CurrentPopup() != Enums::Popups::None) return;
  // Taps level with or below the row's lower edge belong to other controls.
  if (finger.Position.Y <= locationScroller_->ScrollArea().Transform().WorldRect().Min.Y) return;

  const int index = locationScroller_->CurrentIndex();
  const GameObject* selected = Input::Selected();
  // A tap on a neighbouring button scrolls to it. Any other selected object ends here too, because
  // the scroller ignores what is not in its row.
  if (finger.IsOverUi && selected != nullptr && selected != locationScroller_->GetElementByIndex(index)) {
    return locationScroller_->ScrollToElement(*selected);
  }

  const LocationInfo& city = Cities().at(index);
  if (city.Hidden) return;
  Sound::SoundSystem::Instance()->PlayClickSound();
  if (city.Unlocked()) return Utils::SceneSystem::Instance()->LoadLocation(&city);
  Log::Info("Level locked{}", city.Name);
  // Repeated taps let the running shake finish and do not restart it.
  if (!crownTween_.IsPlaying()) crownTween_ = Shake(*crownsCount_, 15, 1, 10);
}

void MainMenuSystem::CheckGift() {
  giftTween_.Complete();
  const auto* save = Saves::SaveSystem::Instance()->GetLastSave();
  // Without a save the button is shown; with one, it is hidden while `Tutorials` is set.
  giftButton_->SetActive(save == nullptr || !save->Tutorials);
  if (Store::DailyGiftsService::Instance()->CanActivate()) {
    giftTween_ = Shake(*giftButton_, 25, 2, 3).SetLoops(-1).SetDelay(0.3f);
  }
}

}  // namespace Crownspire::UI
