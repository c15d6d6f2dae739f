#include <gtest/gtest.h>

#include <QImage>

#include "services/ProgramLibrary.h"
#include "services/ProgramLists.h"
#include "support/ProgramBytes.h"

namespace {

ProgramRecord Named(const QString& name, int category = 0, uint32_t seed = 1) {
  ProgramRecord p;
  (void)p.SetData(carvelle_test::PatternProgram(seed));
  p.SetNameA(name);
  p.SetCat(category);
  return p;
}

// A window list: its selection and what was appended to it.
struct FakeList : carvelle::ProgramListLink {
  std::vector<ProgramRecord> selected;
  std::vector<int> asked_banks;
  std::vector<ProgramRecord> appended;
  std::vector<ProgramRecord> SelectedPrograms(int bank) override {
    asked_banks.push_back(bank);
    return selected;
  }
  void Append(const ProgramRecord& program) override { appended.push_back(program); }
};

TEST(LibraryClipboard, RangeStringNamesTheClipboard) {
  struct Case {
    std::vector<const char*> names;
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
  EXPECT_EQ(lib.clipboard[0].trimName(), "Before");

  // Restart replaces, no restart appends; library rows that do not exist
  // add nothing.
  QByteArray record = Named("In library", 6).getData();
  ASSERT_TRUE(lib.AddItem(record, 6));
  lib.CopyAddProgramsFromLib({0, 5, 0}, 6, true);
  ASSERT_EQ(lib.CopyCount(), 2);
  EXPECT_EQ(lib.clipboard[1].getData(), record);
  lib.CopyAddPrograms({Named("One"), Named("Two")}, false);
  EXPECT_EQ(lib.CopyRangeString(true), "In library ... Two");
}

TEST(LibraryClipboard, OtherWindowsListsFillAndTakeTheClipboard) {
  FakeList snapshots, loader;
  snapshots.selected = {Named("Snap A"), Named("Snap B")};
  loader.selected = {Named("Loaded")};
  carvelle::SetProgramList(carvelle::ProgramListKind::kSnapshots, &snapshots);
  carvelle::SetProgramList(carvelle::ProgramListKind::kBankLoader, &loader);

  ProgramLibrary lib;
  lib.CopyAddOneProgram(Named("Old"), true);
  lib.CopyAddProgramsFromSnap();
  EXPECT_EQ(lib.CopyRangeString(true), "Snap A and Snap B");
  lib.CopyAddProgramsFromPstLoader(3);
  EXPECT_EQ(lib.CopyRangeString(true), "Loaded");
  EXPECT_EQ(loader.asked_banks, std::vector<int>{3});

  lib.CopyPasteToSnaps();
  lib.CopyPasteToSnaps();  // pasting never empties the clipboard
  ASSERT_EQ(snapshots.appended.size(), 2u);
  EXPECT_EQ(snapshots.appended[1].trimName(), "Loaded");

  carvelle::SetProgramList(carvelle::ProgramListKind::kSnapshots, nullptr);
  carvelle::SetProgramList(carvelle::ProgramListKind::kBankLoader, nullptr);
  lib.CopyAddProgramsFromSnap();  // no window: an empty clipboard
  EXPECT_EQ(lib.CopyCount(), 0);
}

TEST(LibraryDragList, DropOnTheLibraryFilesByCategoryAndEmptiesTheList) {
  ProgramLibrary lib;
  lib.DragAddPrograms({Named("Own 3", 3), Named("Own 9", 9), Named("Stray", 200)}, true);
  lib.DragToLib(-1);
  EXPECT_EQ(lib.getCatSize(3), 1);
  EXPECT_EQ(lib.getCatSize(9), 1);
  ASSERT_EQ(lib.getCatSize(0), 1);  // a category the library lacks is never an index
  EXPECT_EQ(lib.GetCat(0, 0), 0);
  EXPECT_EQ(lib.DragCount(), 0);

  lib.DragAddProgram(Named("A", 3), true);
  lib.DragAddProgram(Named("B", 9), false);
  lib.DragToLib(4);
  ASSERT_EQ(lib.getCatSize(4), 2);
  EXPECT_EQ(lib.GetCat(4, 1), 4);
  EXPECT_EQ(lib.GetName(4, 1).trimmed(), "B");

  FakeList top;
  carvelle::SetProgramList(carvelle::ProgramListKind::kTopOffspring, &top);
  lib.DragAddPrograms({Named("Kid 1"), Named("Kid 2")}, true);
  lib.DragToTopOffsptring();
  carvelle::SetProgramList(carvelle::ProgramListKind::kTopOffspring, nullptr);
  EXPECT_EQ(top.appended.size(), 2u);
  EXPECT_EQ(lib.DragCount(), 0);
}

}  // namespace
