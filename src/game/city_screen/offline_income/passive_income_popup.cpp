/*
 * Shows the income earned while away together with the state of the time check, and lets the
 * player retry or give up. The caller sets the sum and one of two views; the buttons go to
 * PassiveCheckService. Retrying leaves the popup open, so the next result can replace its view,
 * while giving up also hides it.
 */
#include "game/city_screen/offline_income/passive_income_popup.h"

#include "base/number_format.h"
#include "base/text.h"
#include "engine/kit/kit.h"
#include "engine/locale/localization.h"
#include "game/economy/income/passive_check_service.h"
#include "game/ui/navigation/main_ui_system.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

void PassiveIncomePopup::Layout(Node root) {
  using namespace Kit;
  PopupFrame(root, "offline.while_away", nullptr,
             {
                 Icon("", 240).Bind(guyImage_),
                 Make<CurrencyGroup>("Sum", Enums::Currency::Coins, TextStyle{76, Colors::Ink}).Bind(currency_),
                 Value(Styles::Body).Wrap().Name("Message").Bind(bottomText_),
                 TextButton("Ok", "common.retry", Colors::Green).OnClick(OkClick),
                 LinkButton("Cancel", "offline.give_up").OnClick(CancelClick),
             });
}

void PassiveIncomePopup::SetValue(double value) {
  currency_->SetValue(Utils::NumberFormat::ToFormattedString(value, '.', 2), Enums::Currency::Coins);
}

void PassiveIncomePopup::SetNormalView(bool serverIsSlow) {
  SetView("icons/piggy", serverIsSlow ? "offline.server_slow" : "offline.need_internet");
}

void PassiveIncomePopup::SetErrorView(bool serverIsSlow) {
  SetView("icons/warning", serverIsSlow ? "offline.server_slow" : "offline.internet_error");
  ShakeText();
}

void PassiveIncomePopup::SetView(std::string_view picture, std::string_view term) {
  // The message wraps by itself, so fixed line breaks in the translation become spaces.
  guyImage_->SetSprite(Sprite::Named(picture));
  bottomText_->SetText(Strings::Replace(Localization::Get(term), "\n", " "));
}

// Five half swings that die away: at t = 0.1 the sine is 1 and the text is at 10 * 0.9 = 9, at t =
// 0.3 it is at -7, and at t = 1 it rests at 0.
void PassiveIncomePopup::ShakeText() {
  constexpr float Height = 10;
  constexpr float HalfSwings = 5;
  const auto swing = [this](float t) {
    bottomText_->Transform().Position.Y = Height * (1 - t) * std::sin(t * HalfSwings * 180 * RadiansPerDegree);
  };
  // Two running shakes would both write Y. As Y is set and not added to, a restart leaves no
  // offset behind.
  shakeTween_.Kill();
  shakeTween_ = Tween::Float(*this, 0, 1, 1, swing).SetEase(Ease::Linear);
}

void PassiveIncomePopup::OkClick() {
  Utils::PassiveCheckService::Instance()->CheckTime();
}

void PassiveIncomePopup::CancelClick() {
  Utils::PassiveCheckService::Instance()->CancelCheck();
  MainUiSystem::Instance()->HideCurrentPopup();
}

}  // namespace Crownspire::UI
