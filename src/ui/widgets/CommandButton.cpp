/*
 * Runs the button from its configuration to the click. Opening resets the state and raises OpenMe,
 * where the host sets caption, command and style; PaintMe then draws from the public fields,
 * choosing the look by style. A press opens the own menu, goes to the host as a contextual press,
 * or is held through is_down until the release, which ends in Clicked when ReleaseHeld reports a
 * click. Fields written directly cause no repaint, unlike SetCaption and SetValue.
 */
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
  // Slot 0 of both lists is a placeholder, so entries start at 1. With the texts "", "Open", "-"
  // and "Close" and a count of 3, Open gets the tag 1 and Close the tag 3: the separator uses up
  // 2. A count beyond the list stops at its end.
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
  // Brightening keeps alpha, so whatever the two pieces leave uncovered stays transparent.
  QImage work = ChangeBrightnessAbsolute(BlankPicture(width, height), 15);
  {
    QPainter p(&work);
    p.drawImage(0, 0, left);
    // Drawn second, so the right piece lies over the left one where they overlap; at width 80 it
    // starts at x 70.
    p.drawImage(width - 10, 0, right);
  }
  painter.drawImage(0, 0, down ? ChangeBrightnessAbsolute(work, -30) : work);
}

}  // namespace carvelle

CommandButton::CommandButton(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index), pictures_(pictures) {}

QSize CommandButton::sizeHint() const { return QSize(80, 18); }

bool CommandButton::EventMouseWheel(int x, int y, int delta_x, int delta_y) {
  emit MouseWheel(x, y, delta_x, delta_y);
  return false;
}

void CommandButton::EventOpen() {
  // The reset comes first, so that a state the host sets in its OpenMe handler survives.
  current_value = false;
  is_down = false;
  emit OpenMe();
}

void CommandButton::SetMe(const QString& caption,
                   std::optional<carvelle::Command> click_command,
                   int64_t style) {
  caption_text = caption;
  command = click_command;
  style_ = style;
  switch (style) {
    case 77:
      justification = 1;
      text_font_size = 11;
      break;
    case 201:
    case 202:
    case 203:
      SetJustific(1, 11, 0, 1);
      break;
    default:
      return;  // any other style keeps every colour and the layout
  }
  // Reached by styles 77 and 201 to 203. The on colours are left to SetValue, apart from the on
  // text colour that 201 sets here.
  back_colour = Rgb(0x352E43);
  back_colour_down = Rgb(0x202020);
  up_frame = Rgb(0x2D8CBA);
  down_frame = Rgb(0x000000);
  fore_colour = Rgb(style == 203 ? 0xFFFFFF : 0x000000);
  if (style == 201) fore_colour_on = Rgb(0x000000);
  if (style == 203) resize(width(), 17);
}

void CommandButton::SetJustific(int64_t justific, int64_t font_size,
                         int64_t left_offset, int64_t top_offset) {
  justification = justific;
  text_font_size = font_size;
  text_left_offset = left_offset;
  text_top_offset = top_offset;
}

void CommandButton::SetCaption(const QString& text) {
  caption_text = text;
  RedrawAll(false);
}

void CommandButton::SetValue(bool on, QColor back_on, QColor fore_on) {
  back_colour_on = back_on;
  fore_colour_on = fore_on;
  current_value = on;
  RedrawAll(false);
}

void CommandButton::AddMenuItem(const QString& text, bool mark, bool /*flag*/) {
  // The texts, the checks and the count must grow together. Both lists start with one placeholder,
  // so the first entry lands at index 1 and the count equals the last index.
  menu_items.push_back(text);
  menu_checks.push_back(mark);
  ++menu_items_count;
}

void CommandButton::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
}

int CommandButton::CaptionLeft() const {
  if (justification == 0) return 0;
  return carvelle::CentredTextX(
      width(), carvelle::TextWidth(carvelle::SystemFont(text_font_size), caption_text));
}

void CommandButton::PaintMe(QPainter& painter) const {
  using carvelle::DrawTextAt;
  const int w = width();
  const int h = height();
  const int cx = CaptionLeft();
  const int size = static_cast<int>(text_font_size);
  painter.setFont(carvelle::SystemFont(size));
  switch (style_) {
    case 77:
      // On and off are both drawn in the on colours; the state itself shows in the bold caption.
      painter.fillRect(0, 0, w, h, back_colour_on);
      painter.setPen(fore_colour_on);
      painter.drawRect(0, 0, w - 1, h - 1);
      painter.setFont(carvelle::SystemFont(size, current_value));
      DrawTextAt(painter, cx, size, caption_text);
      return;
    case 0: {
      const int lx = static_cast<int>(text_left_offset);
      const int ty = static_cast<int>(text_top_offset);
      painter.setPen(Qt::NoPen);
      if (!is_down) {
        painter.setBrush(current_value ? back_colour_on : back_colour);
        painter.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 0.5, 0.5);
        painter.setPen(current_value ? fore_colour_on : fore_colour);
        DrawTextAt(painter, cx + lx, ty + size, caption_text);
      } else {
        painter.setBrush(back_colour_down);
        painter.drawRoundedRect(QRectF(0, 0, w, h), 2, 2);
      }
      // Light edge on top and left when released, dark when pressed.
      painter.setPen(is_down ? down_frame : up_frame);
      painter.drawLine(1, 0, w - 1, 0);
      painter.drawLine(0, 1, 0, h - 1);
      painter.setPen(is_down ? up_frame : down_frame);
      painter.drawLine(1, h - 1, w - 1, h - 1);
      painter.drawLine(w - 1, 1, w - 1, h - 1);
      // The pressed caption goes on last, one pixel right and one up: with size 12 and no offsets
      // its baseline moves from 12 to 11. It takes fore_colour even while the button is on.
      if (is_down) {
        painter.setPen(fore_colour);
        DrawTextAt(painter, cx + lx + 1, ty + size - 1, caption_text);
      }
      return;
    }
    case 201:
    case 202: {
      const bool small = style_ == 201;
      carvelle::PaintTwoPieceSkin(
          painter, w, h, carvelle::ControlPicture(pictures_, small ? "ButtSlvL" : "ButtSlvL18"),
          carvelle::ControlPicture(pictures_, small ? "ButtSlvR" : "ButtSlvR18"), is_down);
      // On, and not held down, the button is lit in its on colours.
      const bool lit = current_value && !is_down;
      if (lit) painter.fillRect(1, 1, w - 2, h - 2, back_colour_on);
      painter.setPen(lit ? fore_colour_on : fore_colour);
      DrawTextAt(painter, cx, static_cast<int>(text_top_offset) + size, caption_text);
      return;
    }
    case 203: {
      QImage strip = carvelle::BlankPicture(w, h);
      {
        QPainter p(&strip);
        const QImage& left = carvelle::ControlPicture(pictures_, "ButtDjL");
        // At width 200 this copy starts at x 50, the next one at 0 is drawn over it, and the right
        // end piece starts at 197.
        if (w > 150) p.drawImage(w - 150, 0, left);
        p.drawImage(0, 0, left);
        p.drawImage(w - 3, 0, carvelle::ControlPicture(pictures_, "ButtDjR"));
      }
      painter.drawImage(
          0, 0, is_down ? carvelle::ChangeBrightnessAbsolute(strip, -30) : strip);
      painter.setPen(fore_colour);
      DrawTextAt(painter, cx, static_cast<int>(text_top_offset) + size + 1, caption_text);
      return;
    }
    case 9:
      painter.setBrush(Qt::NoBrush);
      painter.setPen(Rgb(0x000000));
      painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 1, 1);
      painter.setPen(Rgb(0xC0C0C0));
      painter.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 1, 1);
      painter.drawImage(2, 2, background_picture);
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
  // An own menu comes before everything else, a contextual press included. Neither of these two
  // early paths calls PressHeld, so they start no held press.
  if (menu_items_count >= 1) {
    // Raised before the menu is built, so a directly connected host can still change the entries.
    emit MenuStatus();
    OpenMenu(x, y);
    return false;
  }
  if (IsContextualClick() && takes_contextual_press_) {
    emit ContextualPress();
    return false;
  }
  return PressHeld(is_down);
}

void CommandButton::EventMouseUp(int x, int y) {
  if (ReleaseHeld(is_down, x, y)) Clicked();
}

void CommandButton::Clicked() {
  if (!command) {
    emit Changed();
    return;
  }
  emit CommandClicked(*command);
}

void CommandButton::OpenMenu(int /*x*/, int /*y*/) {
  // The menu opens at the button's lower-left corner.
  QMenu* menu = carvelle::BuildOwnMenu(menu_items, menu_checks, menu_items_count, this);
  // exec waits until the menu closes and returns null when nothing was chosen, which becomes tag
  // 0; real tags start at 1. The tag is read before the delete because the menu owns its actions.
  // The third entry has tag 3 and raises PopMenu(2).
  const QAction* chosen = menu->exec(mapToGlobal(QPoint(0, height())));
  const int tag = chosen ? chosen->data().toInt() : 0;
  delete menu;
  if (tag >= 1) emit PopMenu(tag - 1);
}
