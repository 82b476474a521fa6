/*
 * Builds the common sheet of the tabs. Its bottom padding includes the bar's height, because the
 * sheet reaches down behind the bar and content there would be covered.
 */
#include "game/city_screen/tabs/tab_frame.h"

#include "engine/kit/kit.h"

namespace Crownspire::UI {

Node TabFrame(Node root, std::string_view titleTerm, Nodes headerTrailing, Nodes content) {
  constexpr float Height = 1330;
  return root.Column({Kit::Header(Kit::Label(titleTerm, Styles::Title).Name("TabTitle"), headerTrailing)})
      .Add(content)
      .Gap(20)
      .Padding({Sizes::Margin, BottomBarHeight + Sizes::Margin, Sizes::Margin, Sizes::Gap})
      .Fill(Colors::Panel, Sizes::PanelRadius)
      .Dock(At::Bottom)
      .Height(Height);
}

}  // namespace Crownspire::UI
