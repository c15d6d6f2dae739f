// The main window's file commands: bank and program files through the File
// menu and its dialogs, program files dropped on the layer containers, and
// the requested edit buffer offered as a program file.
#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "format/SevenBitPacking.h"
#include "model/EditBuffer.h"
#include "model/SnapshotStore.h"
#include "services/CurrentProgram.h"
#include "services/EditBufferRequests.h"
#include "services/FileChooser.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/FileRig.h"
#include "support/ProgramBytes.h"
#include "support/ProgramDumps.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/MainMenuBar.h"

using carvelle_test::EditDumpOf;
using carvelle_test::FileRig;
using carvelle_test::PatternProgram;

namespace {

// The test session's requests for the instrument's edit buffer.
carvelle::EditBufferRequests& Requests() {
  return carvelle_test::CurrentSession().edit_buffer_requests();
}

constexpr int kProgramDumpSize = 4690;

ProgramRecord& Edit() { return carvelle_test::CurrentSession().edit_buffer().program(); }

void Activate(EditorWindow& window) {
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&window, &activate);
}

// Opens `menu` and clicks `item` in it with the mouse.
void ClickItem(QMenu& menu, QAction* item) {
  menu.popup(QPoint(20, 20));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  const QPoint at = menu.actionGeometry(item).center();
  QTest::mouseMove(&menu, at);
  QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, at);
}

// A drag of `urls` entering `target` and dropped there; whether the drop
// was taken.
bool DropOn(QWidget* target, const QList<QUrl>& urls, const QString& text = QString()) {
  QMimeData data;
  if (!urls.isEmpty()) data.setUrls(urls);
  if (!text.isEmpty()) data.setText(text);
  QDragEnterEvent enter(QPoint(30, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(30, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

class EditorWindowFilesTest : public ::testing::Test {
 protected:
  EditorWindowFilesTest() {
    // Unwires the snapshot list from its file, which the shell wired.
    carvelle_test::CurrentSession().snapshots().list = SnapshotStore::SnapshotList{};
    // The shell installs the real dialogs and message boxes: the rig's
    // scripted ones take their place again.
    carvelle_test::CurrentSession().file_chooser().SetFileDialogs(&files.dialogs);
    files.asker.Install();
    window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                            carvelle_test::CurrentControls(),
                                            carvelle_test::CurrentWindows());
    shell.ConnectMenuRequests(*window);
    rig.SentSysex();
  }
  ~EditorWindowFilesTest() override {
    window.reset();
    // The start steps hold the shell's MIDI owner: let go of them before the shell goes.
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  }

  FileRig files;
  carvelle_test::EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};  // its wiring, not its start-up
  std::unique_ptr<EditorWindow> window;
};

TEST_F(EditorWindowFilesTest, SaveProgramBankWritesTheWholeBankOrSaysWhyNot) {
  FileRig::FillBank(0, 100);  // U-1 whole; F-4 emptied below
  MainMenuBar* bar = window->Menu();
  auto* submenu = bar->findChild<QMenu*>(QStringLiteral("FileSaveProgramBank"));
  ASSERT_NE(submenu, nullptr);
  const std::vector<QAction*> items = bar->Items(QStringLiteral("SaveProgramBanks"));
  ASSERT_EQ(items.size(), 8u);

  const QString path = files.Path("u1.phtx_b");
  files.dialogs.answers = {path};
  ClickItem(*submenu, items[0]);
  ASSERT_EQ(files.dialogs.saved.size(), 1u);
  EXPECT_EQ(files.dialogs.saved[0].suggested_name, "Zizirar I Bank U1");
  const QByteArray written = FileRig::ReadFile(path);
  ASSERT_EQ(written.size(), 600320);
  for (int slot : {0, 77, 127}) {
    SCOPED_TRACE(slot);
    const QByteArray message = written.mid(slot * kProgramDumpSize, kProgramDumpSize);
    EXPECT_EQ(SevenBitPacking::UnPackData(message),
              PatternProgram(100 + static_cast<uint32_t>(slot)));
  }
  EXPECT_TRUE(files.asker.asked.empty());

  // The bank view loads the banks when the window opens: F-4 is emptied here.
  for (ProgramRecord& slot : carvelle_test::CurrentSession().banks()[7]) slot = ProgramRecord{};
  ClickItem(*submenu, items[7]);
  EXPECT_EQ(files.dialogs.saved.size(), 1u);  // no dialog for an incomplete bank
  EXPECT_EQ(files.asker.asked, std::vector{carvelle::Question::Notice("Program Bank not complete!")});
}

TEST_F(EditorWindowFilesTest, ProgramFileDroppedOnEitherLayerLoadsTheWholeProgram) {
  const QByteArray before = Edit().Data();
  // Things that are not program files change nothing.
  EXPECT_FALSE(DropOn(window->EdPB(), {}, QStringLiteral("a program name")));
  EXPECT_FALSE(DropOn(window->EdPB(), {QUrl::fromLocalFile(files.WriteFile("b.phtx_b", "x"))}));
  EXPECT_EQ(Edit().Data(), before);
  EXPECT_TRUE(rig.SentSysex().empty());

  struct Case {
    const char* what;
    LayerContainer* layer;
    QByteArray file;
    QByteArray program;
  } const cases[] = {
      {"raw program on layer B", window->EdPB(), PatternProgram(61), PatternProgram(61)},
      {"edit-buffer dump on layer A", window->EdPA(), EditDumpOf(PatternProgram(62)),
       PatternProgram(62)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = files.WriteFile(QStringLiteral("dropped.phtx_p"), c.file);
    EXPECT_TRUE(DropOn(c.layer, {QUrl::fromLocalFile(path)}));
    // Both layers, whichever container took the drop.
    EXPECT_EQ(Edit().Data(), c.program);
    EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{EditDumpOf(c.program)});
  }
  EXPECT_TRUE(files.asker.asked.empty());
  EXPECT_TRUE(files.dialogs.opened.empty());
}

TEST_F(EditorWindowFilesTest, LoadSingleProgramLeavesTheNextActivationSilent) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->EditBufferRequestTimer().stop();
  rig.SentSysex();
  ASSERT_FALSE(window->block_first_redraw);  // the first activation has passed

  files.dialogs.answers = {files.WriteFile(QStringLiteral("p.phtx_p"), PatternProgram(71))};
  QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(files.dialogs.opened.size(), 1u);
  EXPECT_EQ(Edit().Data(), PatternProgram(71));
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{EditDumpOf(PatternProgram(71))});

  Activate(*window);  // back from the dialog: no request
  EXPECT_FALSE(window->EditBufferRequestTimer().isActive());
  Activate(*window);
  EXPECT_TRUE(window->EditBufferRequestTimer().isActive());
  window->EditBufferRequestTimer().stop();
  EXPECT_TRUE(rig.SentSysex().empty());
}

// A file that is no program file is refused in words a musician reads:
// the file's name, what kind of file was expected, then, on a line of
// their own, the numbers.
TEST_F(EditorWindowFilesTest, LoadSingleProgramRefusesAnotherFileSayingWhatItExpected) {
  const QByteArray before = Edit().Data();
  struct Case {
    const char* file;
    QByteArray bytes;
    const char* why;
  } const cases[] = {
      {"notes.syx", QByteArray(300, 'x'),
       "It holds 300 bytes; a program file holds 4096, 4097 or 4688 to 4691 bytes."},
      {"tiny.phtx_p", QByteArray("\xF0\x01\xF7", 3),
       "It holds 3 bytes; a program file holds 4096, 4097 or 4688 to 4691 bytes."},
      {"one.syx", QByteArray("\xF0", 1),
       "It holds 1 byte; a program file holds 4096, 4097 or 4688 to 4691 bytes."},
      {"text.phtx_p", QByteArray(4688, 'x'), "It holds no SysEx message (F0 ... F7)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    files.asker.asked.clear();
    files.dialogs.answers = {files.WriteFile(QString::fromLatin1(c.file), c.bytes)};
    window->Menu()->Item("ProgramLoadSingleProgram")->trigger();
    ASSERT_EQ(files.asker.asked.size(), 1u);
    EXPECT_EQ(files.asker.asked[0].text,
              QString::fromLatin1(c.file) +
                  " was not loaded.\nIt is not a Zizirar I program file: one program, as Save "
                  "Single Program saves it, was expected.\n(" +
                  QString::fromLatin1(c.why) + ")");
  }
  EXPECT_EQ(Edit().Data(), before);
  EXPECT_TRUE(rig.SentSysex().empty());
}

TEST_F(EditorWindowFilesTest, RequestedEditBufferIsOfferedAsAProgramFile) {
  ProgramRecord program;
  ASSERT_TRUE(program.SetData(PatternProgram(81)));
  const QByteArray dump = EditDumpOf(PatternProgram(81));
  const QString path = files.Path("saved.phtx_p");
  files.dialogs.answers = {path};
  Requests().Jobs().save_to_file = true;  // as Save Single Program leaves it
  CurrentProgram::PanelDump(carvelle_test::CurrentSession().edit_buffer().program(),
                            carvelle_test::SessionMidi().received_data, Requests().Jobs(), dump);
  ASSERT_EQ(files.dialogs.saved.size(), 1u);
  EXPECT_EQ(files.dialogs.saved[0].suggested_name, program.TrimName());
  EXPECT_EQ(FileRig::ReadFile(path), dump);
  EXPECT_FALSE(Requests().Jobs().save_to_file);
}

}  // namespace
