#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <utility>

#include "model/DrawnText.h"
#include "ui/widgets/ProgramGrid.h"

class QDrag;

// The canvas list of stored programs: one row per (bank, slot), each drawn
// by the program itself (ProgramRecord::RowDrawNn, _ncat or _exp by the row
// height of the view mode), a selected row, its own scroll bar in the 20
// pixels at the right edge, the wheel and the arrow keys. Its rows show
// one whole stored bank (ShowWholeBank) or the (bank, slot) pairs it was
// filled with through the Populate_ operations; its host answers its
// events.
//
// Gestures: a plain click selects and raises ValueChanged; a contextual
// click raises PopMenu (its column argument is always 0); a click in the
// category zone (the 50 pixels before the scroll bar, more than 20 pixels
// below the row's top) raises Pop; a double click raises MouseDoubleClick.
// A click with Shift held arms an exchange drag; with the replace key held
// (Option, Qt::AltModifier) a replace drag. The index in the host's control array is the bank the
// list stands for in exchanges; -1 keeps the list out of them.
class StoredProgramList : public carvelle::ProgramGrid {
  Q_OBJECT

 public:
  // The width of a list that shows a 20-character program name whole in
  // every view mode at the system font (the bank view's lists and its
  // category list), its scroll strip included.
  static constexpr int kWholeNameWidth = 310;

  // `exchange` and `names` (the categories' names the rows show) must
  // outlive the list, as must `pictures`, which it paints from; the rows
  // show the programs of its stored banks.
  StoredProgramList(carvelle::PictureBook& pictures, ProgramExchange::SlotExchange& exchange,
                    const carvelle::CategoryNames& names, QWidget* parent = nullptr,
                    int index = -1);

  // Style: the view mode last given to ChangeView: 0 expanded, 1 names
  // only, others names and categories. BN and PR: bank and slot of each
  // row, filled by the Populate_ operations.
  // The row picture of the last paint.
  QImage row_picture;

  // Makes row r show slot r of stored bank `bank` (a list of one whole
  // bank); by default row r shows the stored program of the list's own
  // rows (banks, program_slots), slot 0 of bank 0 for a row beyond them.
  void ShowWholeBank(int bank) { whole_bank_ = bank; }

  // Row height 48 for mode 0, 20 for mode 1, 32 for any other; repaints.
  void ChangeView(int64_t mode);
  // Rebuilds rows_picture from the visible rows.
  void MakeList();
  void RePaint(QPainter& painter) override;

  // Fillers (see ProgramExchange): the rows, from the top, nothing selected.
  void PopulateBank(int64_t bank) { SetProgramRows(ProgramExchange::PopulateBank(bank)); }
  void PopulateCat(int64_t category) {
    SetProgramRows(ProgramExchange::PopulateCat(stored_banks(), category));
  }
  void PopulateArp() { SetProgramRows(ProgramExchange::PopulateArp(stored_banks())); }
  void PopulateUnison() { SetProgramRows(ProgramExchange::PopulateUnison(stored_banks())); }

  // Starts dragging `row` as a program of `bank`.
  void BankDragStart(int x, int y, int64_t bank, int64_t row) override;
  // At a drop: the pending replacement or exchange, then no drag item.
  void BankDragEnd() override;

  QImage RowPicture(int64_t row) const override;
  // The texts of the rows wholly in view and their boxes, in the list's
  // coordinates.
  carvelle::DrawnTexts VisibleTexts() const;
  // The names and categories of the row under (x, y) that the row cuts
  // short, in full.
  QString CutTexts(int x, int y) const override;
  QSize sizeHint() const override { return QSize(kWholeNameWidth, 399); }

  // Runs the drags this list starts; unset, a drag runs as the platform's.
  // Tests install their own to drop it where they want.
  using DragRunner = std::function<void(StoredProgramList& source, QDrag* drag)>;
  void SetDragRunner(DragRunner runner) { drag_runner_ = std::move(runner); }

 protected:
  void EventOpen() override;
  bool RowPressed(int x, int y, int64_t row, int64_t offset) override;
  void EventMouseUp(int x, int y) override;

 private:
  int64_t BankOf(int64_t row) const;
  int64_t SlotOf(int64_t row) const;
  // The stored program `row` stands for, or nullptr when its host answers
  // outside the stored table.
  const ProgramRecord* ProgramOf(int64_t row) const;
  // Draws `row` (selected or not) into `picture` at (0, 0).
  void DrawRow(int64_t row, bool selected, QImage& picture) const;

  DragRunner drag_runner_;
  int whole_bank_ = -1;  // ShowWholeBank; -1 for the own rows
  const carvelle::CategoryNames& category_names_;
};
