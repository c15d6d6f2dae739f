#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QImage>

#include "banks/Bank_Module.h"
#include "controls/GridList.h"

class QDrag;

// The program grid: a list of stored programs (a bank, a category, the
// offspring) or of samples, in one of three layouts (Style 0: 46-pixel rows
// with six texts; 1 and 2: 22-pixel rows with two). BN and PR name the
// program of each row for the host; the grid only passes row numbers to
// GetCaption. Style 0 also raises Pop and Pop_Menu, marks exchange sources
// and accepts program drops. A press with Shift, Alt, Control or Meta held
// that then moves drags the program to another grid.
class KvoGridCont : public carvelle::GridList, public Bank_Module::ProgramRowsTarget {
  Q_OBJECT

 public:
  explicit KvoGridCont(QWidget* parent = nullptr, int index = -1);

  // Stores the style and applies its layout; other styles change nothing
  // but Style.
  void Set_Style(int64_t style);
  // Builds LIST from the visible rows.
  void Make_LIst();
  // Paints the whole control: rows, the scroll strip and its bar.
  void RePaint(QPainter& painter);
  void SetMax() { RecomputeMax(); }
  using GridList::ResetTopIndex;
  using GridList::Scroll_MouseDown;
  using GridList::Action;
  // Completes a program exchange after a drop.
  void Bank_Drag_End() override;
  // Starts a program drag of `row` (bank = `index`).
  void Bank_Drag_start(int x, int y, int64_t index, int64_t row);

  QImage f_drawRow(int64_t row) const override;
  QSize sizeHint() const override { return QSize(210, 222); }
  // The rows the Bank_Module fillers choose: BN, PR and Rows, shown from
  // the top with nothing selected.
  void SetProgramRows(std::vector<int64_t> bank_list, std::vector<int64_t> slot_list) override;

  int64_t Style = 0;
  std::vector<int64_t> BN = std::vector<int64_t>(128, 0);
  std::vector<int64_t> PR = std::vector<int64_t>(128, 0);
  QImage SLD;
  QImage LIST;
  QImage BackGround;  // for the host; the grid never reads it
  bool drag_OBJ = false;
  bool drag_On = false;
  QColor BackColor = carvelle::Rgb(0x000000);

  // Asked when the grid opens; true skips the style's layout. Unset counts
  // as false.
  std::function<bool()> OpenMe;

 signals:
  void ValueChanged(int row);
  void Pop(int row, int column, int x, int y);
  void mouse_DoubleClick();

 protected:
  // Runs a drag the grid made; the default executes it.
  virtual void RunDrag(QDrag* drag);

  void AfterTopIndex() override { SetMax(); }
  void SelectionStepped(int64_t row) override {
    emit ValueChanged(static_cast<int>(row));
  }
  void Event_Open() override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  bool Event_KeyDown(int key) override;
  void paintEvent(QPaintEvent* event) override;
};
