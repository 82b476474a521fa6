/*
 * Puts the share text on the clipboard and opens a sheet with the picture, the text and a link to
 * the saved file's folder. The sheet is a root of its own with its own canvas, not a popup of the
 * menu, so closing it destroys the whole tree.
 */
#include "game/ui/sharing/native_share.h"

#include <filesystem>

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/kit/kit.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/canvas.h"
#include "game/ui/buttons/online_buttons.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;

/// The folder that holds the file, as a link that a file manager opens.
std::string FolderLink(const std::string& file) {
  // For /data/game/screenshot.png the parts are an empty one, "data" and "game", which gives
  // /data/game/ after the scheme. Each part is escaped by itself, so that the slashes between them
  // stay.
  std::string link = "file://";
  for (const std::string& part : Strings::Split(std::filesystem::path(file).parent_path().string(), '/')) {
    if (!part.empty()) link += "/" + Strings::UrlEscape(part);
  }
  return link + "/";
}

/// The file's name, which opens its folder when tapped: a whole path says little to a player.
Node FileLink(const std::string& path) {
  const Node link = Row({Icon("icons/document", 48).Tint(Colors::Blue),
                         Value({34, Colors::Blue}, std::filesystem::path(path).filename().string())},
                        Sizes::SmallGap)
                        .Name("PictureFile")
                        .Justify(Align::Center)
                        .Height(Sizes::Touch);
  return Pressable(link).OnClick([link = FolderLink(path)] { Buttons::WebButton::OpenUrl(link); });
}

}  // namespace

void NativeShare::Share(const std::string& shareText, const std::string& imagePath, Bitmap picture) {
  Clipboard::SetText(shareText);

  const Node preview = Picture("").Height(620);
  preview.Get<Image>().SetSprite(Sprite::FromBitmap(std::move(picture)));
  const Node root("ShareSheet");
  // One handler for the frame, the button and the back key; it holds its own copy of the node,
  // since it runs after Share has returned.
  const auto close = [root] { root.Object().Destroy(); };
  PopupFrame(root, "share.title", close,
             {
                 preview,
                 Value(Styles::Body, shareText).Name("ShareText").Wrap(),
                 Column({Paragraph("share.saved", Styles::Quiet), FileLink(imagePath)}, 0),
                 TextButton("Ok", "common.ok", Colors::Green).OnClick(close),
             });
  Input::CaptureBack(root.Object(), close);
  root.With<Canvas>(Canvas::SystemOrder).InScene();
}

}  // namespace Crownspire::UI
