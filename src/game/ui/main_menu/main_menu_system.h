#pragma once

#include "engine/input/touch.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/ui/lists/snap_scroller.h"

namespace Crownspire::Locations {
struct LocationInfo;
}

namespace Crownspire::UI {

/// The city chooser: a row of cities, of which a tap enters the centred one.
class MainMenuSystem : public Component {
 public:
  /// A city's picture, in canvas units.
  static constexpr float PictureSize = 760;

  /// Starts decoding the pictures of the cities that the chooser opens on, the largest that the menu shows.
  static void DecodeAhead();

  void Layout(Node root);

  /// Shows the name and the caption of the city at this index.
  void ChangeLocation(int index);
  void CreateSlider();
  void ScrollToLocation(const Locations::LocationInfo& location);

 private:
  /// Its children are the picture and the lock mark.
  static Node LocationButton(const Locations::LocationInfo& location);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void UpdateButtons();
  void ShowCaption(const Ref<CanvasGroup>& shown);
  void OnFingerTap(const Finger& finger);
  void CheckGift();

  Ref<SnapScroller> locationScroller_;
  Ref<Text> locationNameText_;
  Ref<Text> unlockCountText_;
  Ref<Text> crownsText_;
  Ref<CanvasGroup> needUnlockGroup_;
  Ref<CanvasGroup> pressToPlayGroup_;
  Ref<CanvasGroup> coomingSoonGroup_;
  Ref<GameObject> giftButton_;
  Ref<GameObject> crownsCount_;

  Tween giftTween_;
  Tween crownTween_;
  Tween captionTween_;
  double enableTime_ = 0;
};

}  // namespace Crownspire::UI
