#pragma once

#include <cstdint>

#include <QColor>
#include <QString>

#include "ui/widgets/CanvasControl.h"
#include "ui/widgets/ControlDrawing.h"

namespace carvelle {
class PictureBook;
}

class QPainter;

namespace carvelle {

// What the LED check boxes share: an on/off state drawn as an LED, lit when
// on, with an optional caption to its right. A press anywhere flips the
// state, then raises Clicked; the press is not tracked further. SetValue
// shows a state that comes from elsewhere and raises nothing.
class LedCheckBase : public CanvasControl {
  Q_OBJECT

 public:
  void SetValue(bool on);
  void PaintMe(QPainter& painter) const;

  // Top of the LED: trunc((H - 12) / 2) with a caption, 0 without.
  static int LedTop(int height, bool has_caption);

  bool current_value = false;
  int64_t group_type = 0;  // the host's tag; never read by the control
  QString caption_text;
  QColor fcolor = Rgb(0xFFFFFF);
  int64_t text_size = 11;

 signals:
  void Clicked();
  void OpenMe();

 protected:
  enum class Background { kTexture, kNone, kFlat };
  LedCheckBase(carvelle::PictureBook& pictures, QWidget* parent, int index, Background background);

  void SetCaption(const QString& text);
  void EventOpen() override;
  bool EventMouseDown(int x, int y) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Background background_;

 protected:
  carvelle::PictureBook& pictures_;
};

}  // namespace carvelle

// The LED check box on the panel texture.
class LedCheck : public carvelle::LedCheckBase {
  Q_OBJECT
 public:
  LedCheck(carvelle::PictureBook& pictures, QWidget* parent = nullptr, int index = -1);
  using LedCheckBase::SetCaption;
  QSize sizeHint() const override { return QSize(138, 20); }
};

// The LED check box without a background; black caption by default.
class PlainLedCheck : public carvelle::LedCheckBase {
  Q_OBJECT
 public:
  PlainLedCheck(carvelle::PictureBook& pictures, QWidget* parent = nullptr, int index = -1);
  using LedCheckBase::SetCaption;
  QSize sizeHint() const override { return QSize(91, 13); }
};

// The LED check box on a flat dark grey background.
class LabelledLedCheck : public carvelle::LedCheckBase {
  Q_OBJECT
 public:
  LabelledLedCheck(carvelle::PictureBook& pictures, QWidget* parent = nullptr, int index = -1);
  QSize sizeHint() const override { return QSize(85, 14); }
};

// The LED alone, centred in a control that makes itself 20 x 20 on opening.
class LedOnlyCheck : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  LedOnlyCheck(carvelle::PictureBook& pictures, QWidget* parent = nullptr, int index = -1);

  void SetValue(bool on);
  QSize sizeHint() const override { return QSize(20, 20); }

  bool current_value = false;

 signals:
  void Clicked();

 protected:
  void EventOpen() override;
  bool EventMouseDown(int x, int y) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  carvelle::PictureBook& pictures_;
};
