/*
 * Lays out the panel of one wonder and the window that holds WondersCount of them. The Bind calls
 * fill the fields that Refresh, Offer and UpdateTimer write to, so both layouts have to run before
 * a wonder is set.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/buildings/figure_panels.h"
#include "game/city_screen/location_ui_system.h"
#include "game/progression/workers/worker_wonder_panel.h"
#include "game/progression/workers/workers_popup.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

using namespace Kit;

void WorkerWonderPanel::Layout(Node root) {
  // Refresh shows either the action and its price or the max-level line, so the three can share
  // one column in the button.
  const Node offer = Column(
      {
          Value(Styles::ButtonSmall).Bind(actionText_),
          Make<CurrencyGroup>("Price", Enums::Currency::Gems, Styles::Button).AlignSelf(Align::Center).Bind(price_),
          Paragraph("workers.max_level", Styles::ButtonSmall).Bind(maxLevelText_),
      },
      0);
  const Node buy = PushButton("Hire", Colors::Green, {offer.Grow()}).Size(240, 144).Bind(buyButton_);
  const Node figures = Column(
      {
          Value(Styles::Body).Name("Level").Bind(levelText_),
          Make<LocationTabs::ModifiersPanel>("Figures", 34.0f).Bind(paramsPanel_),
      },
      4);
  const Node about = Column(
      {
          Value(Styles::Heading).Name("WonderName").AlignText(TextAlign::Left).Bind(wonderName_),
          Value(Styles::Quiet).Wrap().AlignText(TextAlign::Left).Bind(description_),
          Row({figures.AlignItems(Align::Start).Grow(), buy.OnClick([this] { ForceUpgrade(); })}),
          Label("workers.now_upgrading", {30, Colors::Orange}).AlignText(TextAlign::Left).Bind(nowUpgradingText_),
      },
      Sizes::SmallGap);
  root.Column({Card({Thumbnail("", 300).Bind(icon_), about.Grow()})});
}

void WorkersPopup::Layout(Node root) {
  const Node list = Column({}).Padding({.Bottom = Sizes::SmallGap});
  // Binding by index ties the first panel to the first wonder of the set; the names count from
  // one, Offer1 to Offer3.
  for (int index = 0; index < WondersCount; ++index) {
    list.Add({Make<WorkerWonderPanel>("Offer" + std::to_string(index + 1)).Bind(wonders_[index])});
  }

  // The list and the notice share one node: Offer turns the notice on when the first wonder is
  // null, and panels without a wonder hide themselves.
  WindowFrame(
      root, Label("workers.title", Styles::Title), [] { LocationUiSystem::Instance()->ClosePopup(); },
      {
          Row({
              Showcase(Icon("icons/worker", 210), 290),
              Paragraph("workers.intro").AlignText(TextAlign::Left).Grow(),
          }),
          Node().Grow().Add({Scroll(list).Stretch(), Notice("icons/wonder", "workers.none").Bind(emptyNotice_)}),
          Row({
                  Icon("icons/clock", 76),
                  Label("workers.next_set", {38, Colors::Quiet}),
                  Value(Styles::Heading).Name("Timer").Width(230).AlignText(TextAlign::Left).Bind(timerText_),
              })
              .Justify(Align::Center),
      });
}

}  // namespace Crownspire::UI
