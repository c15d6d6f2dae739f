/*
 * Shows one bank and program pair as a label with the stored program's name, and lets the mouse
 * change it. The wheel goes through Increment to SelectItem, which stores the pair, repaints and
 * then raises Changed; a click only flips the selected flag. The name is looked up in banks_ at
 * paint time, so a changed name appears with the next repaint.
 */
#include "ui/widgets/GroupSourceRow.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "model/BankNames.h"
#include "model/ProgramBanks.h"
#include "ui/widgets/ControlDrawing.h"

GroupSourceRow::GroupSourceRow(const EditorMemory::ProgramBanks& banks, QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index), banks_(banks) {}

QString GroupSourceRow::SlotLabel() const {
  return carvelle::FormatPrg(bank_number, program_number);
}

int GroupSourceRow::NameLeft() const {
  const QFontMetrics metrics(carvelle::SystemFont(12, true));
  // Measured in the font of a selected row whatever the current state, so the name does not shift
  // sideways when the selection flips.
  return std::max(50, 5 + metrics.horizontalAdvance(carvelle::FormatPrg(11, 127)) + 6);
}

void GroupSourceRow::SelectItem(int64_t bank, int64_t program, bool raise,
                               bool send) {
  bank_number = bank;
  program_number = program;
  RedrawAll(false);
  // Raised after the fields are set, so listeners can read the new bank and program from the row.
  if (raise) emit Changed(send);
}

void GroupSourceRow::Increment(int64_t step) {
  const int64_t p = program_number + step;
  if (p >= 0 && p <= 127) {
    SelectItem(bank_number, p, true, true);
  } else if (p >= 128) {
    // Crossing a bank lands on its first program whatever the step: 120 + 20 gives program 0 of
    // the next bank, not 12. Bank 11 is the last one reached.
    if (bank_number <= 10) SelectItem(bank_number + 1, 0, true, true);
  } else if (bank_number > 0) {
    SelectItem(bank_number - 1, 127, true, true);
  }
}

void GroupSourceRow::SetSelected(bool value) {
  selected = value;
  RedrawAll(false);
}

void GroupSourceRow::PaintMe(QPainter& painter) const {
  const int w = width();
  const int h = height();
  painter.fillRect(0, 0, w, h, carvelle::Rgb(selected ? 0x585858 : 0x000000));
  painter.setPen(carvelle::Rgb(0xAAAAAA));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, w - 1, h - 1);
  painter.setFont(carvelle::SystemFont(12, selected));
  painter.setPen(carvelle::Rgb(selected ? 0x9BE2FD : 0xCCCCCC));
  carvelle::DrawTextAt(painter, 5, 15, SlotLabel());
  QString name;
  // Banks and programs outside the stored copy show no name.
  if (bank_number >= 0 && bank_number < EditorMemory::kBankRows && program_number >= 0 &&
      program_number < EditorMemory::kBankColumns) {
    name = banks_[static_cast<size_t>(bank_number)][static_cast<size_t>(program_number)].TrimName();
  }
  painter.setPen(carvelle::Rgb(selected ? 0x9BE2FD : 0xFFFFFF));
  carvelle::DrawTextAt(painter, NameLeft(), 15, name);
}

void GroupSourceRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintMe(painter);
}

bool GroupSourceRow::EventMouseDown(int, int) {
  SetSelected(!selected);
  emit SelectChange();
  return false;
}

bool GroupSourceRow::EventMouseWheel(int, int, int, int delta_y) {
  // Only the sign counts: each event moves one program, however large the turn.
  if (delta_y < 0) Increment(-1);
  if (delta_y > 0) Increment(1);
  return true;
}
