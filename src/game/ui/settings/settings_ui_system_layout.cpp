/*
 * Builds the settings page and ties its parts to the members that SettingsUiSystem fills later.
 * The tiles, the language icon and the version text are made empty here: Bind stores them in the
 * class, and Awake, OnEnable and the switches give them their words and pictures. Presses go back
 * to the class's Switch methods, to other pages, or out to the web.
 */
#include "engine/kit/kit.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/buttons/online_buttons.h"
#include "game/ui/developer/developer_corner.h"
#include "game/ui/navigation/plain_screens.h"
#include "game/ui/settings/consent_popup.h"
#include "game/ui/settings/settings_ui_system.h"
#include "game/ui/widgets/view_setup.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using Buttons::ScreenChangeButton;
using Buttons::WebButton;
using Enums::MenuScreens;

/// A tall button with its words below its picture.
Node Tile(std::string name) {
  // The empty picture and text are filled by Switch::Show through the IconTextButton attached
  // here.
  return PushButton(std::move(name), Colors::Violet,
                    {Column({Icon("", 120), Value(Styles::ButtonSmall).Wrap()}, Sizes::SmallGap).Grow()})
      .With<Buttons::IconTextButton>();
}

/// A wide button that leads to another page.
Node PageLink(std::string name, Node icon, std::string_view term, MenuScreens page) {
  const Node button =
      PushButton(std::move(name), Colors::Blue,
                 {
                     icon,
                     Label(term, Styles::Button).AlignText(TextAlign::Left).Grow().Offset(Sizes::SmallGap, 0),
                     Icon("icons/arrow_right", 56),
                 });
  return ScreenChangeButton::On(button.Height(150), page);
}

/// Shown only when an address has been set for it.
Node WebLink(std::string name, std::string_view term, const std::string& url, Action report) {
  // The address is copied into the handler because the data it was read from ends with Layout,
  // before any press.
  const Node link =
      LinkButton(std::move(name), term).Grow().OnClick([url] { WebButton::OpenUrl(url); }).OnClick(std::move(report));
  // A link without an address is still built and returned, so the caller can put it in its row
  // without a check.
  return url.empty() ? link.Hidden() : link;
}

}  // namespace

void SettingsUiSystem::Layout(Node root) {
  const Node switches =
      Node().Grid(2, {0, 290},
                  {
                      Tile("Sound").Bind(sound_.Face).OnClick([this] { SwitchSound(); }),
                      Tile("Music").Bind(music_.Face).OnClick([this] { SwitchMusic(); }),
                      Tile("Reminders").Bind(notifications_.Face).OnClick([this] { SwitchNotifications(); }),
                      Tile("Consent").Bind(consent_.Face).OnClick([this] { SwitchConsent(); }),
                  });
  const Json links = Utils::ResourceLoader::ReadData("Links");
  // Made before the page because two places need the same node: the ReleaseDeleter on the root and
  // the list of the page's content.
  const Node developerCorner = DeveloperCorner();
  root.With<ReleaseDeleter>(std::vector<Ref<GameObject>>{&developerCorner.Object()});

  // The privacy and terms links borrow the popup's static handlers, so they work with no consent
  // popup in the scene.
  MenuPage(
      root, "SettingsScreen/title", MenuScreens::Locations,
      {
          switches.Gap(Sizes::Gap),
          PageLink("Language", Icon("", 88).Bind(languageIcon_), "SettingsScreen/language", MenuScreens::Languages),
          PageLink("CloudSave", Icon("icons/cloud", 88), "SettingsScreen/cloud", MenuScreens::CloudSettings),
          developerCorner,
          Row({Icon("ui/logo", 220)}).Justify(Align::Center).Grow(),
          Value(Styles::Quiet).Name("Version").Bind(versionText_),
          Row({
              LinkButton("PrivacyPolicy", "consent.privacy").Grow().OnClick(ConsentPopup::OnPrivacyPolicy),
              LinkButton("TermsOfUse", "consent.terms").Grow().OnClick(ConsentPopup::OnTermsOfUse),
              WebLink("Site", "SettingsScreen/site", links["Site"].AsString(), WebButton::SiteClicked),
              WebLink("Community", "SettingsScreen/community", links["Community"].AsString(), WebButton::FbClicked),
          }),
      });
}

}  // namespace Crownspire::UI
