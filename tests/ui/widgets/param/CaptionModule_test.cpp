/*
 * Checks the note names given for note numbers in two octave conventions that lie two octaves
 * apart, and where each one stops giving names.
 */
#include "model/CaptionModule.h"

#include <gtest/gtest.h>

namespace {

struct NoteCase {
  long long note;
  const char* plain;
  const char* stretch;
};

TEST(CaptionModule, NamesNotesInBothOctaveConventions) {
  // Note 60 is 5 * 12, hence C5 in the plain form and C3 in the stretch form.
  const NoteCase cases[] = {
      {0, "C0", "C-2"},    {11, "B0", "B-2"},  {12, "C1", "C-1"}, {24, "C2", "C0"},
      {60, "C5", "C3"},    {61, "C#5", "C#3"}, {70, "A#5", "A#3"}, {127, "G10", "G8"},
      {-12, "C-1", "C-3"}, {-24, "C-2", "C-4"},
  };
  for (const NoteCase& c : cases) {
    EXPECT_EQ(CaptionModule::KeyListCol(c.note), QString::fromLatin1(c.plain)) << c.note;
    EXPECT_EQ(CaptionModule::KeyListColStretchNote(c.note), QString::fromLatin1(c.stretch))
        << c.note;
  }
}

TEST(CaptionModule, NegativeNumbersOffTheOctaveGridHaveNoName) {
  EXPECT_EQ(CaptionModule::KeyListCol(-1), QString());
  EXPECT_EQ(CaptionModule::KeyListCol(-13), QString());
  // The stretch form counts from -24, so -1 still names a note there.
  EXPECT_EQ(CaptionModule::KeyListColStretchNote(-1), QStringLiteral("B-3"));
  // One below the start of the stretch count, so the result is empty here too.
  EXPECT_EQ(CaptionModule::KeyListColStretchNote(-25), QString());
}

}  // namespace
