// The sequencer's pictures of a full six-track, 64-step sequence, each
// beside a plain copy of a picture of its size:
// - the voice editor's miniatures: both layers' surfaces painted as
//   378 x 250 views (the floor: the 384 x 640 surface background). Aim:
//   both under 2 ms, an eighth of a 16 ms frame.
// - the sequencer editor's redraw of one track (UpdatePoly: length bar,
//   velocity lane, every column and note of the piano roll) in an editor
//   1800 pixels wide (the floor: its 1704 x 433 note surface). Aim: under
//   4 ms, a quarter of a 16 ms frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "format/SeqStepLayout.h"
#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "model/PianoRollModel.h"
#include "model/PolySequencer.h"
#include "model/Question.h"
#include "pictures/PictureBook.h"
#include "support/StoreMidi.h"
#include "ui/sequencer/NoteSurface.h"
#include "ui/sequencer/PianoRollEditor.h"

namespace {

// Every step of every track a note, each fourth step tied to the one before.
void FullSequence() {
  auto& data = carvelle_bench::StoreEditBuffer().program().data_bytes;
  for (int layer = 0; layer < 2; ++layer) {
    for (int t = 0; t < SeqStepLayout::kTracks; ++t) {
      for (int s = 0; s < SeqStepLayout::kSteps; ++s) {
        const bool tied = s % 4 == 3;
        data[static_cast<size_t>(SeqStepLayout::NoteOffset(layer, t) + s)] =
            static_cast<uint8_t>((tied ? 0x80 : 0) | (36 + (s * 7 + t * 5) % 60));
        data[static_cast<size_t>(SeqStepLayout::VelocityOffset(layer, t) + s)] = static_cast<uint8_t>(0x80 | 100);
      }
    }
  }
}

void BmBothMiniatures(benchmark::State& state) {
  FullSequence();
  carvelle::MidiOutput silent;  // the note preview sends nothing
  EditorMemory::SequencerModel sequencer;
  EditorMemory::MakeSequencerDrawing(sequencer, silent, carvelle_bench::StoreEditBuffer());
  QImage panel(420, 320, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter g(&panel);
    sequencer.piano_roll->Surface(0).PaintSequencer(g, 30, 60, 0, 0);
    sequencer.piano_roll->Surface(1).PaintSequencer(g, 30, 60, 0, 0);
    benchmark::DoNotOptimize(panel.constBits());
  }
}
BENCHMARK(BmBothMiniatures)->Unit(benchmark::kMicrosecond);

void BmUpdatePoly(benchmark::State& state) {
  FullSequence();
  carvelle::MidiOutput silent;  // the note preview sends nothing
  EditorMemory::SequencerModel sequencer;
  EditorMemory::MakeSequencerDrawing(sequencer, silent, carvelle_bench::StoreEditBuffer());
  EditorMemory::MakeEvlSeq(sequencer, carvelle_bench::StoreEditBuffer());
  {
    SequencerEditorState::EditorSelection selection;
    const carvelle::Questions questions;  // no menu opens
    carvelle::Commands commands;          // nor is a command sent
    carvelle::PictureBook pictures;
    PianoRollEditor editor(pictures, carvelle_bench::StoreMidi(), sequencer,
                           carvelle_bench::StoreEditBuffer(), selection, questions, commands);
    editor.resize(1800, 700);
    editor.Open();
    editor.SequencerSetValuePs(0);
    editor.ScrollSurf(40);
    for (auto _ : state) {
      editor.UpdatePoly(0, 0);
      benchmark::DoNotOptimize(editor.SqSSurf()->Picture().constBits());
    }
    state.counters["surface_width"] = editor.SqSSurf()->width();
    state.counters["surface_height"] = editor.SqSSurf()->height();
  }
  EditorMemory::ResetEvlSeq(sequencer);
}
BENCHMARK(BmUpdatePoly)->Unit(benchmark::kMicrosecond);

// The floor: one copy of a picture of the given width and height, what each
// render starts with.
void BmBackgroundCopy(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  QImage background(width, height, QImage::Format_ARGB32_Premultiplied);
  background.fill(0xFF67655C);
  QImage surface(width, height, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter g(&surface);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(0, 0, background);
    g.end();
    benchmark::DoNotOptimize(surface.constBits());
  }
}
BENCHMARK(BmBackgroundCopy)->Args({384, 640})->Args({1704, 433})->Unit(benchmark::kMicrosecond);

}  // namespace
