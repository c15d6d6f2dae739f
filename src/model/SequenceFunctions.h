#pragma once

#include <QString>
#include <random>
#include <vector>

// The offset lists of the sequencer functions and the application of a
// function or a riff to the chosen tracks of one layer.
namespace EditorMemory {
struct SequencerModel;
}  // namespace EditorMemory

namespace SequenceFunctions {

// The intervals of a riff or chord name, starting with 0: "Basic" 0 4,
// "Major" 0 4 7, ... "Roll Down" 0 -1 -2 -3 -4; "Transpose Up" [1],
// "Transpose Down" [-1]; any other name [0].
std::vector<int> MakeChord(const QString& name);

// 0 followed by count + 1 whole numbers drawn uniformly from -half..half,
// half = range / 2 truncated ([0] for a negative count). The numbers come
// from `seeded` when given (tests; successive calls still give different
// lists), else from a freshly seeded generator of the call's own.
std::vector<int> RandomizeSteps(int count, int range, std::mt19937* seeded = nullptr);

// The entries of the functions list and of the riff list, in their order.
std::vector<QString> FunctionNames();
std::vector<QString> RiffNames();

// Applies a functions-list entry ("Transpose Up", "Randomize",
// "Shift Left" ...) to every chosen track (function_tracks 0..5 of poly_sequencer) of
// `layer`, over the model's step range (nothing without a model). When a track takes part: one undo
// step named after the entry is recorded before the tracks change, the
// edit buffer is sent once as a dump (and shown), and the two shifts then
// move the range one step. Returns whether a track was processed; "Cycle
// Right" and "Shift Right" from step 63 do nothing and count as processed
// (no message). "Randomize" draws each track's list by RandomizeSteps from
// `seeded`.
bool ApplyFunction(EditorMemory::SequencerModel& sequencer, int layer, const QString& name,
                   std::mt19937* seeded = nullptr);

// Applies the riff named to every chosen track: one undo step "riffs"
// before, one dump after. Returns whether a track was processed.
bool ApplyRiff(EditorMemory::SequencerModel& sequencer, int layer, const QString& name);

}  // namespace SequenceFunctions
