#include "ui/editor/PanelButton.h"

#include <QPainter>

#include "pictures/PictureBook.h"
#include "pictures/Pictures.h"
#include "ui/widgets/ControlDrawing.h"

namespace {

constexpr int kRightEdgeWidth = 3;
constexpr int kCaptionBaseline = 13;
// The pressed look: the skin 30 steps darker, the caption unchanged.
constexpr int kPressedBrightness = -30;

}  // namespace

PanelButton::PanelButton(carvelle::PictureBook& pictures, int left, int top, int width, int height,
                         const QString& caption, carvelle::Command command)
    : left_px(left),
      top_px(top),
      height_px(height),
      width_px(width),
      command(command),
      caption_text(caption),
      pictures_(pictures) {}

QImage PanelButton::Picture() const {
  QImage skin = carvelle::BlankPicture(width_px, height_px);
  {
    QPainter p(&skin);
    p.drawImage(0, 0, pictures_.ButtDjL());
    p.drawImage(width_px - kRightEdgeWidth, 0, pictures_.ButtDjR());
  }
  if (button_down) skin = carvelle::ChangeBrightnessAbsolute(skin, kPressedBrightness);
  // The skin's rounded corners show the controls' ground, so the picture
  // is opaque and a pressed face drawn over the panel leaves nothing behind
  // when the button is drawn up again.
  QImage image = carvelle::BlankPicture(width_px, height_px);
  QPainter p(&image);
  DrawParGBack(p, QPoint(0, 0), QRect(0, 0, width_px, height_px));
  p.drawImage(0, 0, skin);
  const QFont font = carvelle::SystemFont(11);
  p.setFont(font);
  p.setPen(carvelle::Rgb(0xDDDDDD));
  carvelle::DrawTextAt(p, carvelle::CentredTextX(width_px, carvelle::TextWidth(font, caption_text)),
                       kCaptionBaseline, caption_text);
  return image;
}

bool PanelButton::DrawButton(QPainter& g, bool show) const {
  if (show) g.drawImage(left_px, top_px, Picture());
  return show;
}

bool PanelButton::Contains(int x, int y) const {
  return left_px <= x && x <= left_px + width_px && top_px <= y && y <= top_px + height_px;
}

bool PanelButton::isMe(int x, int y) {
  if (!Contains(x, y)) return false;
  button_down = true;
  return true;
}
