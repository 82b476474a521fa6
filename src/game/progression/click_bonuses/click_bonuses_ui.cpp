/*
 * Answers a tapped bonus with feedback that fits its kind. OnBonusUsed reads the reward and the
 * picture's place while the event runs, since the bonus object is removed right after it. Gems and
 * coins show the amount in a panel above the picture, and gems also start a pick animation. The
 * tower and upgrade bonuses pulse the thing they affect.
 */
#include "game/progression/click_bonuses/click_bonuses_ui.h"

#include <algorithm>

#include "base/number_format.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "game/city_screen/pick_animations/gems_pick_animation.h"
#include "game/economy/buildings/user_building.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/tween_helper.h"
#include "game/progression/click_bonuses/click_bonus_object.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {
namespace {

using namespace ClickBonuses;
using Utils::TweenHelper::FadeTime;

constexpr int GemsPerPicture = 3;

void Pulse(GameObject& object, float seconds) {
  // The two yoyo loops go out to 1.1 and back, so the object ends at the scale it began with.
  Tween::Scale(object, 1.1f, seconds).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

void ClickBonusesUi::OnEnable() {
  Utils::ListenWhileActive(this, &ClickBonusesUi::OnBonusUsed);
}

void ClickBonusesUi::OnBonusUsed(const Events::ClickBonusUsedEvent& event) {
  const IClickBonus& bonus = *event.Bonus;
  const Rect picture = event.BonusTransform->GetComponent<ClickBonusObject>()->Bounds();
  const Vec2 above{picture.Center().X, picture.Max.Y};

  switch (bonus.BonusType()) {
    case Enums::ClickBonuses::Gems: {
      const int gems = bonus.As<ClickBonusGems>().Gems;
      ShowCurrencyPanel(above, Enums::Currency::Gems, "+" + std::to_string(gems));
      // The whole-number division sets how many pictures fly: 7 gems give 2, and fewer than 3 give
      // 0. The panel still shows the exact amount.
      return GemsPickAnimation::Instance()->StartAnimation(gems / GemsPerPicture, picture.Center());
    }
    case Enums::ClickBonuses::Coins:
      return ShowCurrencyPanel(above, Enums::Currency::Coins,
                               "+" + Utils::NumberFormat::ToFormattedString(bonus.As<ClickBonusCoins>().Value, '.', 2));
    case Enums::ClickBonuses::TowerX2: return Pulse(*playTowerButton_, 0.4f);
    case Enums::ClickBonuses::FastUpgrade:
      ExplainUpgradeOnce();
      return Pulse(bonus.As<ClickBonusUpgrade>().TargetBuilding->Object(), 0.35f);
  }
}

void ClickBonusesUi::ExplainUpgradeOnce() {
  if (SecurePrefs::GetBool(Utils::PrefNames::ClickBonusUpgradeSeen)) return;
  // Marked as seen before the popup opens, so it counts even if the player leaves without closing
  // it.
  SecurePrefs::SetBool(Utils::PrefNames::ClickBonusUpgradeSeen, true);
  UpgradeExplanation().In(*GameObject::FindWithTag("MainCanvas"));
}

void ClickBonusesUi::ShowCurrencyPanel(Vec2 position, Enums::Currency currency, std::string_view value) {
  currencyPanel_->SetValue(value, currency);
  // The fade of an earlier bonus must be stopped first, or it would dim and then deactivate the
  // panel under the new amount.
  fadeOut_.Kill();
  Utils::TweenHelper::FadeIn(*currencyGroup_);

  const Rect bounds = showBounds_->Transform().WorldRect();
  // Pulls the panel inside the bounds when the bonus was near an edge. With bounds from 240 to
  // 840, an x of 100 becomes 240 and 500 stays.
  currencyPanel_->Transform().SetWorldPosition(
      {std::clamp(position.X, bounds.Min.X, bounds.Max.X), std::clamp(position.Y, bounds.Min.Y, bounds.Max.Y)});

  fadeOut_ = Tween::Fade(*currencyGroup_, 0, FadeTime).SetDelay(TimeBeforeHide);
  fadeOut_.OnComplete([this] { currencyGroup_->Object().SetActive(false); });
}

}  // namespace Crownspire::UI
