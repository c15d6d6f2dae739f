#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

#include "model/ChangeOrigin.h"
#include "model/CopiedGroup.h"
#include "model/LayerImage.h"
#include "model/MidiOutput.h"
#include "model/ParameterSignals.h"
#include "model/ProgramDisplay.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "model/UndoHistory.h"

namespace carvelle {

// Layer sync as switched in the editor, and on an XY pad: while either is
// on, an edit of one layer goes to both. Never both true.
struct SyncSwitches {
  bool layers_linked = false;
  bool pad_layers_linked = false;
};

// The edit buffer: the program the main window shows and the destination
// of every parameter change (program()), with the announcer of its changes.
// The program is unloaded at first; start-up loads the basic program into
// it (InitializeFrom) and never replaces it. It is linked to this
// announcer (ProgramRecord::Changes) for the announcer's whole life, so
// the record's own edit path finds it; copies of it never are. Parameter
// changes carry the origin in
// force when they are made: a ChangeOriginScope sets it for the time
// values from outside the editor are applied or shown, and controls and
// lists that would act on such a value as an edit ask
// FollowingOutsideChange() first. Start-up connects the signals to the
// MIDI send path. It also owns the announcers of what the parameter
// controls and the voice editor take (parameter_signals()) and of what the
// windows beside the voice editor take again (display()), which the model
// reaches through the edit buffer it links to.
//
// It keeps what every edit passes through besides the bytes: the undo
// history, which records a step before an edit changes a byte, and the
// layer-sync switches, which decide whether an edit goes to both layers;
// the group clipboard the group panels' menus copy into and paste from; and
// the layer clipboard of Copy Layer and Paste Layer. It also keeps the
// parameter table (parameters()), which ProgramParameters::BuildParameterTable
// builds and announces through it.
// It also holds the way out that the model's switches send through
// directly (the sequencer's run and cursor, the edited layer, the
// arpeggiators) and that the table build tells to forget a half-received
// NRPN: output(); and the questions the edit path asks through (the value
// and group menus): questions().
// The session owns the one of the program, made over the program's
// transport, and hands it to what reads or changes the edit buffer.
class EditBuffer : public QObject {
  Q_OBJECT

 public:
  // One whose output() sends nothing and whose questions() show nothing.
  explicit EditBuffer(QObject* parent = nullptr) : QObject(parent) { Link(); }
  // `output` and `questions` must outlive this announcer.
  EditBuffer(MidiOutput& output, Questions& questions, QObject* parent = nullptr)
      : QObject(parent), output_(&output), questions_(&questions) {
    Link();
  }

  // The program in the edit buffer.
  ProgramRecord& program() { return program_; }
  const ProgramRecord& program() const { return program_; }

  // Empty until ProgramParameters::BuildParameterTable builds it; lives as
  // long as the announcer.
  ProgramParameters::ParameterTable& parameters() { return *parameters_; }
  const ProgramParameters::ParameterTable& parameters() const { return *parameters_; }

  ChangeOrigin Origin() const { return origin_; }
  MidiOutput& output() { return *output_; }
  // Where the edit path asks the user (the value and group menus).
  const Questions& questions() const { return *questions_; }
  ParameterSignals& parameter_signals() { return parameter_signals_; }
  ProgramDisplay& display() { return display_; }
  UndoHistory& undo_history() { return undo_history_; }
  const UndoHistory& undo_history() const { return undo_history_; }
  SyncSwitches& sync_switches() { return sync_switches_; }
  const SyncSwitches& sync_switches() const { return sync_switches_; }
  GroupClipboard& group_clipboard() { return group_clipboard_; }
  // Empty (no data) until a layer is copied.
  LayerImage& layer_clipboard() { return layer_clipboard_; }
  bool FollowingOutsideChange() const { return origin_ != ChangeOrigin::kEditor; }

  // Where the program in the edit buffer was taken from as a whole: a slot
  // (bank 0..11, slot 0..127) of the stored banks, or none. Edits keep it; a
  // program taken from anywhere else (a file, a snapshot, the library, the
  // basic program) leaves none. None at first.
  void TakenFromSlot(int bank, int slot) {
    place_bank_ = bank;
    place_slot_ = slot;
  }
  void TakenFromElsewhere() { place_bank_ = place_slot_ = -1; }
  // Whether the program was taken from slot (bank, slot).
  bool IsFromSlot(int bank, int slot) const {
    return place_bank_ >= 0 && place_bank_ == bank && place_slot_ == slot;
  }

  // A parameter was stored: `number` is its NRPN number, `value` its value.
  void AnnounceParameter(int number, int value) { emit ParameterChanged(number, value, origin_); }
  // The instrument's edit buffer is to hold the program `dump` (a whole
  // edit-buffer message, F0 .. F7).
  void AnnounceProgram(const QByteArray& dump, ChangeOrigin origin) {
    emit ProgramReplaced(dump, origin);
  }

 signals:
  void ParameterChanged(int number, int value, carvelle::ChangeOrigin origin);
  void ProgramReplaced(const QByteArray& dump, carvelle::ChangeOrigin origin);

 private:
  friend class ChangeOriginScope;
  // The program announces through this, and its undo history steps over it.
  void Link() {
    program_.SetChanges(this);
    undo_history_.UseRecord(&program_);
  }

  MidiOutput silent_;
  MidiOutput* const output_ = &silent_;
  Questions unasked_;
  Questions* const questions_ = &unasked_;
  ChangeOrigin origin_ = ChangeOrigin::kEditor;
  int place_bank_ = -1;  // TakenFromSlot; -1 for none
  int place_slot_ = -1;
  // Over 400 KB: on the heap.
  const std::unique_ptr<ProgramParameters::ParameterTable> parameters_ =
      std::make_unique<ProgramParameters::ParameterTable>();
  ParameterSignals parameter_signals_;
  ProgramDisplay display_;
  UndoHistory undo_history_;
  SyncSwitches sync_switches_;
  GroupClipboard group_clipboard_;
  LayerImage layer_clipboard_;
  ProgramRecord program_;
};

// Whether `buffer` (none: no) is applying a change from outside the editor.
inline bool FollowingOutsideChange(const EditBuffer* buffer) {
  return buffer != nullptr && buffer->FollowingOutsideChange();
}

// Sets the origin of the changes made while it lives and puts the previous
// one back on every way out, exceptions included, so that a nested scope
// does not end an outer one early. Without a buffer it does nothing.
class ChangeOriginScope {
 public:
  ChangeOriginScope(EditBuffer* buffer, ChangeOrigin origin)
      : buffer_(buffer), previous_(buffer != nullptr ? buffer->origin_ : ChangeOrigin::kEditor) {
    if (buffer_ != nullptr) buffer_->origin_ = origin;
  }
  ~ChangeOriginScope() {
    if (buffer_ != nullptr) buffer_->origin_ = previous_;
  }
  ChangeOriginScope(const ChangeOriginScope&) = delete;
  ChangeOriginScope& operator=(const ChangeOriginScope&) = delete;

 private:
  EditBuffer* const buffer_;
  const ChangeOrigin previous_;
};

}  // namespace carvelle
