#pragma once

#include <QWidget>

#include <array>

namespace carvelle {
class EditBuffer;
}

class QLabel;
class QPainter;
class QSlider;
class QTableWidget;
namespace ProgramParameters {
struct ParameterTable;
}

namespace carvelle {
class KeptWindows;
}  // namespace carvelle

class SequencerDebugPage;

// The developer's sequencer step editor: the six tracks of layer A's poly
// sequencer as they stand in the edit buffer, decoded (SequenceList: note name,
// flag, velocity, flag per track) and as bytes (SequenceValues: note and velocity
// byte per track). A click selects a step of a track; the value labels and
// the two sliders (kept above the visible area) then show and edit it,
// each edit one parameter change sent to the instrument. Everything stands
// on one page, which scrolls in a window too small for it. One window at a
// time (SequencerDebugWindow::Get).
class SequencerDebugWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 893;  // 19 whole step columns beside the scroll bar
  static constexpr int kHeight = 889;
  static constexpr int kListLeft = 115;
  static constexpr int kRows = 25;

  // Made when none exists; it shows and edits the program of `edit`, the
  // edit buffer, and its edits go out as the NRPNs `parameters`, the
  // parameter table, gives the bytes. Both must outlive it.
  static SequencerDebugWindow& Get(carvelle::KeptWindows& windows,
                                   const ProgramParameters::ParameterTable& parameters,
                                   carvelle::EditBuffer& edit);
  static SequencerDebugWindow* Existing(carvelle::KeptWindows& windows);

  // Fills both lists from the edit buffer.
  void Popolate();
  void SetNoteX(int track, int step, int byte);
  void SetVelocityX(int track, int step, int byte);
  void SetParam(int n, int value);
  // A click on a cell of the decoded list / the byte list.
  void SetCurrent(int track, int step);
  void SetControls();
  void ResizeMe();

  int CurrentStep() const { return cur_step_; }
  int CurNote() const { return cur_note_; }
  QTableWidget* SequenceList() const { return seq_list_; }
  QTableWidget* SequenceValues() const { return seq_vals_; }
  QLabel* NoteStatus() const { return note_status_label_; }
  QLabel* NoteHB() const { return note_hb_; }
  QLabel* NoteNo() const { return note_no_; }
  QLabel* NoteVel() const { return note_vel_; }
  QLabel* NoteVelHB() const { return note_vel_hb_; }
  QSlider* NoteSlider() const { return note_val_; }
  QSlider* VelocitySlider() const { return note_vel_val_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SequencerDebugWindow(const ProgramParameters::ParameterTable& parameters,
                       carvelle::EditBuffer& edit, QWidget* parent = nullptr);
  // The parameter number of the selected step's note or velocity byte.
  int SelectedByte(bool velocity) const;
  // Stores `value` in byte n of the edit buffer and sends it.
  void Store(int n, int value);
  void ToggleFlag(bool velocity);
  void SetLowBits(bool velocity, int value);
  // The white boxes behind the value labels, painted on the page.
  void PaintValueBoxes(QPainter& painter);

  int cur_step_ = 0;
  int cur_note_ = 0;
  bool nogo_ = false;
  int n_note_val_ = 0;
  int n_vel_val_ = 0;
  const ProgramParameters::ParameterTable& parameters_;
  carvelle::EditBuffer& edit_;
  SequencerDebugPage* page_;  // held by the window's scroll area
  QTableWidget* seq_list_;
  QTableWidget* seq_vals_;
  std::array<QLabel*, 24> st_l_{};
  QLabel* note_status_label_;
  QLabel* note_hb_;
  QLabel* note_no_;
  QSlider* note_val_;
  QLabel* note_vel_;
  QLabel* note_vel_hb_;
  QSlider* note_vel_val_;
};
