#include <benchmark/benchmark.h>

#include <QApplication>

#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"
#include "ui/generators/PadControl.h"
#include "ui/widgets/param/ParameterControls.h"

// One mouse event of a pad drag with all four axes assigned ("Sweet
// Point": cutoff and resonance in layer A, the two envelope amounts in
// layer B): four parameter changes, each with its undo step, its edit-buffer
// write and its NRPN to the loopback instrument. The goal is under 1 ms
// (1/16 of a 16 ms frame).
static void BmPadDragFourAxes(benchmark::State& state) {
  // Its edit buffer's changes go out through its transport, as in the program.
  carvelle_test::SessionForTest session;
  carvelle_test::MidiTestRig rig;
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls(pictures);
  controls.Follow(session.session().edit_buffer());
  ProgramParameters::BuildParameterTable(session.session().edit_buffer());
  PadControl pad(pictures, controls.drawn(), session.session().parameters(),
                 session.session().edit_buffer(), session.session().questions(), nullptr);
  pad.SetPreset(3);
  int x = 0;
  int step = 1;
  for (auto _ : state) {
    // A diagonal sweep: every event changes every axis's value.
    pad.PadDrag(x, 170 - x);
    if (x + step < 0 || x + step > 170) step = -step;
    x += step;
    if (x % 64 == 0) rig.TakeSent();
  }
  rig.TakeSent();
}
BENCHMARK(BmPadDragFourAxes)->Unit(benchmark::kMicrosecond);
