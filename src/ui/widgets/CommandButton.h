#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Command.h"
#include "ui/widgets/CanvasControl.h"
#include "ui/widgets/ControlDrawing.h"

namespace carvelle {
class PictureBook;
}

class QMenu;
class QPainter;

// The command button placed on nearly every window. It paints itself in one
// of its looks (Style: 0 drawn, 9 framed picture, 77 toggle, 201 and 202
// two-piece skins, lit in the on colours while on, 203 strip skin; any
// other style paints nothing) and on a
// click either raises CommandClicked with its command or, without one,
// raises Changed to its host. A button with entries of
// its own menu opens that menu on every press instead.
//
// The host configures the button in its OpenMe handler, usually with one
// SetMe call. Created by its window, lives as long as the window.
class CommandButton : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  // No command: a click raises Changed to the host.
  static constexpr std::nullopt_t kRaiseChanged = std::nullopt;

  CommandButton(carvelle::PictureBook& pictures, QWidget* parent = nullptr, int index = -1);

  // Stores caption, command (kRaiseChanged for none) and style, then the
  // style's colours and text layout; style 203 also makes the button 17
  // pixels high. Requests no repaint.
  void SetMe(const QString& caption,
             std::optional<carvelle::Command> click_command, int64_t style);
  void SetCaption(const QString& text);
  // Stores the on colours and the on state, then repaints.
  void SetValue(bool on, QColor back_on, QColor fore_on);
  // Appends one entry to the own menu; "-" is a separator that still takes
  // its number. `flag` has no effect.
  void AddMenuItem(const QString& text, bool mark, bool flag = false);
  // Performs the button's action, as a click does.
  void Clicked();
  void SetBounds(int left, int top, int width, int height);
  // Paints the button into `painter` at the control's size.
  void PaintMe(QPainter& painter) const;

  // Left end of the caption: 0, or centred when justification is not 0.
  int CaptionLeft() const;

  QSize sizeHint() const override;

  // Public properties, as hosts read and write them.
  // What a click raises CommandClicked with; none raises Changed instead.
  std::optional<carvelle::Command> command;
  QImage background_picture;
  QColor up_frame = carvelle::Rgb(0x000000);
  QColor down_frame = carvelle::Rgb(0x000000);
  QColor back_colour = carvelle::Rgb(0x000000);
  QColor back_colour_down = carvelle::Rgb(0x000000);
  QColor back_colour_on = carvelle::Rgb(0x000000);
  QColor fore_colour = carvelle::Rgb(0x000000);
  QColor fore_colour_on = carvelle::Rgb(0x000000);
  int64_t text_font_size = 0;
  int64_t text_left_offset = 0;
  int64_t text_top_offset = 0;
  int64_t justification = 0;
  bool current_value = false;
  QString caption_text;
  bool is_down = false;
  std::vector<QString> menu_items{QString()};
  int64_t menu_items_count = 0;
  std::vector<bool> menu_checks{false};
  int64_t tag = 0;

  int64_t Style() const { return style_; }

  // Set by a host that takes the contextual presses of a button without an
  // own menu: such a press then only raises ContextualPress. Off at first,
  // when a contextual press is a plain press.
  void SetTakesContextualPress(bool takes) { takes_contextual_press_ = takes; }

 signals:
  void OpenMe();
  void Changed();
  // A click on a button with a command: `command` is to be carried out.
  void CommandClicked(carvelle::Command command);
  // The chosen entry of the own menu, 0-based, separators counted.
  void PopMenu(int entry);
  // A contextual press the host takes (SetTakesContextualPress).
  void ContextualPress();
  void MenuStatus();
  // The wheel over the button, for the host; the button itself does not
  // handle it (deltas as CanvasControl gives them).
  void MouseWheel(int x, int y, int delta_x, int delta_y);

 protected:
  void EventOpen() override;
  bool EventMouseDown(int x, int y) override;
  void EventMouseUp(int x, int y) override;
  bool EventMouseWheel(int x, int y, int delta_x, int delta_y) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetJustific(int64_t justific, int64_t font_size, int64_t left_offset,
                   int64_t top_offset);
  void OpenMenu(int x, int y);

  int64_t style_ = 0;
  bool takes_contextual_press_ = false;

 private:
  carvelle::PictureBook& pictures_;
};

namespace carvelle {

// Builds the pop-up menu of a button's own entries: entry i (1-based) shows
// texts[i], carries the tag i and a check mark when checks[i]; "-" is a
// separator. The menu belongs to the caller.
QMenu* BuildOwnMenu(const std::vector<QString>& texts,
                    const std::vector<bool>& checks, int64_t count,
                    QWidget* parent);

// Paints a two-piece skin: a blank W x H picture brightened by 15, the left
// piece at (0, 0) and the right one at (W - 10, 0); pressed, the picture is
// darkened by 30 before it is drawn.
void PaintTwoPieceSkin(QPainter& painter, int width, int height,
                       const QImage& left, const QImage& right, bool down);

}  // namespace carvelle
