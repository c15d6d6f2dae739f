#include "model/NoteNames.h"

namespace NoteNames {

namespace {

// Name of note n with its octave shown as (n / 12) + octave_shift.
QString NameWithOctave(long long n, long long octave_shift) {
  static const char* const kNames[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                         "F#", "G",  "G#", "A",  "A#", "B"};
  // Division truncates toward zero, so a negative number that is not a
  // multiple of 12 leaves a negative remainder: it names no note.
  const long long octave = n / 12;
  const long long r = n - 12 * octave;
  if (r < 0) return QString();
  return QString::fromLatin1(kNames[r]) + QString::number(octave + octave_shift);
}

}  // namespace

QString KeyListCol(long long n) { return NameWithOctave(n, 0); }

QString KeyListColStretchNote(long long n) { return NameWithOctave(n + 24, -4); }

}  // namespace NoteNames
