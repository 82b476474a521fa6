#pragma once

#include "engine/core/scene_singleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Crownspire {
class Image;
class Text;
}  // namespace Crownspire

namespace Crownspire::UI {

class CurrencyGroup;

/// Shows the offline income that is held back for want of the server's time. The player retries or gives it up.
class PassiveIncomePopup : public SceneSingleton<PassiveIncomePopup> {
 public:
  void Layout(Node root);

  void SetValue(double value);
  /// A server that is there but slow is told apart from a connection that is down.
  void SetNormalView(bool serverIsSlow = false);
  void SetErrorView(bool serverIsSlow = false);

  static void OkClick();
  static void CancelClick();

 private:
  void SetView(std::string_view picture, std::string_view term);
  void ShakeText();

  Ref<CurrencyGroup> currency_;
  Ref<Image> guyImage_;
  Ref<Text> bottomText_;
  Tween shakeTween_;
};

}  // namespace Crownspire::UI
