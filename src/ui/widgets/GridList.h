#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "ui/widgets/CanvasControl.h"
#include "ui/widgets/ControlDrawing.h"

namespace carvelle {
class PictureBook;
}

class QMimeData;
class QPainter;

namespace carvelle {

// What the two grid lists share: rows drawn from a background picture and
// short texts that a subclass gives cell by cell (CellCaption), a selected
// row, a scroll bar of their own in the 20 pixels at the right edge, the
// mouse wheel, the arrow keys and the paging keys, and a tool tip that shows
// in full what a row's painting cuts short. ProgramGridCanvas and LayerGrid add
// their layouts, events and extras.
//
// Geometry: rows of RowHeight pixels; vis = trunc(H / RowHeight) rows fit.
// The scroll bar has 16 x 16 caps at the top and bottom and a 42-pixel
// thumb; its track is H - 32 long and the thumb travels H - 74 pixels.
class GridList : public CanvasControl {
  Q_OBJECT

 public:
  static constexpr int kColumns = 6;
  static constexpr int kStrip = 20;  // the scroll strip at the right edge
  static constexpr int kThumb = 42;

  // The text of a cell, asked at every paint of a visible row; empty unless
  // a subclass says otherwise.
  virtual QString CellCaption(int /*row*/, int /*column*/) const { return QString(); }

  // The rows and the selection. Rows are numbered 0..Rows-1; Row -1 is no
  // selection.
  int64_t row_count = 0;
  int64_t row_height = 0;
  int64_t selected_row = -1;
  // The layout (set by the style when the control opens).
  QColor grid_color = Rgb(0x000000);
  int64_t cols = 0;  // the last column's number
  std::array<int64_t, kColumns> col_width{};
  QColor back_color = Rgb(0x000000);  // never changed: the area below rows
  QColor selected_back_color = Rgb(0x000000);
  std::array<QColor, kColumns> fore_colors{};
  std::array<QColor, kColumns> selected_fore_colors{};
  std::array<int64_t, kColumns> text_sizes{};
  std::array<int64_t, kColumns> text_tops{};
  std::array<int64_t, kColumns> text_lefts{};
  // The scroll state: top_index is the first visible row and equals Value
  // after every SetPosition.
  int64_t top_index = 0;
  int64_t large_change = 10;
  int64_t max_value = 100;
  int64_t current_value = 0;
  bool scroll_visible = false;

  // Rows that fit: trunc(H / RowHeight); 0 without a row height.
  int64_t VisibleRows() const;
  // The row under a point, limited to 0..Rows-1 (x is not used).
  int64_t GetRow(int x, int y) const;
  // The column under x: the first i whose running width sum exceeds x, or
  // Cols beyond all of them.
  int64_t FindColumn(int x) const;
  // The thumb's offset inside the track: trunc(Value x s), s = (H - 74) /
  // Max held in single precision.
  int64_t CalculateTop() const;
  // The scroll position a thumb drag to y asks for (not yet limited).
  int64_t ThumbDragPosition(int y) const;

  // Selects a row without an event or scrolling: rows past the end become
  // the last row, negative rows no selection.
  void ListIndex(int64_t row);
  // Scrolls the least that brings `row` whole into view and repaints;
  // nothing for a row already in view or outside 0..Rows-1. A list too
  // low for one row (never laid out) puts the row at its top.
  void ShowRow(int64_t row);
  // Home, End, Page Up and Page Down (as KeyCode gives them): the row the
  // selection goes to: the first, the last, or a page of whole rows
  // (VisibleRows, at least one) before or after the selected row (the top
  // row while nothing is selected), within 0..Rows-1. -1 for any other key
  // and for an empty list.
  int64_t PagingTarget(int key) const;
  // The texts of the row under (x, y) that its painting cuts short, in
  // full, one a line; empty where nothing is cut. A tool tip shows them.
  // This one measures each cell's caption against the room before the
  // next caption on its line or the scroll strip.
  virtual QString CutTexts(int x, int y) const;

  void SetColorsColumns(int column, QColor fore, QColor fore_sel);
  // Stores the selection and grid colours; `back` is not stored.
  void SetColorsBack(QColor back, QColor back_sel, QColor grid);
  void SetWidths(const std::vector<int64_t>& values);
  void SetTextSizes(const std::vector<int64_t>& values);
  void SetTextTops(const std::vector<int64_t>& values);
  void SetTextLefts(const std::vector<int64_t>& values);

 signals:
  void PopMenu(int row, int column, int x, int y);

 protected:
  GridList(carvelle::PictureBook& pictures, QWidget* parent, int index);

  // Recomputes Max and scroll_visible from Rows and the height.
  void RecomputeMax();
  // Sets top_index within bounds (Value untouched), then the class's
  // follow-up.
  void SetTopIndex(int64_t top);
  virtual void AfterTopIndex() = 0;
  // Moves the scroll position to `value` limited to 0..Max and shows the
  // rows from there; nothing when it does not change.
  void SetPosition(int64_t value);
  void Increase(int64_t delta);
  // No selection, scrolled to the top, repainted; raises nothing.
  void ResetTopIndex();
  void Action() { RedrawAll(false); }

  // A press in the scroll strip; true when the thumb is grabbed.
  bool ScrollMouseDown(int y);
  // The start of a press, shared by the grids: the grid takes the focus;
  // an empty grid takes nothing; a press in the scroll strip goes to the
  // bar; a contextual click asks for the pop-up menu of the row under the
  // pointer and repaints. True for a plain press on row *row, which the
  // grid selects in its own way; otherwise the press is done and *answer is
  // what the press answers (`menu_answer` after a pop-up menu).
  bool StartPress(int x, int y, bool menu_answer, int64_t* row, bool* answer);
  void ThumbDrag(int y);
  // Moves the selection for a paging key (PagingTarget): the class hears of
  // the new row (SelectionStepped), then the list shows it (ShowRow) and
  // repaints. False, and nothing changes, for any other key; true for a
  // paging key even when the selection stays.
  bool PageSelection(int key);
  // Moves the selection by `step` rows, scrolling by at most one row; the
  // class hears of the new row (SelectionStepped) before the list scrolls.
  // Returns whether the selection changed; *scrolled tells whether the
  // list scrolled (and so repainted).
  bool MoveSelection(int64_t step, bool* scrolled);
  virtual void SelectionStepped(int64_t /*row*/) {}

  // A picture of one row, (W - 20) x RowHeight.
  virtual QImage RowPicture(int64_t row) const = 0;
  // Draws one row: background, selection (the whole row, or the half of
  // `layer`: 0 upper, 1 lower), texts, separator.
  QImage DrawRowPicture(int64_t row, bool whole_row_selection,
                        int64_t layer) const;
  // The visible rows composed into a (W - 20) x H picture; `outline_first`
  // draws the frame before the fill below the last row.
  QImage ComposeRows(bool outline_first) const;
  // The scroll track with its thumb: 16 x (H - 32), the caps drawn around
  // it by PaintScrollBar.
  QImage ScrollTrack() const;
  void PaintScrollBar(QPainter& painter) const;

  // The wheel scrolls as Qt's own lists do: QApplication::wheelScrollLines
  // rows a notch (fractions of a notch add up), towards the end for a turn
  // towards the user, over the rows and the bar alike. Always consumed.
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;

  // Program drags between lists and grids: a text item "Obj_Bank" (see
  // ProgramGrid::MakeProgramDrag). While such an item is over this list it
  // is accepted and the row under the pointer goes to ProgramDraggedOver; a
  // drop runs BankDragEnd.
  static bool IsProgramDrag(const QMimeData* mime);
  virtual void ProgramDraggedOver(int64_t /*row*/) {}
  virtual void BankDragEnd() {}
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 protected:
  carvelle::PictureBook& pictures_;

 private:
  // Wheel turns not yet worth a whole row, in eighths of a degree times
  // rows per notch.
  int wheel_rest_ = 0;
};

}  // namespace carvelle
