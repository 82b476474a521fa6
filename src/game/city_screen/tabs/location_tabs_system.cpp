/*
 * Runs the tabs as a state machine whose Enter and Exit handlers move the panels and scale the
 * buttons. The shade, the close button and the socket aren't driven by those handlers: Update and
 * LateUpdate derive them from the current tab in every frame, so they follow however the tab was
 * changed.
 */
#include "game/city_screen/tabs/location_tabs_system.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/time.h"
#include "engine/kit/theme.h"
#include "engine/ui/canvas_group.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/scenes/scene_system.h"

namespace Crownspire::UI {

using Enums::MenuTabs;

void LocationTabsSystem::Awake() {
  // Copies the references, so the panels and buttons have to be bound before Awake runs.
  parts_ = {{MenuTabs::Build, {BuildTab, BuildButton}},
            {MenuTabs::Miracles, {MiraclesTab, MiraclesButton}},
            {MenuTabs::Profile, {ProfileTab, ProfileButton}},
            {MenuTabs::Upgrades, {UpgradesTab, UpgradesTabButton}}};
  for (const auto& [tab, parts] : parts_) {
    tabs_.Add(tab, {.Enter = std::bind_front(&LocationTabsSystem::OnTabOpened, this),
                    .Exit = std::bind_front(&LocationTabsSystem::OnTabClose, this)});
    parts.Panel->SetActive(false);
  }
  tabs_.Set(MenuTabs::None);
}

void LocationTabsSystem::Update() {
  const float step = Time::DeltaTime() / ScreenTransitionTime;
  // Fades over ScreenTransitionTime: at 0.5 seconds, a frame of 0.1 seconds moves the alpha by
  // 0.2.
  shade_->Alpha = std::clamp(shade_->Alpha + (IsTabOpen() ? step : -step), 0.0f, 1.0f);
  shade_->ReceivesInput = IsTabOpen();
  closeButton_->SetActive(IsTabOpen());
  FitSocket();
}

void LocationTabsSystem::FitSocket() {
  const bool towerShown = TowerButton && TowerButton->Object().IsActiveSelf() && TowerButton->Interactable;
  const float target = IsTabOpen() || towerShown ? SocketWidth : 0;
  const float step = SocketWidth * Time::DeltaTime() / ScreenTransitionTime;
  // Moves towards the target by one step at most. From 0 to 240 with a frame of 0.1 seconds the
  // step is 48, so the width becomes 48; near the target the clamp returns the target itself and
  // can't overshoot.
  socketWidth_ = socketWidth_ ? std::clamp(target, *socketWidth_ - step, *socketWidth_ + step) : target;
  socket_->SetActive(*socketWidth_ > 0);
  socket_->Transform().SetWidth(*socketWidth_);
  // The hollow keeps its full size until the socket is narrower than 140, then shrinks with it.
  hollow_->Transform().SetWidth(std::min(*socketWidth_, HollowSize));
}

void LocationTabsSystem::LateUpdate() {
  // The shade ends behind the panel's corners: filling hidden pixels is what costs without a graphics card.
  const float panelTop = IsTabOpen() ? parts_.at(CurrentTab()).Panel->Transform().WorldRect().Max.Y : CanvasRect.Min.Y;
  shade_->Transform().SetMargins({.Bottom = std::max(panelTop - CanvasRect.Min.Y - Sizes::PanelRadius, 0.0f)});
}

void LocationTabsSystem::SetCurrentTab(MenuTabs tab) {
  // None has no entry in the map but is valid, as it closes the open tab. Other unknown tabs are
  // logged and leave the state alone.
  if (tab != MenuTabs::None && !parts_.contains(tab)) return Log::Error("No have screen {}", static_cast<int>(tab));
  tabs_.Set(tab);
}

void LocationTabsSystem::LoadTowerScene() {
  Utils::SceneSystem::Instance()->ChangeScene(Utils::SceneSystem::TowerSceneName);
}

void LocationTabsSystem::PrepareToTowerScreenshoot() {
  for (GameObject* part : {&BottomMenu->Object(), Panels.Get(), &shade_->Object()}) screenshot_.Hide(*part);
}

void LocationTabsSystem::OnTabOpened(MenuTabs previous, MenuTabs next) {
  TabParts& tab = parts_.at(next);
  // The slide of a tab that is just closing ends by deactivating its panel, which would hide the
  // tab that is being reopened.
  tab.Slide.Kill();
  tab.Panel->Transform().Position = {};
  tab.Panel->SetActive(true);
  // Only the first tab slides up. When one tab replaces another, the new panel stands in place at
  // once.
  if (previous == MenuTabs::None) Slide(tab, -tab.Panel->Transform().Size().Y, 0);
  ScaleButton(tab, ButtonBigSize);
  Utils::TriggerEvent(Events::LocationTabOpenEvent{previous, next});
}

void LocationTabsSystem::OnTabClose(MenuTabs previous, MenuTabs next) {
  TabParts& tab = parts_.at(previous);
  tab.Slide.Kill();
  if (next == MenuTabs::None) {
    // The panel stays active until it has slid out, and is deactivated only then.
    Slide(tab, 0, -tab.Panel->Transform().Size().Y).OnComplete([panel = tab.Panel] { panel->SetActive(false); });
  } else {
    tab.Panel->SetActive(false);
  }
  ScaleButton(tab, 1);
}

void LocationTabsSystem::ScaleButton(TabParts& tab, float scale) const {
  tab.Scale.Kill();
  tab.Scale = Tween::Scale(*tab.Button, scale, ScreenTransitionTime).SetEase(ScreenTransitionEase);
}

Tween LocationTabsSystem::Slide(TabParts& tab, float fromY, float toY) const {
  tab.Panel->Transform().Position = {0, fromY};
  // The tween is both stored, so that a later change can kill it, and returned, so that the caller
  // can add OnComplete.
  return tab.Slide = Tween::MoveY(*tab.Panel, toY, ScreenTransitionTime).SetEase(ScreenTransitionEase);
}

}  // namespace Crownspire::UI
