#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "services/DoubleClick.h"
#include "services/ProgramExchange.h"
#include "ui/widgets/GridList.h"

class QDrag;
class QPainter;

namespace carvelle {

// What the two lists of stored programs share (the program grid ProgramGridCanvas
// and the library's StoredProgramList): the rows the ProgramExchange fillers
// choose (BN and PR, bank and slot of each row), the press that selects a
// row or grabs the scroll bar, a program drag started by a press that then
// moves, the arrow and paging keys (Home, End, Page Up, Page Down) and the
// painting of the rows beside the scroll strip. How a row looks, what a
// press on its parts raises and which drags a press arms stay with each
// list.
//
// Both name exchange pairs and run program drags through the slot exchange
// their host hands them, which must outlive the list.
//
// A double click left of the last 16 pixels raises MouseDoubleClick; a
// selecting press raises ValueChanged. Not copied.
class ProgramGrid : public GridList {
  Q_OBJECT

 public:
  // The rows the ProgramExchange fillers choose: BN and PR, shown from the top
  // with nothing selected.
  void SetProgramRows(ProgramExchange::ProgramRows rows);

  void SetMax() { RecomputeMax(); }
  // The stored banks whose slots the rows name: those of the slot exchange.
  EditorMemory::ProgramBanks& stored_banks() const { return exchange_.banks(); }
  using GridList::Action;
  using GridList::ResetTopIndex;
  using GridList::ScrollMouseDown;

  // Paints the whole control: rows, the scroll strip and its bar.
  virtual void RePaint(QPainter& painter) = 0;
  // Starts dragging `row` as a program of `bank`.
  virtual void BankDragStart(int x, int y, int64_t bank, int64_t row) = 0;

  int64_t style_index = 0;
  std::vector<int64_t> banks;
  std::vector<int64_t> program_slots = std::vector<int64_t>(128, 0);
  QImage scroll_track;          // the scroll track of the last paint
  QImage rows_picture;          // the rows of the last paint
  bool drag_armed = false;      // the pressed row may start a program drag
  bool scroll_grabbed = false;  // the press grabbed the scroll bar
  // The last press, for the double-click test: each list counts its own.
  DoubleClick::LastPress last_press;

 signals:
  void ValueChanged(int row);
  void Pop(int row, int column, int x, int y);
  void MouseDoubleClick();

 protected:
  ProgramGrid(PictureBook& pictures, ProgramExchange::SlotExchange& exchange, QWidget* parent,
              int index);

  ProgramExchange::SlotExchange& exchange() { return exchange_; }

  // A press on row `row` (not on the scroll strip, not a double click),
  // `offset` pixels below the row's top: answers whether drags and the
  // release follow.
  virtual bool RowPressed(int x, int y, int64_t row, int64_t offset) = 0;
  // Selects `row`, raises ValueChanged and repaints.
  void SelectPressedRow(int64_t row);
  // rows_picture at (0, 0), the scroll strip in `strip` and the scroll bar; scroll_track
  // keeps the track.
  void PaintRowsAndScrollBar(QPainter& painter, QColor strip);
  // Makes (bank, row) the exchange source, replaces any earlier drag item
  // with one of `picture` (ProgramDrag::drag_item) and returns the drag for
  // the caller to run.
  QDrag* MakeProgramDrag(int x, int y, int64_t bank, int64_t row, const QImage& picture);
  // The row under a program drag becomes the exchange target, with this
  // list's index as its bank.
  void ProgramDraggedOver(int64_t row) override { exchange_.SetSourceB(Index(), row); }

  void AfterTopIndex() override { SetMax(); }
  void SelectionStepped(int64_t row) override { emit ValueChanged(static_cast<int>(row)); }
  bool EventMouseDown(int x, int y) override;
  void EventMouseDrag(int x, int y) override;
  bool EventKeyDown(int key) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ProgramExchange::SlotExchange& exchange_;
};

}  // namespace carvelle
