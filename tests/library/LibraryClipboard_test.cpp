/*
 * Exercises the two lists a ProgramLibrary carries beside its categories: the clipboard, filled by
 * the CopyAdd calls, and the drag list, filled by the DragAdd calls and filed by DragToLib. In
 * both, the last argument of an add call says whether the list starts afresh or grows. Each test
 * builds its own library, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "services/ProgramLibrary.h"
#include "support/ProgramBytes.h"

namespace {

ProgramRecord Named(const QString& name, int category = 0, uint32_t seed = 1) {
  ProgramRecord p;
  (void)p.SetData(carvelle_test::PatternProgram(seed));
  p.SetNameA(name);
  p.SetCat(category);
  return p;
}

TEST(LibraryClipboard, RangeStringNamesTheClipboard) {
  struct Case {
    std::vector<const char*> names;
    // range is the text for CopyRangeString(true), single the one for false. Names are trimmed,
    // and from three entries on only the first and last are shown.
    const char *range, *single;
  } const cases[] = {
      {{}, "", ""},
      {{" Pad "}, "Pad", "Pad"},
      {{"Pad", "Bass"}, "Pad and Bass", "Pad"},
      {{"Pad", "Bass", "Lead"}, "Pad ... Lead", "Pad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    ProgramLibrary lib;
    for (const char* name : c.names) lib.CopyAddOneProgram(Named(name), false);
    EXPECT_EQ(lib.CopyRangeString(true), c.range);
    EXPECT_EQ(lib.CopyRangeString(false), c.single);
  }
}

TEST(LibraryClipboard, EntriesOwnTheirBytes) {
  ProgramLibrary lib;
  ProgramRecord source = Named("Before");
  lib.CopyAddOneProgram(source, true);
  source.SetNameA("After");  // an edit of the source after copying
  EXPECT_EQ(lib.clipboard[0].TrimName(), "Before");

  // Restart replaces, no restart appends; library rows that do not exist
  // add nothing.
  QByteArray record = Named("In library", 6).Data();
  ASSERT_TRUE(lib.AddItem(record, 6));
  // Category 6 holds a single row, so row 0 is added twice and row 5 is skipped. The restart drops
  // "Before", which leaves two entries.
  lib.CopyAddProgramsFromLib({0, 5, 0}, 6, true);
  ASSERT_EQ(lib.CopyCount(), 2);
  EXPECT_EQ(lib.clipboard[1].Data(), record);
  lib.CopyAddPrograms({Named("One"), Named("Two")}, false);
  EXPECT_EQ(lib.CopyRangeString(true), "In library ... Two");
}

TEST(LibraryDragList, DropOnTheLibraryFilesByCategoryAndEmptiesTheList) {
  ProgramLibrary lib;
  lib.DragAddPrograms({Named("Own 3", 3), Named("Own 9", 9), Named("Stray", 200)}, true);
  // With -1 each program goes to the category in its own record: 3 and 9 here, while 200 falls
  // back to 0 and the filed record is changed to say 0 as well.
  lib.DragToLib(-1);
  EXPECT_EQ(lib.CategorySize(3), 1);
  EXPECT_EQ(lib.CategorySize(9), 1);
  ASSERT_EQ(lib.CategorySize(0), 1);  // a category the library lacks is never an index
  EXPECT_EQ(lib.GetCat(0, 0), 0);
  EXPECT_EQ(lib.DragCount(), 0);

  lib.DragAddProgram(Named("A", 3), true);
  lib.DragAddProgram(Named("B", 9), false);
  // A category of 0 or more overrules the records' own 3 and 9, and is written into them.
  lib.DragToLib(4);
  ASSERT_EQ(lib.CategorySize(4), 2);
  EXPECT_EQ(lib.GetCat(4, 1), 4);
  EXPECT_EQ(lib.GetName(4, 1).trimmed(), "B");
}

}  // namespace
