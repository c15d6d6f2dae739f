#include "ui/editor/PanelButton.h"

#include <QPainter>

#include "pictures/Pictures.h"
#include "ui/widgets/ControlDrawing.h"

namespace {

constexpr int kRightEdgeWidth = 3;
constexpr int kCaptionBaseline = 13;
// The pressed look: the skin 30 steps darker, the caption unchanged.
constexpr int kPressedBrightness = -30;

}  // namespace

PanelButton::PanelButton(int left, int top, int width, int height, const QString& caption,
                           carvelle::Command command)
    : Left(left), Top(top), Height(height), Width(width), command(command), Caption(caption) {}

QImage PanelButton::Picture() const {
  QImage skin = carvelle::BlankPicture(Width, Height);
  {
    QPainter p(&skin);
    p.drawImage(0, 0, ButtDjL());
    p.drawImage(Width - kRightEdgeWidth, 0, ButtDjR());
  }
  if (ButDown) skin = carvelle::ChangeBrightnessAbsolute(skin, kPressedBrightness);
  // The skin's rounded corners show the controls' ground, so the picture
  // is opaque and a pressed face drawn over the panel leaves nothing behind
  // when the button is drawn up again.
  QImage image = carvelle::BlankPicture(Width, Height);
  QPainter p(&image);
  DrawParGBack(p, QPoint(0, 0), QRect(0, 0, Width, Height));
  p.drawImage(0, 0, skin);
  const QFont font = carvelle::SystemFont(11);
  p.setFont(font);
  p.setPen(carvelle::Rgb(0xDDDDDD));
  carvelle::DrawTextAt(p, carvelle::CentredTextX(Width, carvelle::TextWidth(font, Caption)), kCaptionBaseline,
                       Caption);
  return image;
}

bool PanelButton::DrawButton(QPainter& g, bool show) const {
  if (show) g.drawImage(Left, Top, Picture());
  return show;
}

bool PanelButton::Contains(int x, int y) const {
  return Left <= x && x <= Left + Width && Top <= y && y <= Top + Height;
}

bool PanelButton::isMe(int x, int y) {
  if (!Contains(x, y)) return false;
  ButDown = true;
  return true;
}

void PanelButton::Action() const { carvelle::SendCommand(command); }
