// The bank manager window with its two program lists and its category
// boxes: what the window answers them and the commands that act on them,
// driven with real mouse events against the simulated instrument.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTest>
#include <optional>

#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "services/LibraryImport.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "support/FileRig.h"
#include "support/ProgramBytes.h"
#include "support/ProgramDumps.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/TransferRig.h"
#include "support/ui/ListDrags.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/BankManagerWindow.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/BankProgramList.h"
#include "ui/widgets/CategoryBox.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/LibraryProgramList.h"
#include "ui/widgets/TextLabel.h"

namespace {

using carvelle_test::TransferRig;
using carvelle_test::WithByte;

// Builds one library record: the pattern bytes for `seed` go in first and the name is written over
// them. The other way round, the pattern would overwrite the name the tests look for.
QByteArray Record(int seed, const QString& name) {
  ProgramRecord p;
  (void)p.SetData(carvelle_test::PatternProgram(static_cast<uint32_t>(seed)));
  p.SetNameA(name);
  return p.Data();
}

// Opens the window on a library whose category 5 holds four records, with bank 0 and program 0
// selected. Each test starts with the window shown and activated and with the record of sent MIDI
// emptied.
class ManagerLists : public ::testing::Test {
 protected:
  ManagerLists() {
    // Seeds 300 to 303 give the names "Lib 0" to "Lib 3", so row i of category 5 is the record
    // with seed 300 + i.
    for (int i = 0; i < 4; ++i) {
      QByteArray record = Record(300 + i, QString("Lib %1").arg(i));
      // EXPECT and not ASSERT, because GoogleTest's fatal assertions cannot be used in a
      // constructor.
      EXPECT_TRUE(carvelle_test::CurrentSession().library().AddItem(record, 5));
    }
    // Category, bank and program are chosen before the window is made, so it opens on them and
    // needs no later refresh.
    carvelle_test::CurrentSession().library().current_category = 5;
    carvelle_test::SessionMidi().selection.current_bank = 0;
    carvelle_test::SessionMidi().selection.current_program = 0;
    window_ = BankManagerWindow::AccessAndShow(carvelle_test::CurrentWindows(),
                                               carvelle_test::CurrentSession());
    // The list updates reach its lists as the main window passes them on.
    carvelle::ConnectManagerLists(*window_->ListsLink(), *window_,
                                  carvelle_test::CurrentSession().bank_signals());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
    // In front, as the window system would bring it: the lists take clicks.
    QEvent activate(QEvent::WindowActivate);
    // sendEvent returns only after the window has handled the activation, so its effects are over
    // before the sent MIDI is emptied below.
    QApplication::sendEvent(window_, &activate);
    // Drops whatever opening the window sent, so that Sent() in a test reports only what the test
    // itself caused.
    rig_.midi.TakeSent();
  }
  // The window goes first: this body runs before the members are destroyed, so the rigs still
  // exist while the window is taken down.
  ~ManagerLists() override { BankManagerWindow::Destroy(carvelle_test::CurrentWindows()); }
  // Joins the packets sent since the last call into one array. Taking them empties the record, so
  // a second call shows only what was sent in between.
  QByteArray Sent() {
    QByteArray all;
    for (const QByteArray& packet : rig_.midi.TakeSent()) all += packet;
    return all;
  }
  LibraryProgramList& Library() { return *window_->LibraryList(); }
  BankProgramList& Bank() { return *window_->BankList(); }
  // A point inside row `row` of a list, left of every mark.
  static QPoint At(const carvelle::ProgramListBox& list, int row) {
    // With 48-pixel rows, row 3 gives y = 3 * 48 + 10 = 154, inside its span of 144 to 191. The
    // offset of 10 also stays inside the 20-pixel rows. Scrolling is not counted in, so the list
    // must stand at its top.
    return QPoint(60, row * list.DefaultRowHeight() + 10);
  }
  // The click goes to the viewport, the child widget in which a Qt item view receives its mouse
  // events. Qt::ControlModifier adds the row to the selection, where a plain click replaces it.
  static void Click(carvelle::ProgramListBox& list, int row, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, At(list, row));
  }

  // Members are built in this order before the constructor body and destroyed in reverse after the
  // destructor body, so both rigs outlast the window that uses them.
  carvelle_test::FileRig files_;
  TransferRig rig_;
  // Not owned here: the pointer is valid from AccessAndShow in the constructor until Destroy in
  // the destructor.
  BankManagerWindow* window_ = nullptr;
};

// What changes the library from outside the window's lists (a load, an
// import, emptying it) shows in the window at once, without waiting for
// the window to come forward again.
TEST_F(ManagerLists, TheLibraryChangedElsewhereShowsAtOnce) {
  ASSERT_EQ(Library().ListCount(), 4);
  carvelle::LibrarySignals& library = carvelle_test::CurrentSession().library_signals();
  QString note;
  // The import works on the library and its signals and is not handed the window. No activation or
  // display call follows, so what the list shows next can only have come through the signals.
  ASSERT_TRUE(LibraryImport::ImportData(carvelle_test::CurrentSession().questions(),
                                        carvelle_test::CurrentSession().library(), library,
                                        Record(400, "Imported"), &note)
                  .ok());
  // Read after the import, and the expected count is taken from the library too, so the check
  // holds whichever category is current once the import is done.
  const int category = carvelle_test::CurrentSession().library().current_category;
  EXPECT_EQ(Library().ListCount(),
            carvelle_test::CurrentSession().library().CategorySize(category));
  EXPECT_EQ(window_->CategoryLabel()->text(),
            carvelle_test::CurrentSession().library().category_names[category]);

  // Made after the rig's own asker, so this one answers the question that NewLibrary asks.
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  asker.answers = {carvelle::Answer::kNo};  // "save changes to the library?": no
  ASSERT_TRUE(LibraryImport::NewLibrary(carvelle_test::CurrentSession().file_chooser(),
                                        carvelle_test::CurrentSession().library(), library)
                  .ok());
  EXPECT_EQ(Library().ListCount(), 0);
}

TEST_F(ManagerLists, TheWindowShowsTheCurrentCategoryAndBankInItsLists) {
  EXPECT_EQ(Library().ListCount(), 4);
  EXPECT_EQ(Bank().ListCount(), 128);
  EXPECT_EQ(window_->CategoryLabel()->text(),
            carvelle_test::CurrentSession().library().category_names[5]);
  // The library list fits its rows within the window: 4 x 48 + 4.
  EXPECT_EQ(Library().height(), 4 * 48 + 4);

  // A view mode reaches both lists of the window.
  ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                       carvelle_test::CurrentSession().bank_signals(), 7);
  // Mode 7 has 32-pixel rows, so the library list shrinks from 4 * 48 + 4 = 196 to 4 * 32 + 4 =
  // 132 pixels.
  EXPECT_EQ(Bank().DefaultRowHeight(), 32);
  EXPECT_EQ(Library().DefaultRowHeight(), 32);
  EXPECT_EQ(Library().height(), 4 * 32 + 4);
  ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                       carvelle_test::CurrentSession().bank_signals(), 0);

  // A click on a box's name shows its category; on its count it becomes
  // the move target.
  QTest::mouseClick(window_->CatBox(9), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
  EXPECT_EQ(carvelle_test::CurrentSession().library().current_category, 9);
  // A category without entries hides the list altogether; choosing category 5 again below brings
  // it back with its four rows.
  EXPECT_TRUE(Library().isHidden()) << "category 9 is empty";
  QTest::mouseClick(window_->CatBox(5), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
  EXPECT_EQ(Library().ListCount(), 4);
  QTest::mouseClick(window_->CatBox(12), Qt::LeftButton, Qt::NoModifier, QPoint(190, 10));
  // The click at x = 190 lands on the count at the box's right end, so only the move target
  // changes and category 5 stays the shown one.
  EXPECT_EQ(Library().move_category, 12);
  EXPECT_EQ(carvelle_test::CurrentSession().library().current_category, 5);

  // Coming to the front selects the current program without a word to
  // the instrument.
  carvelle_test::SessionMidi().selection.current_program = 6;
  // The current program was changed in the model alone, so row 6 can become selected only through
  // this activation.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window_, &activate);
  EXPECT_EQ(Bank().GetSelected(), std::vector<int>{6});
  // The constructor emptied the record, so this also covers the view changes and the box clicks
  // above: none of them sent anything.
  EXPECT_TRUE(Sent().isEmpty());
}

TEST_F(ManagerLists, LibraryRowsDraggedOntoABoxMoveThere) {
  // Copies taken before the drag, because rows 1 and 3 leave category 5 and can't be read there
  // afterwards.
  const QByteArray moved[] = {carvelle_test::CurrentSession().library().Item(1, 5),
                              carvelle_test::CurrentSession().library().Item(3, 5)};
  Click(Library(), 1);
  Click(Library(), 3, Qt::ControlModifier);
  // Takes the place of the real drag loop, which would wait for the pointer: the data the list
  // packed is dropped on box 8 at once.
  Library().SetDragRunner([this](carvelle::ProgramListBox&, QDrag* drag) {
    carvelle_test::DropMime(window_->CatBox(8), drag->mimeData());
  });
  // The drag starts on row 3, which is already selected, so the whole selection travels and not
  // just the row under the pointer.
  carvelle_test::DragFrom(Library(), At(Library(), 3));
  ASSERT_EQ(carvelle_test::CurrentSession().library().CategorySize(8), 2);
  // Each record must arrive byte for byte as it was, except that byte 413 now holds the target
  // category 8. The order is kept too: row 1 becomes entry 0 and row 3 entry 1.
  EXPECT_EQ(carvelle_test::CurrentSession().library().Item(0, 8), WithByte(moved[0], 413, 8));
  EXPECT_EQ(carvelle_test::CurrentSession().library().Item(1, 8), WithByte(moved[1], 413, 8));
  EXPECT_EQ(Library().ListCount(), 2) << "the window showed category 5 again";
  EXPECT_EQ(window_->CategoryCountText(8), "(2)");
}

TEST_F(ManagerLists, ArrowToTheLibraryFilesBankProgramsByTheAnswer) {
  // Slots 0 and 2 get category 4, and slot 1 gets 200, which lies beyond the library's categories.
  for (int slot = 0; slot < 3; ++slot)
    carvelle_test::CurrentSession().banks()[0][static_cast<size_t>(slot)].SetCat(slot == 1 ? 200
                                                                                           : 4);
  // One case: the selected slots, the scripted answer and the counts expected in categories 0 and
  // 4. For slots 0, 1 and 2 with OK, slots 0 and 2 go to category 4 and slot 1, with its 200,
  // falls back to category 0, which gives 1 and 2.
  struct Case {
    std::vector<int> chosen;
    std::optional<carvelle::Answer> answer;  // none: no question
    int in_cat0, in_cat4;
  } const cases[] = {
      {{0}, std::nullopt, 0, 1},                 // one slot: its own category
      {{1}, std::nullopt, 1, 0},                 // a category the library has not: category 0
      {{0, 1, 2}, carvelle::Answer::kOk, 1, 2},      // each its own
      {{0, 1, 2}, carvelle::Answer::kNo, 3, 0},      // all in category 0
      {{0, 1, 2}, carvelle::Answer::kCancel, 0, 0},  // nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chosen.size() << " " << (c.answer ? static_cast<int>(*c.answer) : -1));
    // Both categories are emptied for each case, so the counts come from this case's click alone.
    carvelle_test::CurrentSession().library().ClearCat(0);
    carvelle_test::CurrentSession().library().ClearCat(4);
    rig_.asker.Forget();
    if (c.answer) rig_.asker.answers = {*c.answer};
    {
      // The scope covers only the choosing of rows. It ends with the block, so the arrow click
      // below runs without the kShown origin.
      const carvelle::ChangeOriginScope shown(&carvelle_test::CurrentSession().edit_buffer(),
                                              carvelle::ChangeOrigin::kShown);
      Bank().SetListIndex(c.chosen.front());
      // Select adds a row without clearing the others. The first row, already chosen by
      // SetListIndex, is selected once more without effect.
      for (const int slot : c.chosen) Bank().selectionModel()->select(Bank().model()->index(slot, 0), QItemSelectionModel::Select);
    }
    QWidget* arrow = window_->findChild<QWidget*>("but_ARROW_toLib");
    QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(0), c.in_cat0);
    EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(4), c.in_cat4);
    EXPECT_EQ(rig_.asker.Texts().size(), c.chosen.size() > 1 ? 1 : 0) << "one slot asks nothing";
  }
  // Forget runs at the start of each case, so the text still held here is the question of the last
  // case, the cancelled one.
  EXPECT_EQ(rig_.asker.Texts().value(0), "Sort programs into corresponding library categories?");
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[0][1].Cat(), 200) << "the bank keeps its bytes";
}

TEST_F(ManagerLists, LibrarianMenuCommandsActOnTheLibraryList) {
  // `copied` is the clipboard's size after the command and `left_in_5` what remains of the four
  // entries. With rows 0 and 2 selected, Cut gives 2 and 2, while ClearCategory ignores the
  // selection and leaves 0.
  struct Case {
    const char* command;
    int copied, left_in_5;
  } const cases[] = {
      {"Librarian_Copy", 2, 4},
      {"Librarian_Cut", 2, 2},
      {"Librarian_Delete", 0, 2},
      {"Librarian_ClearCategory", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Each command starts from the same four entries and an empty clipboard, since the case before
    // may have removed or copied some.
    carvelle_test::CurrentSession().library().ClearCat(5);
    for (int i = 0; i < 4; ++i) {
      QByteArray record = Record(400 + i, "Again");
      (void)carvelle_test::CurrentSession().library().AddItem(record, 5);
    }
    carvelle_test::CurrentSession().library().clipboard.clear();
    // The library was refilled directly, so the list is drawn anew before its rows are clicked.
    window_->DisplayCategories();
    Click(Library(), 0);
    Click(Library(), 2, Qt::ControlModifier);
    window_->RunCommand(c.command);
    EXPECT_EQ(carvelle_test::CurrentSession().library().CopyCount(), c.copied);
    EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(5), c.left_in_5);
    EXPECT_EQ(Library().ListCount(), c.left_in_5);
  }
  // Paste adds the clipboard to the shown category.
  carvelle_test::CurrentSession().library().clipboard.assign(
      2, carvelle_test::CurrentSession().banks()[0][3]);
  // ClearCategory, the last case, left category 5 empty, so the two clipboard programs are all it
  // holds after the paste.
  window_->RunCommand("Librarian_Paste");
  EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(5), 2);
  EXPECT_EQ(Library().ListCount(), 2);
}

TEST_F(ManagerLists, EditFromTheLibrarySendsTheRecordAndLeavesTheWindow) {
  window_->RunCommand("Librarian_EditProgramFromLib");
  EXPECT_TRUE(window_->isVisible()) << "nothing selected";
  EXPECT_TRUE(Sent().isEmpty());
  {
    const carvelle::ChangeOriginScope shown(&carvelle_test::CurrentSession().edit_buffer(),
                                            carvelle::ChangeOrigin::kShown);
    Library().SetListIndex(2);
  }
  window_->RunCommand("Librarian_EditProgramFromLib");
  EXPECT_FALSE(window_->isVisible());
  // Searches for the edit dump anywhere in the joined packets, so other messages sent along with
  // it don't disturb the check.
  EXPECT_TRUE(Sent().contains(
      carvelle_test::EditDumpOf(carvelle_test::CurrentSession().library().Item(2, 5))));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(),
            carvelle_test::CurrentSession().library().Item(2, 5));
}

TEST_F(ManagerLists, BankButtonsRunTheBankCommandsForTheCurrentBank) {
  // A failed ASSERT_NE leaves only this lambda, not the test: a missing button is reported and not
  // clicked, and the lines after the call still run.
  const auto click = [this](const char* name) {
    auto* button = window_->findChild<QWidget*>(name);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  };
  // An Add-on bank takes no program dumps: refused with a word, nothing
  // sent, no transmit window.
  carvelle_test::SessionMidi().selection.current_bank = 9;
  click("but_Bank_TRAN");
  const QStringList told = rig_.asker.Texts();  // the rig's asker, made last, hears every question
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains("cannot be transmitted")) << told[0].toStdString();
  EXPECT_EQ(rig_.transmit_view.shows, 0);
  EXPECT_TRUE(Sent().isEmpty());
  carvelle_test::SessionMidi().selection.current_bank = 2;
  click("but_Bank_TRAN");
  // Bank 2 takes dumps, so this second click is the first one to open the transmit view.
  EXPECT_EQ(rig_.transmit_view.shows, 1);

  // Saving suggests the instrument's name and the bank's short name.
  for (const auto& [bank, name] : {std::pair{0, "Zizirar I Bank U1"}, std::pair{5, "Zizirar I Bank F2"}}) {
    carvelle_test::SessionMidi().selection.current_bank = bank;
    click("but_Bank_SAVE");
    // Checked first because back() on an empty vector is undefined.
    ASSERT_FALSE(files_.dialogs.saved.empty());
    // Banks 0 to 3 are the User banks and 4 to 7 the Factory banks, so bank 0 reads U1 and bank 5
    // reads F2.
    EXPECT_EQ(files_.dialogs.saved.back().suggested_name, name);
  }
}

TEST_F(ManagerLists, AutoAuditionRepaintsTheMarksAndAnEmptyListStaysHidden) {
  // Auto audition off: every row carries its send mark at (240, 8).
  const QImage marked = Library().viewport()->grab().toImage().copy(240, 8, 14, 14);
  QTest::mouseClick(window_->AutoAuditionCheck(), Qt::LeftButton, {}, QPoint(5, 8));
  ASSERT_TRUE(window_->AutoAuditionCheck()->current_value);
  // The 14 x 14 patch lies in the first row, over its send mark. It must change when auto audition
  // goes on and match pixel for pixel once it is off again.
  EXPECT_NE(Library().viewport()->grab().toImage().copy(240, 8, 14, 14), marked);
  QTest::mouseClick(window_->AutoAuditionCheck(), Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_EQ(Library().viewport()->grab().toImage().copy(240, 8, 14, 14), marked);

  QTest::mouseClick(window_->CatBox(9), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
  ASSERT_TRUE(Library().isHidden());
  QTest::mouseClick(window_->AutoAuditionCheck(), Qt::LeftButton, {}, QPoint(5, 8));
  // Switching the option repaints the marks, but that must not bring back the list of an empty
  // category.
  EXPECT_TRUE(Library().isHidden());
}

}  // namespace
