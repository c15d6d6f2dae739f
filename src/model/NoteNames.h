#pragma once

#include <QString>

// Note names with octave, for every place that shows a note to the user:
// the value texts of note parameters, the sequencer editor's note menus and
// note list, the on-screen keyboard's status line and the diagnostics window.
// Sharps only ("C#", never "Db").
namespace NoteNames {

// The name of note n with octave n / 12 (truncated toward zero):
// 0 -> "C0", 60 -> "C5", 127 -> "G10", -12 -> "C-1".
// A negative n that is not a multiple of 12 has a negative remainder, which
// names no note: the result is then "".
QString KeyListCol(long long n);

// The same names counted two octaves lower, as the instrument's stretch note
// shows them: 0 -> "C-2", 60 -> "C3", 127 -> "G8", -24 -> "C-4".
// Below -24, a number that is not a multiple of 12 gives "".
QString KeyListColStretchNote(long long n);

}  // namespace NoteNames
