#pragma once

#include <cstdint>

#include <QColor>
#include <QImage>
#include <QString>

#include "ui/widgets/CanvasControl.h"
#include "ui/widgets/ControlDrawing.h"

namespace carvelle {
class PictureBook;
}

class QPainter;

// The small skinned push button of the MIDI setup window's tabs: every
// click raises Changed. Style 16 and 18 pick
// the skin; any other style paints nothing. Opening resets fore_colour to
// black and topOffset to 0 before OpenMe, so hosts set them there.
class TabButton : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  TabButton(carvelle::PictureBook& pictures, QWidget* parent = nullptr, int index = -1);

  void SetCaption(const QString& text);
  void Clicked();
  void PaintMe(QPainter& painter) const;
  QSize sizeHint() const override { return QSize(198, 16); }

  QImage background_picture;             // for the host; no style draws it
  int64_t style_index = 0;
  int64_t font_size = 12;  // baseline distance from the top; text size is 11
  QString caption_text;
  bool down = false;
  QColor fore_colour = carvelle::Rgb(0x000000);
  int64_t top_offset = 2;

 signals:
  void OpenMe();
  void Changed();

 protected:
  void EventOpen() override;
  bool EventMouseDown(int x, int y) override;
  void EventMouseUp(int x, int y) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  carvelle::PictureBook& pictures_;
};
