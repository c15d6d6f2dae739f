#include "ui/widgets/GroupSourceRow.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "model/BankNames.h"
#include "model/EditorMemory.h"
#include "model/ProgramBanks.h"
#include "ui/widgets/ControlDrawing.h"

GroupSourceRow::GroupSourceRow(QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index) {}

QString GroupSourceRow::GetBankProg() const { return carvelle::FormatPrg(gBank, gProg); }

int GroupSourceRow::NameLeft() const {
  const QFontMetrics metrics(carvelle::SystemFont(12, true));
  return std::max(50, 5 + metrics.horizontalAdvance(carvelle::FormatPrg(11, 127)) + 6);
}

void GroupSourceRow::SelectItem(int64_t bank, int64_t program, bool raise,
                               bool send) {
  gBank = bank;
  gProg = program;
  reDraw(false);
  if (raise) emit Changed(send);
}

void GroupSourceRow::Increment(int64_t step) {
  const int64_t p = gProg + step;
  if (p >= 0 && p <= 127) {
    SelectItem(gBank, p, true, true);
  } else if (p >= 128) {
    if (gBank <= 10) SelectItem(gBank + 1, 0, true, true);
  } else if (gBank > 0) {
    SelectItem(gBank - 1, 127, true, true);
  }
}

void GroupSourceRow::SetSelected(bool value) {
  Selected = value;
  reDraw(false);
}

void GroupSourceRow::PaintMe(QPainter& painter) const {
  const int w = width();
  const int h = height();
  painter.fillRect(0, 0, w, h, carvelle::Rgb(Selected ? 0x585858 : 0x000000));
  painter.setPen(carvelle::Rgb(0xAAAAAA));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, w - 1, h - 1);
  painter.setFont(carvelle::SystemFont(12, Selected));
  painter.setPen(carvelle::Rgb(Selected ? 0x9BE2FD : 0xCCCCCC));
  carvelle::DrawTextAt(painter, 5, 15, GetBankProg());
  QString name;
  // Banks and programs outside the stored copy show no name.
  if (gBank >= 0 && gBank < EditorMemory::kBankRows && gProg >= 0 &&
      gProg < EditorMemory::kBankColumns) {
    name = EditorMemory::State()
               .stored_banks[static_cast<size_t>(gBank)][static_cast<size_t>(gProg)]
               .trimName();
  }
  painter.setPen(carvelle::Rgb(Selected ? 0x9BE2FD : 0xFFFFFF));
  carvelle::DrawTextAt(painter, NameLeft(), 15, name);
}

void GroupSourceRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintMe(painter);
}

bool GroupSourceRow::EventMouseDown(int, int) {
  SetSelected(!Selected);
  emit SelectChange();
  return false;
}

bool GroupSourceRow::EventMouseWheel(int, int, int, int delta_y) {
  if (delta_y < 0) Increment(-1);
  if (delta_y > 0) Increment(1);
  return true;
}
