#pragma once

#include <cstdint>

#include <QString>

#include "ui/widgets/CanvasControl.h"

class QPainter;
namespace EditorMemory {
class ProgramBanks;
}

// A one-line row naming the source program of one parameter group: its
// bank and program label and the program's name, read from the stored
// banks at each paint. A click flips the selection (SelectChange); the
// wheel steps through the stored programs across banks 0..11 (Changed with
// send true).
class GroupSourceRow : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  // Names the programs of the stored `banks`, which must outlive the row.
  explicit GroupSourceRow(const EditorMemory::ProgramBanks& banks, QWidget* parent = nullptr,
                          int index = -1);

  void PaintMe(QPainter& painter) const;
  // Shows program `program` of `bank`; raises Changed(send) when `raise`.
  void SelectItem(int64_t bank, int64_t program, bool raise, bool send);
  // Steps to the next or previous stored program, across banks 0..11;
  // nothing past either end.
  void Increment(int64_t step);
  // The row's label, the slot label every bank list shows: bank 1,
  // program 5 reads "U2  P6".
  QString SlotLabel() const;
  // Where the program's name starts: past the widest label, "A4  P128".
  int NameLeft() const;
  void SetSelected(bool value);

  QSize sizeHint() const override { return QSize(160, 22); }

  int64_t group_type = 0;  // the part of a program this row stands for
  int64_t bank_number = 0;
  int64_t program_number = 0;
  bool selected = false;

 signals:
  void Changed(bool send);
  void SelectChange();

 protected:
  bool EventMouseDown(int x, int y) override;
  bool EventMouseWheel(int x, int y, int delta_x, int delta_y) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  const EditorMemory::ProgramBanks& banks_;
};
