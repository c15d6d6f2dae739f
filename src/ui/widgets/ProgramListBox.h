#pragma once

#include <QListView>
#include <functional>
#include <utility>
#include <vector>

#include "model/DrawnText.h"

class QDrag;
class QMimeData;

namespace carvelle {

// What the two program lists of the bank manager share: a one-column list
// of uniform rows that holds no data (a row is only its number; rows are
// painted from where the programs are stored, so a list of thousands of
// programs costs nothing until its rows are painted), several rows
// selectable at once, rows dragged out as a text item (the drag kind) with
// a picture, drops of drag kinds and of files, the space below the last
// row painted black, and a tool tip that shows in full the texts a row cuts
// short (CellTexts, DrawnText::whole). The lists above it name the rows' meaning. Not
// copyable.
class ProgramListBox : public QListView {
  Q_OBJECT

 public:
  explicit ProgramListBox(QWidget* parent = nullptr);
  ~ProgramListBox() override;

  // Number of rows.
  int ListCount() const;
  // Height of every row in pixels.
  int DefaultRowHeight() const { return row_height_; }
  void SetDefaultRowHeight(int height);

  // The first selected row, or -1.
  int ListIndex() const;
  // Selects `row` alone (-1 or a row beyond the list clears the
  // selection); the selection change is raised as a user's would be.
  void SetListIndex(int row);
  bool Selected(int row) const;
  // The selected rows in ascending order.
  std::vector<int> SelectedRows() const;
  // Every row becomes selected.
  void SelectAllRows();

  // Runs the drags this list starts; unset, a drag runs as the platform's
  // (QDrag::exec). Tests install their own to drop it where they want. The
  // drag is deleted after the runner returns.
  using DragRunner = std::function<void(ProgramListBox& source, QDrag* drag)>;
  void SetDragRunner(DragRunner runner) { drag_runner_ = std::move(runner); }

  // The texts of the rows wholly in view and their boxes, in the list's
  // coordinates.
  DrawnTexts VisibleTexts() const;

 protected:
  // Replaces every row by `count` new ones; nothing is selected afterwards.
  void SetRowCount(int count);
  // Paints row `row` (below ListCount) into `cell` of `g`.
  virtual void PaintCell(QPainter& g, int row, bool selected, const QRect& cell) const = 0;
  // The texts PaintCell draws for `row` in a cell of `size`, in the cell's
  // coordinates; none by default.
  virtual DrawnTexts CellTexts(int row, bool selected, QSize size) const {
    (void)row, (void)selected, (void)size;
    return {};
  }
  // The selection changed, by the user or by code.
  virtual void EventChange() {}
  // A press at (x, y) in the list's coordinates: true consumes it, false
  // leaves it to the list's own selecting.
  virtual bool EventMouseDown(int x, int y, bool contextual) {
    (void)x, (void)y, (void)contextual;
    return false;
  }
  virtual void EventDoubleClick() {}
  // A row drag starts over `row`: fills `mime` and `picture` and answers
  // whether the drag may go on.
  virtual bool EventDragRow(int row, QMimeData& mime, QImage& picture) = 0;
  // Something was dropped on the list.
  virtual void DropReceived(const QMimeData& mime, Qt::DropAction action) = 0;
  // The drop kinds the list takes: any text item, and files the list says.
  virtual bool AcceptsFiles(const QMimeData& mime) const = 0;
  // A drag that started in this list has ended, wherever it was dropped.
  virtual void DragEnded() {}

  bool viewportEvent(QEvent* event) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void startDrag(Qt::DropActions actions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class Rows;
  class Painter;
  bool Accepts(const QMimeData* mime) const;

  Rows* rows_;
  int row_height_ = 48;
  // Where the last press was, for the row a drag starts over.
  QPoint press_at_;
  DragRunner drag_runner_;
};

}  // namespace carvelle
