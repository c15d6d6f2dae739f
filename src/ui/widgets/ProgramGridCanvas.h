#pragma once

#include <cstdint>

#include <QImage>

#include "ui/widgets/ProgramGrid.h"

class QDrag;

// The program grid: a list of stored programs (a bank, a category, the
// offspring) or of samples, in one of three layouts (Style 0: 46-pixel rows
// with six texts; 1 and 2: 22-pixel rows with two). BN and PR name the
// program of each row for the host; a subclass gives the cells' texts
// (CellCaption). Style 0 also raises Pop and PopMenu, marks exchange sources
// and accepts program drops. A press with Shift, Alt, Control or Meta held
// that then moves drags the program to another grid.
class ProgramGridCanvas : public carvelle::ProgramGrid {
  Q_OBJECT

 public:
  // `exchange` and `pictures`, which it paints from, must outlive the grid.
  ProgramGridCanvas(carvelle::PictureBook& pictures, ProgramExchange::SlotExchange& exchange,
                    QWidget* parent = nullptr, int index = -1);

  // Stores the style and applies its layout; other styles change nothing
  // but Style.
  void SetStyle(int64_t style);
  // Builds rows_picture from the visible rows.
  void MakeLIst();
  void RePaint(QPainter& painter) override;
  // Completes a program exchange after a drop.
  void BankDragEnd() override;
  // Starts a program drag of `row` (bank = `index`).
  void BankDragStart(int x, int y, int64_t index, int64_t row) override;

  QImage RowPicture(int64_t row) const override;
  QSize sizeHint() const override { return QSize(210, 222); }

  QImage background_picture;  // for the host; the grid never reads it
  QColor back_colour = carvelle::Rgb(0x000000);
  // Set by a host that laid the grid out itself: the grid's opening then
  // keeps that layout instead of the style's.
  bool keeps_layout = false;

 protected:
  // Runs a drag the grid made; the default executes it.
  virtual void RunDrag(QDrag* drag);

  void EventOpen() override;
  bool RowPressed(int x, int y, int64_t row, int64_t offset) override;
  void EventMouseUp(int x, int y) override;
};
