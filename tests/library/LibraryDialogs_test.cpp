/*
 * Drives the library's save, load, new and import commands with scripted file dialogs and
 * questions instead of a user. A test queues paths in rig.dialogs.answers and replies in
 * rig.asker.answers, runs the command, then checks the returned Status, the texts shown and the
 * library's contents. An empty path stands for a cancelled dialog, which counts as success with
 * nothing done, unlike a refusal, which carries a reason. The library belongs to the session, so
 * tests that need it empty again part-way renew it.
 */
#include <gtest/gtest.h>

#include "services/LibraryImport.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"
#include "support/FileRig.h"
#include "support/FreshState.h"
#include "support/ProgramBytes.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"

namespace {

using carvelle_test::FileRig;

class LibraryDialogs : public ::testing::Test {
 protected:
  LibraryDialogs() {
    // Questions answer from the rig's script alone: none left is Cancel.
    rig.asker.standing.reset();
  }

  // The category also seeds the pattern, so programs of different categories get different seeds.
  // A failed ASSERT here leaves only this helper, not the calling test.
  void AddProgram(int category) {
    QByteArray record = carvelle_test::PatternProgram(static_cast<uint32_t>(category));
    ASSERT_TRUE(lib.AddItem(record, category));
  }

  FileRig rig;
  // Tests go on using this reference after Renew, so renewing has to reset the library in place,
  // not move it to another address.
  ProgramLibrary& lib = carvelle_test::CurrentSession().library();
  carvelle::LibrarySignals& library = carvelle_test::CurrentSession().library_signals();
  QString message;
};

TEST_F(LibraryDialogs, SaveAsWritesTheImageOrSaysThereIsNothingToSave) {
  // Starts as true so that the false expected below can only come from the call.
  bool written = true;
  const carvelle::Status nothing =
      lib.FileSaveLibraryAs(carvelle_test::CurrentSession().file_chooser(), "", &written);
  EXPECT_FALSE(nothing.ok());
  EXPECT_EQ(nothing.reason(), "Nothing to save.");
  EXPECT_FALSE(written);
  // No save dialog was opened: the empty library is noticed before a path is asked for.
  EXPECT_TRUE(rig.dialogs.saved.empty());

  AddProgram(4);
  rig.dialogs.answers = {rig.Path("mine.phtx_l")};
  const carvelle::Status saved =
      lib.FileSaveLibraryAs(carvelle_test::CurrentSession().file_chooser(), "", &written);
  ASSERT_TRUE(saved.ok()) << saved.reason().toStdString();
  EXPECT_TRUE(written);
  ASSERT_EQ(rig.dialogs.saved.size(), 1u);
  EXPECT_EQ(rig.dialogs.saved[0].title, "Save Zizirar I Program Library");
  EXPECT_EQ(FileRig::ReadFile(rig.Path("mine.phtx_l")), lib.FileCollect());

  EXPECT_TRUE(lib.FileSaveLibraryAs(carvelle_test::CurrentSession().file_chooser(), "", &written)
                  .ok());  // cancelled: no message
  EXPECT_FALSE(written);
}

TEST_F(LibraryDialogs, LoadAsAddsALibraryFileAndRefusesAnythingElse) {
  AddProgram(4);
  const QByteArray image = lib.FileCollect();
  // Emptied once the image is taken, so a program found later in category 4 can only come from the
  // loaded file.
  carvelle_test::Renew(carvelle_test::CurrentSession().library());
  // One answer for each of the three loads below, in order: cancel, a file that is refused, a real
  // library image.
  rig.dialogs.answers = {"", rig.WriteFile("short.phtx_l", QByteArray(4095, 'x')),
                         rig.WriteFile("lib.phtx_l", image)};
  // Old text shows that a cancelled load clears the message rather than leaving it.
  message = "stale";
  EXPECT_TRUE(lib.FileLoadLibraryAs(carvelle_test::CurrentSession().file_chooser(), &message)
                  .ok());  // cancelled: nothing to say
  EXPECT_EQ(message, "");
  EXPECT_FALSE(lib.HasData());
  const carvelle::Status refused =
      lib.FileLoadLibraryAs(carvelle_test::CurrentSession().file_chooser(), &message);
  EXPECT_FALSE(refused.ok());
  EXPECT_TRUE(refused.reason().startsWith("library file:")) << refused.reason().toStdString();
  EXPECT_FALSE(lib.HasData());
  ASSERT_TRUE(lib.FileLoadLibraryAs(carvelle_test::CurrentSession().file_chooser(), &message).ok());
  EXPECT_EQ(lib.CategorySize(4), 1);
  EXPECT_EQ(rig.dialogs.opened[0].title, "Load Zizirar I Program Library");
}

TEST_F(LibraryDialogs, NewEmptiesOnlyAfterNoOrAWrittenSave) {
  struct Case {
    const char* name;
    // kOk means save first, then empty; kNo empties without saving; kCancel keeps everything.
    // After kOk the library is emptied only if the save really wrote a file.
    std::deque<carvelle::Answer> answers;
    QString save_path;  // empty: the save dialog is cancelled
    bool emptied;
  } const cases[] = {
      {"Cancel", {carvelle::Answer::kCancel}, "", false},
      {"OK, save cancelled", {carvelle::Answer::kOk}, "", false},
      {"OK, saved", {carvelle::Answer::kOk}, "saved", true},
      {"NO", {carvelle::Answer::kNo}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed for each case, since a case that keeps the library would pass its program on to the
    // next.
    carvelle_test::Renew(carvelle_test::CurrentSession().library());
    AddProgram(7);
    lib.category_names[7] = "Kept name";
    lib.current_category = 7;
    rig.asker.Forget();
    rig.asker.answers = c.answers;
    rig.dialogs.answers = {c.save_path.isEmpty() ? QString() : rig.Path(c.save_path + ".phtx_l")};
    EXPECT_TRUE(
        LibraryImport::NewLibrary(carvelle_test::CurrentSession().file_chooser(), lib, library)
            .ok());
    EXPECT_EQ(rig.asker.Texts(), QStringList{"Would you like to save changes to the library?"});
    EXPECT_EQ(lib.HasData(), !c.emptied);
    EXPECT_EQ(lib.category_names[7], "Kept name");
    // The current category returns to 0 only when the library is emptied, while the category names
    // survive either way.
    EXPECT_EQ(lib.current_category, c.emptied ? 0 : 7);
  }
  // An empty library is emptied without a question.
  rig.asker.Forget();
  // The last case answered No, so the library is already empty here.
  EXPECT_TRUE(
      LibraryImport::NewLibrary(carvelle_test::CurrentSession().file_chooser(), lib, library).ok());
  EXPECT_TRUE(rig.asker.asked.empty());
}

TEST_F(LibraryDialogs, LoadReadsSysExBeforeASingleProgramImportDoesNot) {
  ProgramRecord p;
  (void)p.SetData(carvelle_test::PatternProgram(3));
  // The record's own category decides where sorting files it, so the checks below look in category
  // 5.
  p.SetCat(5);
  const QString path = rig.WriteFile("one.syx", ProgramMessages::FormatPxProgram(p, 0, 3));

  rig.asker.answers = {carvelle::Answer::kOk};
  rig.dialogs.answers = {path};
  ASSERT_TRUE(LibraryImport::LoadLibraryPrgAs(carvelle_test::CurrentSession().file_chooser(), lib,
                                              library, "", &message));
  EXPECT_EQ(rig.asker.Texts(), QStringList{"Sort bank programs into corresponding library categories?"});
  EXPECT_EQ(lib.CategorySize(5), 1);

  rig.asker.Forget();
  rig.dialogs.answers = {path};
  ASSERT_TRUE(LibraryImport::LoadLibraryPrgImportAs(carvelle_test::CurrentSession().file_chooser(),
                                                    lib, library, "", &message));
  EXPECT_TRUE(rig.asker.asked.empty());
  // The same program is filed a second time: an import does not drop duplicates.
  EXPECT_EQ(lib.CategorySize(5), 2);
  EXPECT_EQ(rig.dialogs.opened[1].title, "Load Zizirar I Programs");

  // A cancelled sort question adds nothing, not even as a single program.
  rig.asker.answers = {carvelle::Answer::kCancel};
  rig.dialogs.answers = {path};
  EXPECT_TRUE(LibraryImport::LoadLibraryPrgAs(carvelle_test::CurrentSession().file_chooser(), lib,
                                              library, "", &message)
                  .ok());
  EXPECT_EQ(message, "");
  EXPECT_EQ(lib.CategorySize(5), 2);
}

}  // namespace
