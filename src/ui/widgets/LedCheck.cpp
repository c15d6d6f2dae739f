/*
 * Draws on/off checks with an LED picture and switches them by mouse press. LedCheckBase holds the
 * shared state and drawing, and three of the classes vary its background or text colour;
 * LedOnlyCheck stands apart, with its own toggle and no caption. Value changes go through
 * SetValue, which requests the redraw.
 */
#include "ui/widgets/LedCheck.h"

#include <QPainter>

#include "pictures/PictureBook.h"

namespace carvelle {

namespace {

const QImage& Led(PictureBook& pictures, bool on) {
  return on ? pictures.LedCh1() : pictures.LedCh0();
}

}  // namespace

LedCheckBase::LedCheckBase(carvelle::PictureBook& pictures, QWidget* parent, int index,
                           Background background)
    : CanvasControl(parent, index), background_(background), pictures_(pictures) {}

// With a caption, 12 pixels are centred in the height: 20 gives 4, and 15 gives 1.5, cut to 1.
// Without one the LED sits at the top.
int LedCheckBase::LedTop(int height, bool has_caption) {
  // Truncated toward zero: a control 9 high puts the LED at -1.
  return has_caption ? static_cast<int>((height - 12) / 2.0) : 0;
}

// Does not emit Clicked, so a host can set the state without hearing its own change back.
void LedCheckBase::SetValue(bool on) {
  current_value = on;
  RedrawAll(false);
}

void LedCheckBase::SetCaption(const QString& text) {
  caption_text = text;
  RedrawAll(false);
}

void LedCheckBase::PaintMe(QPainter& painter) const {
  const int w = width();
  const int h = height();
  switch (background_) {
    case Background::kTexture:
      painter.drawImage(QPoint(0, 0), carvelle::ControlPicture(pictures_, "ParGBack"),
                        QRect(0, 0, w, h));
      break;
    case Background::kFlat:
      painter.fillRect(0, 0, w, h, Rgb(0x282828));
      break;
    case Background::kNone:
      break;
  }
  const int y = LedTop(h, !caption_text.isEmpty());
  painter.drawImage(0, y, Led(pictures_, current_value));
  if (caption_text.isEmpty()) return;
  painter.setPen(fcolor);
  painter.setFont(SystemFont(static_cast<int>(text_size)));
  // The caption follows the LED's y: with text_size 12 in a control 20 high it is drawn at 4 + 12
  // = 16.
  DrawTextAt(painter, 24, y + static_cast<int>(text_size), caption_text);
}

void LedCheckBase::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintMe(painter);
}

void LedCheckBase::EventOpen() { emit OpenMe(); }

bool LedCheckBase::EventMouseDown(int, int) {
  // The value flips before the signal, so a slot on Clicked reads the new state. The position is
  // ignored, so a press on the caption counts too.
  SetValue(!current_value);
  emit Clicked();
  return false;
}

}  // namespace carvelle

LedCheck::LedCheck(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : LedCheckBase(pictures, parent, index, Background::kTexture) {}

PlainLedCheck::PlainLedCheck(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : LedCheckBase(pictures, parent, index, Background::kNone) {
  fcolor = carvelle::Rgb(0x000000);
}

LabelledLedCheck::LabelledLedCheck(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : LedCheckBase(pictures, parent, index, Background::kFlat) {}

LedOnlyCheck::LedOnlyCheck(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index), pictures_(pictures) {}

void LedOnlyCheck::SetValue(bool on) {
  current_value = on;
  RedrawAll(false);
}

void LedOnlyCheck::EventOpen() { resize(20, 20); }

bool LedOnlyCheck::EventMouseDown(int, int) {
  SetValue(!current_value);
  emit Clicked();
  return false;
}

void LedOnlyCheck::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The lit picture sets the position in both states, so the LED does not shift when it switches.
  // A picture 13 wide in a control 20 wide starts at 3.5.
  const QImage& on = carvelle::ControlPicture(pictures_, "LED_Ch1");
  painter.drawImage(QPointF((width() - on.width()) / 2.0, (height() - on.height()) / 2.0),
                    carvelle::Led(pictures_, current_value));
}
