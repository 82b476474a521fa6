#include "game/ui/sharing/native_share.h"

#include "engine/input/input.h"
#include "engine/kit/kit.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/canvas.h"

namespace Crownspire::UI {

using namespace Kit;

void NativeShare::Share(const std::string& shareText, const std::string& imagePath, Bitmap picture) {
  Clipboard::SetText(shareText);

  const Node preview = Picture("").Height(620);
  preview.Get<Image>().SetSprite(Sprite::FromBitmap(std::move(picture)));
  const Node root("ShareSheet");
  const auto close = [root] { root.Object().Destroy(); };
  PopupFrame(root, "share.title", close,
             {
                 preview,
                 Value(Styles::Body, shareText).Name("ShareText").Wrap(),
                 Column({Paragraph("share.saved", Styles::Quiet), Value({30, Colors::Blue}, imagePath).Wrap()},
                        Sizes::SmallGap),
                 TextButton("Ok", "common.ok", Colors::Green).OnClick(close),
             });
  Input::CaptureBack(root.Object(), close);
  root.With<Canvas>(Canvas::SystemOrder).InScene();
}

}  // namespace Crownspire::UI
