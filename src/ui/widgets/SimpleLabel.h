#pragma once

#include <cstdint>

#include <QColor>
#include <QImage>
#include <QString>

#include "ui/widgets/CanvasControl.h"

class QPainter;

// A one-line label with its own font, colours and changing text. Opaque,
// it renders the text centred into a picture of its size filled with its
// background and paints that picture; transparent, it draws the text
// straight onto the window at x 2. Raises no events. Blank until the host
// calls InitializeMe.
class SimpleLabel : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  explicit SimpleLabel(QWidget* parent = nullptr, int index = -1);

  // Sets the label up in one call and renders `caption`. `reserved` is not
  // used.
  void InitializeMe(const QString& caption, const QString& font_name,
                    int64_t font_size, bool bold, int64_t reserved,
                    QColor back_color, QColor text_color, bool transparent);
  // Shows a new text: renders the opaque picture anew at the control's
  // current size and repaints. Nothing is compared with the old text.
  void Caption(const QString& text);
  // Moves and sizes the control and starts an empty picture of that size;
  // the text shows again after the next Caption.
  void SetBounds(int left, int top, int width, int height);
  // Draws the opaque picture at (0, 0) at its own size.
  void PaintMe(QPainter& painter) const;

  QSize sizeHint() const override { return QSize(46, 16); }

  QString text_font;
  int64_t text_font_size = 0;
  QColor fore_colour = QColor(0, 0, 0);
  bool is_bold = false;
  QColor back_colour = QColor(0, 0, 0);
  QImage drawn_picture;
  QString caption_text;
  bool is_transparent = false;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont LabelFont() const;
};
