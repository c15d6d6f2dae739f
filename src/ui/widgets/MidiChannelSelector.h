#pragma once

#include <cstdint>

#include <QString>

#include "ui/widgets/CanvasControl.h"

class QMenu;
class QPainter;

// A drawn MIDI channel selector: a black field showing "All Channels" or
// "Channel n" with a small triangle. A press opens the menu of the 17
// choices; a choice raises Changed (0 all channels, 1..16) and then shows
// it. The control stores no channel, only the text it shows. It makes
// itself 110 x 18 on opening.
class MidiChannelSelector : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  explicit MidiChannelSelector(QWidget* parent = nullptr, int index = -1);

  // Shows a channel: 0 "All Channels", otherwise "Channel " and the number
  // (not range checked). Raises nothing.
  void SetChannel(int64_t channel);
  // Runs the channel menu at the pointer.
  void PopChan();
  // Draws the downward triangle, 9 pixels wide and 5 high, with its
  // top-left corner at (x, y) in the painter's pen.
  static void DrawArrDown(QPainter& painter, int x, int y);
  // The channel menu: "All Channels" with the tag 100, then "Channel 1" to
  // "Channel 16" with the tags 101 to 116. The menu belongs to the caller.
  static QMenu* BuildMenu(QWidget* parent);

  QSize sizeHint() const override { return QSize(110, 18); }

  QString caption_text;

 signals:
  void OpenMe();
  void Changed(int channel);

 protected:
  void EventOpen() override;
  bool EventMouseDown(int x, int y) override;
  void paintEvent(QPaintEvent* event) override;
};
