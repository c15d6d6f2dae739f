/*
 * Checks the note names in two octave conventions, where the stretch form counts two octaves
 * lower, so that note 60 is C5 in one and C3 in the other.
 */
#include "model/NoteNames.h"

#include <gtest/gtest.h>

namespace {

struct NoteCase {
  long long note;
  const char* plain;
  const char* stretch;
};

TEST(NoteNames, NamesNotesInBothOctaveConventions) {
  const NoteCase cases[] = {
      {0, "C0", "C-2"},    {11, "B0", "B-2"},  {12, "C1", "C-1"}, {24, "C2", "C0"},
      {60, "C5", "C3"},    {61, "C#5", "C#3"}, {70, "A#5", "A#3"}, {127, "G10", "G8"},
      {-12, "C-1", "C-3"}, {-24, "C-2", "C-4"},
  };
  for (const NoteCase& c : cases) {
    EXPECT_EQ(NoteNames::KeyListCol(c.note), QString::fromLatin1(c.plain)) << c.note;
    EXPECT_EQ(NoteNames::KeyListColStretchNote(c.note), QString::fromLatin1(c.stretch))
        << c.note;
  }
}

TEST(NoteNames, NegativeNumbersOffTheOctaveGridHaveNoName) {
  // In the plain form -12 and -24 still have names, being whole octaves; -1 and -13 give an empty
  // string.
  EXPECT_EQ(NoteNames::KeyListCol(-1), QString());
  EXPECT_EQ(NoteNames::KeyListCol(-13), QString());
  // The stretch form counts from -24, so -1 still names a note there.
  EXPECT_EQ(NoteNames::KeyListColStretchNote(-1), QStringLiteral("B-3"));
  EXPECT_EQ(NoteNames::KeyListColStretchNote(-25), QString());
}

}  // namespace
