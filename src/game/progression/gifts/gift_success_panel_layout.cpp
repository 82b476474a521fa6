/*
 * Builds the reward popup and the city chooser inside it. The alternatives for all gift types are
 * laid out together in one frame and bound to fields, and SetGift later shows the one that fits.
 * City buttons aren't part of the layout: MoneyRainPanel::Init makes them each time it is filled,
 * from the cities unlocked at that moment.
 */
#include "base/number_format.h"
#include "engine/kit/kit.h"
#include "game/city_screen/wonders/miracle_simple_panel.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/score/score_system.h"
#include "game/progression/gifts/gift_success_panel.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using Enums::Currency;

constexpr TextStyle Amount{80, Colors::Ink};

// The amount comes in as a node that the caller has already bound, so the caller can fill it
// later, while the returned column is bound separately as the part to show or hide.
Node Reward(std::string name, std::string_view icon, Node amount, std::string_view term) {
  return Column({Showcase(Icon(icon, 280), 420), amount, Paragraph(term, Styles::Quiet)}, Sizes::SmallGap)
      .Name(std::move(name))
      .AlignItems(Align::Center);
}

}  // namespace

// The sum is worked out when the button is made and doesn't follow the score afterwards; the next
// Init builds new buttons with new sums.
Node MoneyRainPanel::CityButton(const Locations::LocationInfo& city) {
  const double coins = Utils::ScoreSystem::Instance()->GetMoneyRainCoins(city.Name);
  const Node amount = Make<CurrencyGroup>("Coins", Currency::Coins, Styles::Body);
  amount.Get<CurrencyGroup>().SetValue("+" + Utils::NumberFormat::ToFormattedString(coins, '.', 0), Currency::Coins);

  const Node card = ListRow(Thumbnail(city.Icon, 150), {Label(city.NameTerm, Styles::Heading), amount},
                            Icon("icons/arrow_right", 64).Tint(Colors::Green));
  // The name is captured by value, so the button doesn't need the city reference after this call.
  return Pressable(card.Name("Rain_" + city.Name)).OnClick([this, name = city.Name] { Choose(name); });
}

// The bound column starts empty. Init clears and fills it, so anything else placed in it would be
// destroyed there.
void MoneyRainPanel::Layout(Node root) {
  const Node question = Paragraph("GiftsScreen/choose_city").AlignText(TextAlign::Left).Grow();
  root.Column({Row({Icon("icons/money_rain", 150), question}), Column({}).Bind(cities_)}).Gap(Sizes::Gap);
}

// The gift is already paid when Ok can be pressed, so the button just closes the popup. It is
// bound because a money rain with a choice of cities must hide it until the choice is made.
void GiftSuccessPanel::Layout(Node root) {
  PopupFrame(
      root, "GiftsScreen/success", nullptr,
      {
          Reward("GemsBonus", "icons/gems", Make<CurrencyGroup>("Gems", Currency::Gems, Amount).Bind(gemsCount_),
                 "GiftsScreen/gems_text")
              .Bind(gemsBonus_),
          Reward("BoosterX2Bonus", "icons/x2", Value(Amount).Bind(hoursText_), "GiftsScreen/x2_text")
              .Bind(boosterX2Bonus_),
          Reward("MoneyRainBonus", "icons/money_rain",
                 Make<CurrencyGroup>("Coins", Currency::Coins, Amount).Bind(moneyRainCoins_),
                 "GiftsScreen/money_rain_text")
              .Bind(moneyRainBonus_),
          Make<MiracleSimplePanel>("MiracleBonus").Bind(miracleBonus_),
          Make<MoneyRainPanel>("MoneyRainChooser").Bind(moneyRainChooser_),
          TextButton("Ok", "common.ok", Colors::Green).OnClick(Buttons::PopupButton::HidePopup).Bind(backButton_),
      });
}

}  // namespace Crownspire::UI
