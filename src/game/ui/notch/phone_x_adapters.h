#pragma once

#include "game/ui/notch/phone_x_customizer.h"

namespace Crownspire::UI::iPhoneX {

/// Moves one rectangle.
struct PhoneXPos : PhoneXCustomizer {
  Part Target;
  Value PosX;

  void Apply(const Writer& set) override;
};

/// Resizes one rectangle.
struct PhoneXWidthChange : PhoneXCustomizer {
  Part Target;
  Value Width;

  void Apply(const Writer& set) override;
};

/// Moves and resizes any rectangles; one without an entry is left alone.
struct PhoneXCustom : PhoneXCustomizer {
  struct RectData {
    Value Pos;
    Value Width;
  };

  std::vector<Part> Rects;
  std::vector<RectData> Values;

  void Apply(const Writer& set) override;
};

/// For the title of a menu page. A notch leaves it less height, and pushes its words down.
struct PhoneXMenuTitle : PhoneXCustomizer {
  bool ForceX() const override { return false; }
  void Apply(const Writer& set) override;
};

/// For the sign-in button and its tooltip.
struct PhoneXFacebookPanel : PhoneXCustomizer {
  Part ConnectBtn, Tooltip;
  Value ConnectBtnWidth, ConnectBtnX, TooltipWidth, TooltipX;

  void Apply(const Writer& set) override;
};

/// For an achievement's card.
struct PhoneXAchievement : PhoneXCustomizer {
  Part Title, Button;
  Value TitleInset, ButtonWidth;

  void Apply(const Writer& set) override;
};

/// For an improvement's card.
struct PhoneXImprovement : PhoneXCustomizer {
  Part TitleText, DescText, Button;
  Value TitleWidth, ButtonWidth;

  void Apply(const Writer& set) override;
};

/// For a row of a leaderboard.
struct PhoneXLeaderboardRow : PhoneXCustomizer {
  Part PlaceText, AvatarImage, FlagImage, NameText, ScoreText, CrownIcon;
  Value PlacePos, AvatarPos, FlagPos, NamePos, ScorePos, CrownPos, PlaceWidth, NameWidth, ScoreWidth;

  void Apply(const Writer& set) override;
};

/// For a clan member's row, which may also show the member's prestige.
struct PhoneXClanUserRow : PhoneXLeaderboardRow {
  Part PrestigeText;
  Value PrestigePos, FlagWidth, PrestigeWidth;

  void Apply(const Writer& set) override;
};

/// For the row of leaderboard tabs.
struct PhoneXLeaderboardTabs : PhoneXCustomizer {
  Part MainRect;
  std::vector<Part> Buttons;
  Value MainRectWidth, ButtonWidth;

  void Apply(const Writer& set) override;
};

/// For the top of the city screen.
struct PhoneXLocationTop : PhoneXCustomizer {
  Part LeadersBtn, AchievBtn, Coins, X2Icon;
  Value BtnSize{100, 80};
  Value LeadersX{-30, -20};
  Value AchievX{-170, -100};
  Value CoinsY{0, -35};
  Value X2PosY;

  bool ForceX() const override { return false; }
  void Apply(const Writer& set) override;
};

/// For the profile tab.
struct PhoneXProfileTab : PhoneXCustomizer {
  Part AvatarSelect, StatsTop, StatsBot;
  Value AvatarScale, AvatarX, StatsScale, StatsX;

  void Apply(const Writer& set) override;
};

/// For the guide and the words beside him.
struct PhoneXCustomTooltip : PhoneXCustomizer {
  Part Guy, Text;
  Value GuyPosX{-440, -370};
  Value TextPosX{82, 95};
  Value TextWidth{815, 720};

  void Apply(const Writer& set) override;
};

/// The tutorials' tooltip has the same numbers.
using PhoneXTutorialTooltip = PhoneXCustomTooltip;

/// For the offline-income popup.
struct PhoneXPassivePopup : PhoneXCustomizer {
  Part Guy, Title, Currency, BottomText, LeftBtn, RightBtn;
  Value GuyPosX{-425, -350};
  Value TextPosX{125, 115};
  Value TextWidth{800, 680};
  Value ButtonWidth{360, 320};
  Value LeftButtonPosX{-95, -65};
  Value RightButtonPosX{165, 135};
  Value CurrencyPosition, BottomTextPosition, BottomTextWidth;

  void Apply(const Writer& set) override;
};

/// For the rate prompt.
struct PhoneXRatePopup : PhoneXCustomizer {
  Part Guy, Text, LeftButton, RightButton;

  void Apply(const Writer& set) override;
};

/// For the two halves of the workers popup.
struct PhoneXWorkersPopup : PhoneXCustomizer {
  Part LeftPanel, RightPanel;

  void Apply(const Writer& set) override;
};

}  // namespace Crownspire::UI::iPhoneX
