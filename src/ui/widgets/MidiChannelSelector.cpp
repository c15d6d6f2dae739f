/*
 * Shows a channel choice as text in a drawn field and changes it through a pop-up menu. A press
 * runs PopChan, which waits for the menu, decodes the chosen tag, emits Changed and then updates
 * the text through SetChannel.
 */
#include "ui/widgets/MidiChannelSelector.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPainter>

#include "ui/widgets/ControlDrawing.h"

MidiChannelSelector::MidiChannelSelector(QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index) {}

void MidiChannelSelector::EventOpen() {
  emit OpenMe();
  resize(110, 18);
}

void MidiChannelSelector::SetChannel(int64_t channel) {
  caption_text = channel == 0 ? QStringLiteral("All Channels")
                     : QStringLiteral("Channel ") + QString::number(channel);
  RedrawAll(false);
}

void MidiChannelSelector::DrawArrDown(QPainter& painter, int x, int y) {
  // Each row loses a pixel at both ends: row 0 runs from x to x + 8, and row 4 is the single point
  // x + 4.
  for (int row = 0; row < 5; ++row) {
    painter.drawLine(x + row, y + row, x + 8 - row, y + row);
  }
}

QMenu* MidiChannelSelector::BuildMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->addAction(QStringLiteral("All Channels"))->setData(100);
  for (int channel = 1; channel <= 16; ++channel) {
    menu->addAction(QStringLiteral("Channel ") + QString::number(channel))
        ->setData(100 + channel);
  }
  return menu;
}

void MidiChannelSelector::PopChan() {
  QMenu* menu = BuildMenu(this);
  const QAction* chosen = menu->exec(QCursor::pos());
  // The tag must be read before the menu is deleted, because the menu owns its actions.
  const int tag = chosen ? chosen->data().toInt() : 0;
  delete menu;
  if (chosen == nullptr) return;
  // Undoes the offset of BuildMenu: tag 100 gives 0 for all channels, tag 116 gives 16.
  const int channel = tag - 100;
  if (channel < 0 || channel > 16) return;
  emit Changed(channel);
  SetChannel(channel);
}

bool MidiChannelSelector::EventMouseDown(int, int) {
  PopChan();
  return false;
}

void MidiChannelSelector::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width();
  const int h = height();
  painter.fillRect(0, 0, w, h, carvelle::Rgb(0x000000));
  painter.setPen(carvelle::Rgb(0xB6B6B6));
  // The pen draws an outline one pixel larger than the given size, so the 1 is taken off to keep
  // the right and bottom edges visible.
  painter.drawRect(0, 0, w - 1, h - 1);
  painter.setPen(carvelle::Rgb(0xFFFFFF));
  painter.setFont(carvelle::SystemFont(12));
  carvelle::DrawTextAt(painter, 5, 14, caption_text);
  painter.setPen(carvelle::Rgb(0xC0C0C0));
  DrawArrDown(painter, 96, 7);
}
