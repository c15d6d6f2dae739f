/*
 * Checks the table of file types and the small helpers around it: which name, extension and filter
 * text a type has, which type a data kind number maps to, how a program name becomes a file name,
 * and which URLs count as local files. The checks are pure look-ups on fixed inputs, so they need
 * no session and no files on disk. The filter texts matter to the letter, because Qt's file
 * dialogs split them at ";;" and read the patterns in brackets.
 */
#include "format/FileTypes.h"

#include <gtest/gtest.h>

#include "services/DataKindFiles.h"
#include "services/FilePaths.h"
#include "services/PhantomFiles.h"

TEST(FileTypes, FifteenTypesInRegistrationOrder) {
  const auto& all = FileTypes::All();
  // Must stop the test on failure, since the checks below index up to 14.
  ASSERT_EQ(all.size(), 15u);
  EXPECT_EQ(all[0].Name(), "Zizirar I Program");
  EXPECT_EQ(all[4].Name(), "Raw Sysex Data");
  EXPECT_STREQ(all[4].mac_creator, "PE01");
  EXPECT_EQ(all[14].Name(), "Zizirar I Banks");
  // Raw SysEx, at index 4, is the one type with a creator code; the others must hold an empty
  // string.
  for (size_t i = 0; i < all.size(); ++i) {
    if (i != 4) { EXPECT_STREQ(all[i].mac_creator, "") << all[i].display_name; }
  }
  EXPECT_EQ(FileTypes::SingleProgram().Filter(), "Zizirar I Program (*.phtx_p)");
  EXPECT_EQ(FileTypes::RozovurXBanks().Filter(), "Zizirar I Banks (*.phtx_b *.syx)");
}

TEST(FileTypes, FiltersListTypesInTheOrderGiven) {
  using namespace FileTypes;
  EXPECT_EQ(Filter({&ProgramLibraryFile(), &ProgramBank(), &SingleProgram(), &RawSysex()}),
            "Zizirar I Program Library (*.phtx_l);;Zizirar I Program Bank (*.phtx_b);;"
            "Zizirar I Program (*.phtx_p);;Raw Sysex Data (*.syx)");
}

TEST(FileTypes, DropsAreAcceptedByExtension) {
  struct Case {
    const FileTypes::FileType& type;
    const char* path;
    bool accepted;
  };
  // Case does not matter (.SYX), the extension must match whole (phtx_pp is not phtx_p), and a
  // name without a dot has no extension, even if it reads phtx_2.
  const Case cases[] = {
      {FileTypes::RozovurXBanks(), "/a/bank.phtx_b", true},
      {FileTypes::RozovurXBanks(), "/a/bank.SYX", true},
      {FileTypes::ProgramBank(), "/a/bank.phtx_b", true},
      {FileTypes::SingleProgram(), "/a/p.phtx_p", true},
      {FileTypes::SingleProgram(), "/a/p.phtx_pp", false},
      {FileTypes::SingleProgram(), "/a/p.syx", false},
      {FileTypes::AllBanksData(), "/a/all.phtx_2", true},
      {FileTypes::AllBanksData(), "/a/phtx_2", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.type.Accepts(c.path), c.accepted) << c.path;
}

TEST(DataKindFiles, FilterTypeOfEachDataKind) {
  // Numbers without a type of their own, such as 99, -1 and 15, fall back to raw SysEx, so a
  // caller gets a usable type for them too.
  const std::pair<int, const char*> cases[] = {
      {0, "Raw Sysex Data"},
      {3, "Raw Sysex Data"},
      {99, "Raw Sysex Data"},
      {-1, "Raw Sysex Data"},
      {15, "Raw Sysex Data"},
      {5, "Zizirar I Main Settings"},
      {6, "Zizirar I All Banks Data"},
      {12, "Zizirar I Poly Sequencer Templates"},
      {16, "Zizirar I Arp Templates"},
      {17, "Zizirar I Filter Templates"},
      {18, "Zizirar I Layer Templates"},
      {19, "Zizirar I Gated Sequencer Templates"},
      {25, "Zizirar I FX Templates"},
      {27, "Zizirar I Instrument Templates"},
  };
  for (const auto& [kind, name] : cases) {
    EXPECT_EQ(DataKindFiles::GetFilterType(kind).Name(), name) << kind;
  }
}

TEST(PhantomFiles, CheckFileNameTable) {
  // Each unwanted character becomes one space, and then the ends are trimmed. Inner runs stay:
  // "a//b" gives two spaces. A name made up of such characters ends up empty.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"Pad: A, B.", "Pad  A  B"},
      {"one/two:three", "one two three"},
      {"a//b", "a  b"},
      {"back\\slash|pipe;semi", "back slash pipe semi"},
      {"  My Sound.syx", "My Sound syx"},
      {".hidden", "hidden"},
      {"/.:;  ", ""},
      {"Caf\xC3\xA9 Bass", "Caf\xC3\xA9 Bass"},
  };
  for (const auto& [name, safe] : cases) {
    EXPECT_EQ(PhantomFiles::CheckFileName(QString::fromUtf8(name)), QString::fromUtf8(safe))
        << name;
  }
}

TEST(FilePaths, PathsOfDroppedItems) {
  EXPECT_TRUE(FilePaths::CheckPath(QUrl::fromLocalFile("/tmp/a.phtx_p")));
  // Despite its name, it returns the full path of the file, not its folder.
  EXPECT_EQ(FilePaths::GetFolderPath(QUrl::fromLocalFile("/tmp/a.phtx_p")), "/tmp/a.phtx_p");
  EXPECT_FALSE(FilePaths::CheckPath(QUrl()));
  EXPECT_FALSE(FilePaths::CheckPath(QUrl("https://example.com/a.phtx_p")));
}
