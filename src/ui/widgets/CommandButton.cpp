#include "ui/widgets/CommandButton.h"

#include <QAction>
#include <QMenu>
#include <QPainter>


using carvelle::Rgb;

namespace carvelle {

QMenu* BuildOwnMenu(const std::vector<QString>& texts,
                    const std::vector<bool>& checks, int64_t count,
                    QWidget* parent) {
  auto* menu = new QMenu(parent);
  for (int64_t i = 1; i <= count && i < static_cast<int64_t>(texts.size());
       ++i) {
    if (texts[i] == QStringLiteral("-")) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(texts[i]);
    action->setData(static_cast<qlonglong>(i));
    if (i < static_cast<int64_t>(checks.size()) && checks[i]) {
      action->setCheckable(true);
      action->setChecked(true);
    }
  }
  return menu;
}

void PaintTwoPieceSkin(QPainter& painter, int width, int height,
                       const QImage& left, const QImage& right, bool down) {
  QImage work = ChangeBrightnessAbsolute(BlankPicture(width, height), 15);
  {
    QPainter p(&work);
    p.drawImage(0, 0, left);
    p.drawImage(width - 10, 0, right);
  }
  painter.drawImage(0, 0, down ? ChangeBrightnessAbsolute(work, -30) : work);
}

}  // namespace carvelle

CommandButton::CommandButton(QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index) {}

QSize CommandButton::sizeHint() const { return QSize(80, 18); }

bool CommandButton::EventMouseWheel(int x, int y, int delta_x, int delta_y) {
  emit MouseWheel(x, y, delta_x, delta_y);
  return false;
}

void CommandButton::EventOpen() {
  Value = false;
  Down = false;
  emit OpenMe();
}

void CommandButton::SetMe(const QString& caption,
                   std::optional<carvelle::Command> click_command,
                   int64_t style) {
  Caption = caption;
  command = click_command;
  style_ = style;
  switch (style) {
    case 77:
      Justific = 1;
      FontSize = 11;
      break;
    case 201:
    case 202:
    case 203:
      SetJustific(1, 11, 0, 1);
      break;
    default:
      return;  // any other style keeps every colour and the layout
  }
  BackColor = Rgb(0x352E43);
  BackColorDn = Rgb(0x202020);
  UpFrame = Rgb(0x2D8CBA);
  DnFrame = Rgb(0x000000);
  ForeColor = Rgb(style == 203 ? 0xFFFFFF : 0x000000);
  if (style == 201) ForeColorOn = Rgb(0x000000);
  if (style == 203) resize(width(), 17);
}

void CommandButton::SetJustific(int64_t justific, int64_t font_size,
                         int64_t left_offset, int64_t top_offset) {
  Justific = justific;
  FontSize = font_size;
  leftOffset = left_offset;
  topOffset = top_offset;
}

void CommandButton::SetCaption(const QString& text) {
  Caption = text;
  reDraw(false);
}

void CommandButton::SetValue(bool on, QColor back_on, QColor fore_on) {
  BackColorOn = back_on;
  ForeColorOn = fore_on;
  Value = on;
  reDraw(false);
}

void CommandButton::AddMenuItem(const QString& text, bool mark, bool /*flag*/) {
  menu_items.push_back(text);
  menu_checks.push_back(mark);
  ++MenuItemsCount;
}

void CommandButton::setBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
}

int CommandButton::CaptionLeft() const {
  if (Justific == 0) return 0;
  return carvelle::CentredTextX(
      width(), carvelle::TextWidth(carvelle::SystemFont(FontSize), Caption));
}

void CommandButton::PaintMe(QPainter& painter) const {
  using carvelle::DrawTextAt;
  const int w = width();
  const int h = height();
  const int cx = CaptionLeft();
  const int size = static_cast<int>(FontSize);
  painter.setFont(carvelle::SystemFont(size));
  switch (style_) {
    case 77:
      painter.fillRect(0, 0, w, h, BackColorOn);
      painter.setPen(ForeColorOn);
      painter.drawRect(0, 0, w - 1, h - 1);
      painter.setFont(carvelle::SystemFont(size, Value));
      DrawTextAt(painter, cx, size, Caption);
      return;
    case 0: {
      const int lx = static_cast<int>(leftOffset);
      const int ty = static_cast<int>(topOffset);
      painter.setPen(Qt::NoPen);
      if (!Down) {
        painter.setBrush(Value ? BackColorOn : BackColor);
        painter.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 0.5, 0.5);
        painter.setPen(Value ? ForeColorOn : ForeColor);
        DrawTextAt(painter, cx + lx, ty + size, Caption);
      } else {
        painter.setBrush(BackColorDn);
        painter.drawRoundedRect(QRectF(0, 0, w, h), 2, 2);
      }
      // Light edge on top and left when released, dark when pressed.
      painter.setPen(Down ? DnFrame : UpFrame);
      painter.drawLine(1, 0, w - 1, 0);
      painter.drawLine(0, 1, 0, h - 1);
      painter.setPen(Down ? UpFrame : DnFrame);
      painter.drawLine(1, h - 1, w - 1, h - 1);
      painter.drawLine(w - 1, 1, w - 1, h - 1);
      if (Down) {
        painter.setPen(ForeColor);
        DrawTextAt(painter, cx + lx + 1, ty + size - 1, Caption);
      }
      return;
    }
    case 201:
    case 202: {
      const bool small = style_ == 201;
      carvelle::PaintTwoPieceSkin(
          painter, w, h,
          carvelle::ControlPicture(small ? "ButtSlvL" : "ButtSlvL18"),
          carvelle::ControlPicture(small ? "ButtSlvR" : "ButtSlvR18"), Down);
      // On, and not held down, the button is lit in its on colours.
      const bool lit = Value && !Down;
      if (lit) painter.fillRect(1, 1, w - 2, h - 2, BackColorOn);
      painter.setPen(lit ? ForeColorOn : ForeColor);
      DrawTextAt(painter, cx, static_cast<int>(topOffset) + size, Caption);
      return;
    }
    case 203: {
      QImage strip = carvelle::BlankPicture(w, h);
      {
        QPainter p(&strip);
        const QImage& left = carvelle::ControlPicture("ButtDjL");
        if (w > 150) p.drawImage(w - 150, 0, left);
        p.drawImage(0, 0, left);
        p.drawImage(w - 3, 0, carvelle::ControlPicture("ButtDjR"));
      }
      painter.drawImage(
          0, 0, Down ? carvelle::ChangeBrightnessAbsolute(strip, -30) : strip);
      painter.setPen(ForeColor);
      DrawTextAt(painter, cx, static_cast<int>(topOffset) + size + 1, Caption);
      return;
    }
    case 9:
      painter.setBrush(Qt::NoBrush);
      painter.setPen(Rgb(0x000000));
      painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 1, 1);
      painter.setPen(Rgb(0xC0C0C0));
      painter.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 1, 1);
      painter.drawImage(2, 2, BackG);
      return;
    default:
      return;  // nothing: the window shows through
  }
}

void CommandButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintMe(painter);
}

bool CommandButton::EventMouseDown(int x, int y) {
  if (MenuItemsCount >= 1) {
    emit MenuStatus();
    OpenMenu(x, y);
    return false;
  }
  if (IsContextualClick() && PopRight && PopRight()) return false;
  return PressHeld(Down);
}

void CommandButton::EventMouseUp(int x, int y) {
  if (ReleaseHeld(Down, x, y)) Clicked();
}

void CommandButton::Clicked() {
  if (!command) {
    emit Changed();
    return;
  }
  carvelle::SendCommand(*command);
}

void CommandButton::OpenMenu(int /*x*/, int /*y*/) {
  // The menu opens at the button's lower-left corner.
  QMenu* menu = carvelle::BuildOwnMenu(menu_items, menu_checks, MenuItemsCount, this);
  const QAction* chosen = menu->exec(mapToGlobal(QPoint(0, height())));
  const int tag = chosen ? chosen->data().toInt() : 0;
  delete menu;
  if (tag >= 1) emit PopMenu(tag - 1);
}
