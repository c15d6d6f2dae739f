#pragma once

#include <functional>
#include <utility>

#include "midi/MidiState.h"
#include "ui/banks/PhantomBankList.h"

namespace carvelle {
class PictureBook;
}

class PhantomRows;
class QDrag;

namespace carvelle {
class EditBufferRequests;
}  // namespace carvelle

// The phantom program list: the 128 programs of the bank on show. A click
// on a row's send mark (column 3) sends the program to the instrument's
// edit buffer, a click on the category opens the category pop-up, a double
// click on the name edits it in place, a contextual click opens the program
// menu; rows drag out as "Obj_Program" (the programs travel in the
// library's drag list) and drops of programs, library items and bank slots
// go into the bank from the selected slot on.
class PhantomProgramList : public PhantomListBox {
  Q_OBJECT

 public:
  // Sending a program silences the computer keyboard's notes through `midi`;
  // the programs, their commands and the drops are those of `store`, which
  // outlives the list; the context menu asks for the edit buffer through
  // `requests`; it paints from `pictures`, which outlives it.
  PhantomProgramList(carvelle::PictureBook& pictures, carvelle::MidiState& midi, PhantomRows& store,
                     carvelle::EditBufferRequests& requests, QWidget* parent = nullptr);

  // The row whose name was last made editable.
  int last_row = 0;
  // A drag from this list is under way.
  bool dragging = false;

  // Runs the drags the list starts; unset, QDrag::exec. Tests install their
  // own to drop where they want. The drag is deleted after it returns.
  using DragRunner = std::function<void(PhantomProgramList& source, QDrag* drag)>;
  void SetDragRunner(DragRunner runner) { drag_runner_ = std::move(runner); }

  // A click on cell (row, column); true when it was consumed.
  bool EventCellClick(int row, int column);
  // Drags the selected programs out (through the drag runner); false when
  // no program is selected.
  bool EventDragRow();

 signals:
  // A status text for the host's status line.
  void UpdateStatus(const QString& text);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void startDrag(Qt::DropActions actions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  carvelle::MidiState& midi_;
  PhantomRows& store_;
  carvelle::EditBufferRequests& requests_;
  DragRunner drag_runner_;
};
