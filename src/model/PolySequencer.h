#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "model/PianoRollModel.h"

namespace carvelle {
class EditBuffer;
}

// The poly sequencer of the edit buffer: every read and write of a step
// goes to the edit buffer's bytes at the offsets of SeqStepLayout; the
// model keeps no copy of them. Writers named Send... (and NoteXCreate,
// NoteXDelete, SetValueHiVel with send) store the byte and then send it
// as one parameter change whose number is the byte's offset; the others
// only store. None records an undo step: the caller does that first.
//
// The edit functions (Ps...) change the selected step range
// function_start..function_end of one track in the edit buffer only; the caller
// records the undo step, sends the buffer as one dump and redraws.
//
// REQUIRES (every operation): layer 0 (A) or 1 (B; every layer above 0 is
// B), 0 <= track <= 5, 0 <= step <= 63, 0 <= note, velocity <= 127. Asserts
// catch a breach; in a release build a value is cut to 7 bits, so no writer
// spills into a tie bit or a length flag.
//
// One instance, EditorMemory::SequencerModel::poly_sequencer, over the
// program of the edit buffer it was made with. Not copyable.
class PolySequencer {
 public:
  // `edit` must outlive the model.
  explicit PolySequencer(carvelle::EditBuffer& edit) : edit_(edit) {}
  // The edit buffer whose program the model reads and changes.
  carvelle::EditBuffer& edit() const { return edit_; }
  PolySequencer(const PolySequencer&) = delete;
  PolySequencer& operator=(const PolySequencer&) = delete;

  // Last step of the leading run of flagged velocity bytes of the track:
  // 0..63, -1 when step 0 has no flag. Reads only.
  int SequencerLen(int layer, int track) const;
  // Inside the sequence (step <= SequencerLen(layer, 0)) with a velocity.
  bool IsNote(int layer, int track, int step) const;
  int GetValueVel(int layer, int track, int step) const;  // flag dropped
  bool IsTie(int layer, int track, int step) const;
  int GetValueTie(int layer, int track, int step) const;  // 1 when tied
  // Sets (tie != 0) or clears the tie bit; the note number stays.
  void SetValueTie(int layer, int track, int step, int tie);
  void NotUsedChangeAndSendSeqTie() {}
  // The root of the note a tied step continues: from step - 1 back, the
  // first step without a tie; 0 at the latest.
  int FindTieRoot(int layer, int track, int step) const;
  // Stores the velocity (flag kept), sends the whole byte.
  void SendSequencerVelocity(int layer, int track, int step, int velocity);
  // Stores the note (tie bit kept).
  void SetValueNote(int layer, int track, int step, int note);
  // Stores the note (tie bit kept), sends the note number.
  void SendSequencerNote(int layer, int track, int step, int note);
  int GetValueNote(int layer, int track, int step) const;  // tie bit dropped
  // Velocity 0 with the length flag kept; sends the velocity byte.
  void NoteXDelete(int layer, int track, int step);
  // Steps after `step` that continue it (tie bit set), up to step 63.
  int GetNoteLength(int layer, int track, int step) const;
  // Stores the velocity (flag kept).
  void SetValueVel(int layer, int track, int step, int velocity);
  static int OffsetNote(int layer, int track);
  static int OffsetVel(int layer, int track);
  // Sets or clears the length flag, keeping the velocity; sends when asked.
  void SetValueHiVel(int layer, int track, int step, bool flag, bool send);

  // Edit functions over function_start..function_end of one track. An empty
  // range (end below 0) changes nothing; no byte outside the track's 64
  // steps is touched.
  void PsTrackReset() {}
  void PsApplyChordSeqence() {}
  // Lays the pattern of intervals (repeated end to end) over the range from
  // the note of the range's first step; tied notes keep their bytes and
  // take no entry, rests become notes with the length flag.
  void PsApplyRiffSeqence(int layer, int track, const std::vector<int>& intervals);
  // Adds amount to every untied note of the range, folding an octave back
  // above 120 and below 0.
  void PsApplyTranspose(int layer, int track, int amount);
  // The same as PsApplyRiffSeqence, with random offsets.
  void PsApplySteps(int layer, int track, const std::vector<int>& offsets);
  // Sets the end of the range (clamped to 0..63 and to the sequence's last
  // step, so -1 for a sequence without steps), pulls the start down to it
  // and marks the range in the sequencer window.
  void FunSetRangeR(int layer, int step);
  void PsApplyShiftLeft() {}
  // Sets the start of the range (clamped the same way), pushes the end up
  // to it and marks the range.
  void FunSetRangeL(int layer, int step);
  // Moves the range's content one step later, one step past the range; the
  // last step's content comes round to the first. Nothing from step 63.
  void PsApplyShiftRight(int layer, int track);
  // The stored bytes as decimal text, flag or tie bit included.
  QString TestSeqVel(int layer, int track, int step) const;
  QString TestSeqNote(int layer, int track, int step) const;
  // Sets (tie != 0) or clears the tie bit and sends the whole note byte.
  void SendSequencerTie(int layer, int track, int step, int tie);
  // Flags steps 0..lastStep of track 0 and clears the rest, keeping the
  // velocities; sends all 64 bytes in step order and keeps lastStep as
  // `drawing`'s length of the layer (none: nothing is kept).
  // REQUIRES: -1 <= lastStep <= 63.
  void SendSequencerLength(int layer, int lastStep, PianoRollModel* drawing);
  // Rotates the range one step earlier / later; step 0 then continues no
  // note. Cycle right does nothing from step 63.
  void PsApplyCycleLeft(int layer, int track);
  void PsApplyCycleRight(int layer, int track);
  // Resets the range of the track through `drawing`'s FunResetTrack
  // (none: nothing changes).
  void PsApplyResetTrack(int layer, int track, PianoRollModel* drawing);
  // The track's 128 bytes (64 note bytes, then 64 velocity bytes) and back.
  QByteArray PsCopyFromTrack(int layer, int track) const;
  // Writes an image of PsCopyFromTrack back; an image of another size
  // writes nothing.
  void PsPasteToTrack(int layer, int track, const QByteArray& image);
  // Velocity (flag kept), sent; used to delete a note.
  void SendSequencerDeleteNote(int layer, int track, int step, int velocity);
  // A new note: note byte := note (tie clear), sent; velocity byte := the
  // step's velocity, or 100 when it has none, with the length flag; sent.
  void NoteXCreate(int layer, int track, int step, int note);
  // Note byte := note, tie bit cleared.
  void SetValueNoteNew(int layer, int track, int step, int note);
  // Velocity byte := velocity with the length flag set.
  void SetValueVelNew(int layer, int track, int step, int velocity);

  int note_velocity = 100;
  // The functions' track choice; element 6 is never used.
  std::array<bool, 7> function_tracks{};
  int function_start = 0;
  int function_end = 0;

 private:
  // A step clamped to 0..63 and to the sequence's last step.
  int RangeStep(int layer, int step) const;
  int Byte(int offset) const;
  void Store(int offset, int value);
  void Send(int offset);
  void ApplyPattern(int layer, int track, const std::vector<int>& intervals);
  void MarkRange() const;

  carvelle::EditBuffer& edit_;
};

namespace EditorMemory {

// Owned by the session and handed to the sequencer windows and what else
// edits through it.
struct SequencerModel {
  // The sequencer model over the edit buffer, made by start-up after the
  // edit buffer (MakeEvlSeq) and kept until quit; null before.
  std::unique_ptr<PolySequencer> poly_sequencer;
  // The drawing model of the piano roll and the panels' miniatures, made by
  // start-up (MakeSequencerDrawing) and kept until quit; null before.
  std::unique_ptr<PianoRollModel> piano_roll;
};

// Makes the drawing model (again) over the program of `edit`, its note
// preview sending through `output`; both must outlive it.
void MakeSequencerDrawing(SequencerModel& sequencer, carvelle::MidiOutput& output,
                          carvelle::EditBuffer& edit);

// Makes the sequencer model over the program of `edit`, which must outlive
// it.
void MakeEvlSeq(SequencerModel& sequencer, carvelle::EditBuffer& edit);
// Forgets it (tests).
void ResetEvlSeq(SequencerModel& sequencer);

}  // namespace EditorMemory
