// The poly sequencer over any program's bytes (a loaded file or a received
// dump becomes the edit buffer as it is). The input's first 4096 bytes are
// the edit buffer (padded with zeros), the next bytes choose the step range
// and the track. Invariants: the length reads -1..63 on every track; the
// range setters keep -1 <= start <= end <= 63; the edit functions change no
// byte outside the chosen track's 128 bytes (the shift to the right may
// also set track 0's length flag of the step after the range: that is still
// the track's own byte); the drawing surfaces render and find a top note
// of 1..127.
#include "FuzzSupport.h"
#include "SessionForTest.h"
#include "format/SeqStepLayout.h"
#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "model/PolySequencer.h"
#include "support/ProgramBytes.h"

namespace carvelle_fuzz {

void Setup() {}

std::vector<QByteArray> Seeds() {
  QByteArray full = carvelle_test::PatternProgram(3);
  return {full + QByteArray("\x02\x30\x01", 3), carvelle_test::FilledProgram(0x80) + QByteArray("\x00\x3F\x05", 3),
          carvelle_test::FilledProgram(0) + QByteArray("\xFF\xFF\x00", 3)};
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  QByteArray bytes = carvelle_fuzz::Bytes(data, size);
  const QByteArray tail = bytes.size() > 4096 ? bytes.mid(4096) : QByteArray();
  bytes = bytes.left(4096);
  bytes.append(QByteArray(4096 - bytes.size(), '\0'));
  auto& edit = carvelle_test::CurrentSession().edit_buffer().program().data_bytes;
  std::copy(bytes.begin(), bytes.end(), edit.begin());
  auto at = [&](int i) { return i < tail.size() ? static_cast<int8_t>(tail[i]) : 0; };
  const int layer = at(2) & 1;
  const int track = (at(2) & 0x7F) % SeqStepLayout::kTracks;

  // A sequencer model of the input's own, from its start-up state, with its
  // drawing model.
  carvelle::MidiOutput silent;  // the note preview sends nothing
  EditorMemory::SequencerModel sequencer;
  EditorMemory::MakeSequencerDrawing(sequencer, silent,
                                     carvelle_test::CurrentSession().edit_buffer());
  EditorMemory::MakeEvlSeq(sequencer, carvelle_test::CurrentSession().edit_buffer());
  PolySequencer& seq = *sequencer.poly_sequencer;
  for (int t = 0; t < SeqStepLayout::kTracks; ++t) {
    const int length = seq.SequencerLen(layer, t);
    Check(length >= -1 && length <= 63, "a length outside -1..63");
  }
  seq.FunSetRangeL(layer, at(0));
  seq.FunSetRangeR(layer, at(1));
  Check(
      seq.function_start >= -1 && seq.function_start <= seq.function_end && seq.function_end <= 63,
      "a range out of order");

  const QByteArray before(reinterpret_cast<const char*>(edit.data()), 4096);
  seq.PsApplyTranspose(layer, track, 12);
  seq.PsApplyRiffSeqence(layer, track, {0, 7, -12, 19});
  seq.PsApplyCycleLeft(layer, track);
  seq.PsApplyCycleRight(layer, track);
  seq.PsApplyShiftRight(layer, track);
  seq.PsApplyResetTrack(layer, track, sequencer.piano_roll.get());
  const int first = SeqStepLayout::NoteOffset(layer, track);
  for (int i = 0; i < 4096; ++i) {
    if (i >= first && i < first + SeqStepLayout::kTrackStride) continue;
    Check(static_cast<uint8_t>(before[i]) == edit[static_cast<size_t>(i)], "a function wrote outside its track");
  }

  PianoRollModel& drawing = *sequencer.piano_roll;
  for (int l = 0; l < 2; ++l) {
    drawing.Surface(l).Render();
    Check(drawing.Surface(l).top_note >= 1 && drawing.Surface(l).top_note <= 127,
          "a top note outside 1..127");
  }
  return 0;
}
