/*
 * Paints one category box through an off-screen image and turns mouse presses, hovering and text
 * drags into signals for the host. The setters store a value and ask for a later repaint, so
 * several changes in a row can end in one paint. Painting renders DrawLab into the image, with the
 * texts and positions that Texts works out from the current font and height, and then copies the
 * image to the widget.
 */
#include "ui/widgets/CategoryBox.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QFontMetricsF>
#include <QPainter>

#include "ui/widgets/ControlDrawing.h"

namespace {

constexpr int kStripWidth = CategoryBox::kWidth - CategoryBox::kNameWidth;
constexpr int kBaseline = 14;
constexpr int kCaptionLeft = 6;
constexpr int kTextPoints = 12;

constexpr QRgb kLit = 0x0078D7;
constexpr QRgb kLitFrame = 0x000000;
constexpr QRgb kPlain = 0x000000;
constexpr QRgb kPlainFrame = 0x2C2C2C;
constexpr QRgb kCaption = 0xFFFFFF;
constexpr QRgb kHoverCaption = 0xFFE9D2;
constexpr QRgb kCount = 0xFFFFFF;

bool CarriesText(const QMimeData* mime) { return mime != nullptr && mime->hasText(); }

}  // namespace

CategoryBox::CategoryBox(QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index), textcolor(carvelle::Rgb(kCaption)) {
  resize(kWidth, kHeight);
}

void CategoryBox::EventOpen() {
  setAcceptDrops(true);
  resize(kWidth, height());
  background = QImage(kWidth, kHeight, QImage::Format_RGB32);
}

void CategoryBox::Refresh() { repaint(); }

void CategoryBox::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void CategoryBox::SetCountText(const QString& text) {
  count_text_ = text;
  update();
}

void CategoryBox::SetBackColour(QColor colour) {
  back_colour_ = colour;
  update();
}

void CategoryBox::SetCurrentCategory(int category) {
  current_category_ = category;
  update();
}

void CategoryBox::DrawLab(QPainter& g) const {
  const int h = height();
  // Until SetCurrentCategory is called the current category is 0, so the box with index 0 starts
  // out lit.
  const bool lit = current_category_ == Index();
  // The frame is drawn over the fill's edge pixels, as an outline of the
  // whole area.
  g.fillRect(QRect(0, 0, kNameWidth, h), carvelle::Rgb(lit ? kLit : kPlain));
  g.setPen(carvelle::Rgb(lit ? kLitFrame : kPlainFrame));
  g.setBrush(Qt::NoBrush);
  // A one-pixel pen reaches one pixel past the rectangle's size, so the size is one less: the
  // right edge falls on x 169, the last column of the name area.
  g.drawRect(QRect(0, 0, kNameWidth - 1, h - 1));
  g.fillRect(QRect(kNameWidth, 0, kStripWidth, h), back_colour_);

  for (const carvelle::DrawnText& text : Texts()) {
    g.setFont(text.font);
    g.setPen(text.colour);
    g.drawText(text.baseline, text.text);
  }
}

carvelle::DrawnTexts CategoryBox::Texts() const {
  QFont font = this->font();
  font.setBold(false);
  font.setPointSize(kTextPoints);
  const QFontMetricsF metrics(font);
  const int h = height();
  const QString& caption = caption_;
  const QString& count = count_text_;
  // In the strip of 40 pixels, a count 15 pixels wide leaves 12.5 on each side, cut to 12, and
  // starts at x 182. A count wider than the strip by two pixels or more gets a negative offset and
  // starts inside the name area.
  const double w = metrics.horizontalAdvance(count);
  return {
      {caption, font, textcolor, QPointF(kCaptionLeft, kBaseline), QRectF(kCaptionLeft, 0, kNameWidth - kCaptionLeft - 2, h)},
      {count, font, carvelle::Rgb(kCount), QPointF(kNameWidth + static_cast<int>((kStripWidth - w) / 2), kBaseline),
       QRectF(kNameWidth, 0, kStripWidth, h)},
  };
}

void CategoryBox::paintEvent(QPaintEvent*) {
  if (background.isNull()) background = QImage(kWidth, kHeight, QImage::Format_RGB32);
  {
    // The inner scope ends this painter before the image is copied, so the drawing is complete by
    // then.
    QPainter g(&background);
    DrawLab(g);
  }
  QPainter painter(this);
  painter.drawImage(0, 0, background);
}

bool CategoryBox::EventMouseDown(int x, int y) {
  // Each area raises only its own event: a host that keeps a rename open
  // while its own name is clicked must not see a count click as well.
  const bool on_name = x < kNameWidth;
  if (IsContextualClick()) {
    if (on_name) {
      emit NameMenuAsked(x, y);
    } else {
      emit CountMenuAsked(x, y);
    }
  } else if (on_name) {
    emit NameClicked();
  } else {
    emit CountClicked();
  }
  return true;
}

void CategoryBox::SetTextColour(QColor colour) {
  textcolor = colour;
  // The colour affects nothing but the caption, so the count strip is left out; repaint acts at
  // once instead of waiting as update does.
  repaint(QRect(0, 0, kNameWidth, height()));
}

void CategoryBox::enterEvent(QEnterEvent*) {
  SetTextColour(carvelle::Rgb(kHoverCaption));
}

void CategoryBox::leaveEvent(QEvent*) {
  SetTextColour(carvelle::Rgb(kCaption));
  emit HintChanged(QString());
}

void CategoryBox::dragEnterEvent(QDragEnterEvent* event) {
  // Left unaccepted, a drag without text brings no hint and no drop.
  if (!CarriesText(event->mimeData())) return;
  emit HintChanged(QStringLiteral("Drag to "));
  event->acceptProposedAction();
}

void CategoryBox::dragMoveEvent(QDragMoveEvent* event) {
  if (CarriesText(event->mimeData())) event->acceptProposedAction();
}

void CategoryBox::dragLeaveEvent(QDragLeaveEvent*) {
  emit HintChanged(QString());
}

void CategoryBox::dropEvent(QDropEvent* event) {
  if (!CarriesText(event->mimeData())) return;
  event->acceptProposedAction();
  emit TextDropped(event->mimeData()->text());
  // The drag has ended here: no "Drag to" caption stays behind.
  emit HintChanged(QString());
}
