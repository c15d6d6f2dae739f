// The phantom banks window, opened from the main window's File menu, with
// real mouse and key events against the simulated instrument.
#include "ui/banks/PhantomBanksWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <memory>

#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"
#include "services/PhantomRows.h"
#include "services/ProgramLibrary.h"
#include "support/ScriptedMenus.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/TransferRig.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/banks/PhantomBankList.h"
#include "ui/banks/PhantomBanksPanel.h"
#include "ui/banks/PhantomMenuBar.h"
#include "ui/banks/PhantomProgramList.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/WindowPlacement.h"

namespace {

using carvelle_test::TransferRig;

// Joins the 128 programs of one bank in slot order, so that whole banks compare byte for byte. It
// serves both as the fixture's data and as the expected result of CollectPhantomBank(). The
// programs carry their origin in the name, "Ed 1 4" for bank 1, slot 4, which lets a test see from
// a list cell which bank is on show.
QByteArray BankOf(int bank) {
  QByteArray data;
  for (int s = 0; s < 128; ++s) data += TransferRig::EditorProgram(bank, s);
  return data;
}

class PhantomBanksWindowTest : public ::testing::Test {
 protected:
  // The banks are stored before the menu item is triggered, so the window finds them when it
  // opens. The constructor uses EXPECT because the ASSERT macros cannot be used in a constructor;
  // the first test checks window_ for null.
  PhantomBanksWindowTest() {
    carvelle_test::CurrentSession().phantoms().phantom_banks = {{"Pads", BankOf(0)},
                                                                {"Leads", BankOf(1)}};
    main_ = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                           carvelle_test::CurrentControls(),
                                           carvelle_test::CurrentWindows());
    placer_ = std::make_unique<carvelle::WindowPlacer>(*main_);
    QAction* item = main_->Menu()->Item("FilePhantomBanks");
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    window_ = PhantomBanksWindow::Current(carvelle_test::CurrentWindows());
  }
  // Takes things down in reverse: first the phantom window, then the placer built from *main_,
  // then the main window itself. window_ is a plain pointer that was only looked up, so nothing
  // here would end the window without the Destroy call. rig_ is declared first and so outlives
  // them all.
  ~PhantomBanksWindowTest() override {
    PhantomBanksWindow::Destroy(carvelle_test::CurrentWindows());
    placer_.reset();
    main_.reset();
  }
  PhantomBanksPanel* panel() const { return window_->Panel(); }
  PhantomProgramList* programs() const { return panel()->ProgramList(); }
  // Items that share a name are told apart by `index`, as with the bank entries; the default of -1
  // is for names looked up without one.
  QAction* Item(const char* name, int index = -1) const {
    return window_->Menu()->Item(QString::fromLatin1(name), index);
  }
  // Selects `rows` of the program list as the user does, each change
  // raising the list's selection signal.
  void SelectPrograms(std::initializer_list<int> rows) const {
    // The Select flag only adds to the selection, so rows left from an earlier step would stay in
    // without this clear.
    programs()->clearSelection();
    for (int row : rows) {
      programs()->selectionModel()->select(programs()->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
  // The centre of cell (row, column) of the program list.
  QPoint Cell(int row, int column) const {
    // visualRect gives viewport coordinates, and a row scrolled out of view has its rectangle
    // outside the viewport, where a click would miss it. Scrolling comes first for that reason,
    // and the tests send their clicks to viewport(), not to the list. By the tests below, column 1
    // is the name, 2 the category and 3 the send mark.
    programs()->scrollToItem(programs()->item(row, 0));
    return programs()->visualRect(programs()->model()->index(row, column)).center();
  }
  void Shot(const char* name) const {
    if (carvelle_test::ShotsFolder().isEmpty()) return;
    window_->grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
  }

  TransferRig rig_;
  std::unique_ptr<EditorWindow> main_;
  std::unique_ptr<carvelle::WindowPlacer> placer_;  // as the program places its windows
  PhantomBanksWindow* window_ = nullptr;
};

TEST_F(PhantomBanksWindowTest, OpensFromTheMainMenuAndSwitchesItsMenusWithTheView) {
  ASSERT_NE(window_, nullptr);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(window_->windowTitle(), "Phantom Banks");
  // With the main window not on screen: centred on the screen, wholly inside
  // its free area.
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // One pixel is allowed because QRect::center() rounds to whole pixels when a side has an even
  // length.
  EXPECT_LE((window_->frameGeometry().center() - available.center()).manhattanLength(), 1);
  EXPECT_TRUE(available.contains(window_->frameGeometry()));
  EXPECT_TRUE(carvelle_test::CurrentSession().phantoms().phantom_shown);
  EXPECT_EQ(panel()->BankList()->RowCount(), 2);
  EXPECT_EQ(programs()->RowCount(), 128);
  // Slots count from 0 in the code and from 1 on screen, padded to three digits: row 4 reads
  // "005".
  EXPECT_EQ(programs()->CellText(4, 0), "005");
  // The index runs through the banks in groups of four. 11 is 2 * 4 + 3, the fourth bank of the
  // third group, hence "A-4"; 4 is 1 * 4 + 0, hence "F-1"; and 6 is 1 * 4 + 2, hence "F-3".
  EXPECT_EQ(Item("UserBankBank", 11)->text(), "Bank A-4");
  EXPECT_EQ(Item("ExportBankSyx", 4)->text(), "Bank F-1");
  EXPECT_EQ(Item("DumptoUserBank", 6)->text(), "Bank F-3");
  QTest::qWait(80);  // the first fit of the panel
  EXPECT_EQ(panel()->height(), window_->centralWidget()->height());
  Shot("phantom-banks-phantom-view");

  // Checked twice, hidden in the factory view and visible again after the switch back, so an item
  // that is hidden but not restored fails too. The separators belong in the list along with the
  // commands.
  const char* phantom_only[] = {"EditPaste",
                                "EditClearBank",
                                "sepMenu0",
                                "sepMenu1",
                                "FileLoadBankFrom",
                                "FileLoadBankCollectionFile",
                                "FileSaveBankCollectionFile",
                                "EditNewCollection",
                                "EditAddCurrentProgram",
                                "EditAddIntializedbank"};
  QTest::mouseClick(panel()->FactoryButton(), Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_FALSE(carvelle_test::CurrentSession().phantoms().phantom_shown);
  for (const char* name : phantom_only) EXPECT_FALSE(Item(name)->isVisible()) << name;
  for (const char* name : {"FileClose", "EditCopyX", "EditInitialize", "EditWriteProgram"}) {
    EXPECT_TRUE(Item(name)->isVisible()) << name;
  }
  EXPECT_TRUE(panel()->FactoryBankList()->isVisible());
  EXPECT_EQ(panel()->FactoryBankList()->CellText(0, 1), "Factory Bank F-1");
  EXPECT_EQ(panel()->FactoryBankList()->CellText(3, 1), "Factory Bank F-4");
  EXPECT_FALSE(panel()->BankList()->isVisible());
  // What the store collects follows the view: factory bank 0 here, and the first phantom bank
  // again once the other button is clicked below.
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().CollectPhantomBank(),
            carvelle_test::CurrentSession().phantoms().FactoryBank(0));
  Shot("phantom-banks-factory-view");

  QTest::mouseClick(panel()->PhantomBanksButton(), Qt::LeftButton, {}, QPoint(20, 9));
  for (const char* name : phantom_only) EXPECT_TRUE(Item(name)->isVisible()) << name;
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().CollectPhantomBank(), BankOf(0));

  // "Close" hides; the menu item brings the same window back.
  Item("FileClose")->trigger();
  EXPECT_FALSE(window_->isVisible());
  main_->Menu()->Item("FilePhantomBanks")->trigger();
  // The same pointer must come back: closing hides the window, and opening it again must not build
  // a second one.
  EXPECT_EQ(PhantomBanksWindow::Current(carvelle_test::CurrentWindows()), window_);
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(PhantomBanksWindowTest, SendMarkSendsTheProgramAndShowsItInTheStatusLine) {
  // Earlier traffic is dropped so that back() below can only be a message caused by the click.
  rig_.instrument.ClearReceived();
  QTest::mouseClick(programs()->viewport(), Qt::LeftButton, {}, Cell(5, 3));
  const auto& received = rig_.instrument.SysexReceived();
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back().size(), 4688);
  // The click does more than send: the program also becomes the editor's own edit buffer.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(),
            TransferRig::EditorProgram(0, 5));
  EXPECT_TRUE(panel()->StatusLabel()->text().startsWith("Sent: Ed 0 5"))
      << panel()->StatusLabel()->text().toStdString();
  EXPECT_TRUE(panel()->StatusTimer().isActive());
  // The timer's action is called directly, which checks that the message is cleared without
  // waiting for the timeout.
  panel()->StatusTimerAction();
  EXPECT_EQ(panel()->StatusLabel()->text(), "");
}

TEST_F(PhantomBanksWindowTest, ANameTypedInPlaceIsStoredInTheBank) {
  QTest::mouseClick(programs()->viewport(), Qt::LeftButton, {}, Cell(3, 1));
  ASSERT_EQ(programs()->SelectedRow(), 3);
  // The first click selects the row and the double click opens the editor, a QLineEdit that
  // findChild finds below the list. The text is selected before typing so that the new name
  // replaces the old one and is not added to it.
  QTest::mouseDClick(programs()->viewport(), Qt::LeftButton, {}, Cell(3, 1));
  auto* editor = programs()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "Shiny Lead");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the editor commits on the next turn
  // The name is part of the program's bytes, so the stored slot is read back through a record.
  // That proves the edit reached the bank and not just the cell.
  ProgramRecord stored;
  ASSERT_TRUE(stored.SetData(carvelle_test::CurrentSession().phantoms().ProgramData(0, 3)));
  EXPECT_EQ(stored.TrimName(), "Shiny Lead");
  EXPECT_EQ(programs()->CellText(3, 1).trimmed(), "Shiny Lead");

  // A bank name edited in place renames the bank.
  PhantomBankList* banks = panel()->BankList();
  const QPoint bank_cell = banks->visualItemRect(banks->item(1, 1)).center();
  QTest::mouseClick(banks->viewport(), Qt::LeftButton, {}, bank_cell);
  QTest::mouseDClick(banks->viewport(), Qt::LeftButton, {}, bank_cell);
  auto* bank_editor = banks->findChild<QLineEdit*>();
  ASSERT_NE(bank_editor, nullptr);
  bank_editor->selectAll();
  QTest::keyClicks(bank_editor, "Bright");
  QTest::keyClick(bank_editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().phantom_banks[1].name, "Bright");
}

// Drops `mime` on the list as the platform would: an enter, then the drop.
// True when the list took the drop.
bool DropOn(QWidget* viewport, const QMimeData* mime) {
  // sendEvent delivers at once, so the events can live on the stack and the drop's accepted state
  // is final when it is read. The function does not check the enter event's own result.
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &enter);
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &drop);
  return drop.isAccepted();
}

TEST_F(PhantomBanksWindowTest, ADropOntoItsOwnListChangesNothingAndALaterDropIsTaken) {
  const QByteArray before = carvelle_test::CurrentSession().phantoms().phantom_banks[0].data;
  SelectPrograms({2, 3});
  bool dropped = false;
  // The runner decides how a drag ends. This one drops the list's own mime data back onto the list
  // while EventDragRow is still running, so the whole drag is over when that call returns.
  programs()->SetDragRunner([&dropped](PhantomProgramList& source, QDrag* drag) {
    dropped = DropOn(source.viewport(), drag->mimeData());
  });
  ASSERT_TRUE(programs()->EventDragRow());
  // The list accepts its own drop but does nothing with it: the bank's bytes stay equal and no
  // question is asked. The drag count of 2 matches the two selected rows, and the dragging flag
  // must be down again afterwards.
  EXPECT_TRUE(dropped);
  EXPECT_EQ(carvelle_test::CurrentSession().library().DragCount(), 2);
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().phantom_banks[0].data, before);
  EXPECT_TRUE(rig_.asker.Texts().isEmpty());
  EXPECT_FALSE(programs()->dragging);

  // A drag that ended elsewhere does not swallow the next real drop.
  programs()->SetDragRunner([](PhantomProgramList&, QDrag*) {});
  ASSERT_TRUE(programs()->EventDragRow());
  SelectPrograms({10});
  rig_.asker.answers = {carvelle::Answer::kYes};
  QMimeData mime;
  // The mime data holds nothing but this word, so it only marks the drop as programs; the programs
  // themselves come from the last drag. They land from the selected row 10 onwards, so slots 10
  // and 11 receive programs 2 and 3, and the question names them as 011 and 012.
  mime.setText("Obj_Program");
  EXPECT_TRUE(DropOn(programs()->viewport(), &mime));
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Replace: 011 Ed 0 10...  ...012 Ed 0 11?"});
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().ProgramData(0, 10),
            TransferRig::EditorProgram(0, 2));
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().ProgramData(0, 11),
            TransferRig::EditorProgram(0, 3));
}

TEST_F(PhantomBanksWindowTest, CopyAndPasteFromTheMenu) {
  SelectPrograms({6, 7});
  Item("EditCopyX")->trigger();
  EXPECT_EQ(carvelle_test::CurrentSession().library().CopyCount(), 2);
  QTest::mouseClick(panel()->BankList()->viewport(), Qt::LeftButton, {},
                    panel()->BankList()->visualItemRect(panel()->BankList()->item(1, 1)).center());
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().phantom_bank, 1);
  // One selected row is enough as the target: the two copied programs fill slots 0 and 1, and slot
  // 2 keeps its own. Afterwards row 1 is selected too, so the selection has grown to cover what
  // was pasted.
  SelectPrograms({0});
  Item("EditPaste")->trigger();
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().ProgramData(1, 0),
            TransferRig::EditorProgram(0, 6));
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().ProgramData(1, 1),
            TransferRig::EditorProgram(0, 7));
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().ProgramData(1, 2),
            TransferRig::EditorProgram(1, 2));
  EXPECT_TRUE(programs()->IsRowSelected(1));
  EXPECT_EQ(programs()->CellText(1, 1).trimmed(), "Ed 0 7");
}

// Menu commands change the collection through the store; the lists show
// what it lists afterwards.
TEST_F(PhantomBanksWindowTest, BankCommandsShowInTheLists) {
  PhantomBankList* banks = panel()->BankList();
  // The new bank goes to the end and is selected together with its first program, so the program
  // list shows it at once. Row 127 is checked because it is the last slot.
  Item("EditAddIntializedbank")->trigger();
  ASSERT_EQ(banks->RowCount(), 3);
  EXPECT_EQ(banks->CellText(2, 0), "3.");
  EXPECT_EQ(banks->CellText(2, 1), "INITIAL PROGRAMS");
  EXPECT_EQ(banks->SelectedRow(), 2);
  EXPECT_EQ(programs()->SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(programs()->CellText(127, 1).trimmed(),
            carvelle_test::CurrentSession().phantoms().InitialisedName().trimmed());

  QTest::mouseClick(banks->viewport(), Qt::LeftButton, {},
                    banks->visualItemRect(banks->item(0, 1)).center());
  // The command removes the bank and does not merely blank it. Three rows become two, "Leads"
  // moves up to row 0, and the added bank is renumbered from "3." to "2.". Row 0 stays selected
  // but now means another bank, so the program list has to be filled again.
  Item("EditClearBank")->trigger();
  ASSERT_EQ(banks->RowCount(), 2);
  EXPECT_EQ(banks->CellText(0, 1), "Leads");
  EXPECT_EQ(banks->CellText(1, 0), "2.");
  EXPECT_EQ(banks->SelectedRow(), 0);
  EXPECT_EQ(programs()->CellText(4, 1).trimmed(), "Ed 1 4");
}

}  // namespace

namespace {

TEST_F(PhantomBanksWindowTest, PanelKeepsWholeProgramRowsAndHidesTheListWhenNoneFits) {
  struct Case {
    int height, rows;
  };
  // The row counts agree with (height - 186) / 22 rounded down: 558 gives 372 / 22, so 16 rows,
  // and 476 gives 290 / 22, so 13. The pair 208 and 207 sits on the edge, where 22 pixels hold one
  // row and 21 hold none. At 64 there is less than the list's own top of 180.
  for (const Case& c : std::vector<Case>{{558, 16}, {476, 13}, {208, 1}, {207, 0}, {64, 0}}) {
    panel()->resize(465, c.height);
    panel()->ResizeMe();
    EXPECT_EQ(panel()->BankList()->geometry(), QRect(10, 70, 445, 90)) << c.height;
    EXPECT_EQ(programs()->y(), 180) << c.height;
    // isVisibleTo asks whether the list is hidden within the panel, whatever the state of the
    // window around it.
    EXPECT_EQ(programs()->isVisibleTo(panel()), c.rows > 0) << c.height;
    if (c.rows > 0) {
      EXPECT_EQ(programs()->height(), c.rows * 22 + 2) << c.height;
    }
  }
}

TEST_F(PhantomBanksWindowTest, ActivationTakesTheListsBackFromTheWriteDialogInBothViews) {
  QTest::mouseClick(panel()->FactoryButton(), Qt::LeftButton, {}, QPoint(20, 9));
  // The write dialog binds its own lists and shows a phantom bank; the
  // window's lists keep what they showed meanwhile.
  PhantomRows& store = carvelle_test::CurrentSession().phantoms();
  const QString factory_name = programs()->CellText(0, 1);
  // The returned number identifies the lists now bound to the store, and ListsBoundTo(other) below
  // uses it to show that activation has ended that binding.
  const int other = store.BindLists();
  store.Populate();
  ASSERT_EQ(store.CollectPhantomBank(), BankOf(0));
  EXPECT_EQ(programs()->CellText(0, 1), factory_name);
  // Activation binds the window's lists again and brings the store back to this window's view.
  // Without that the store would go on collecting phantom bank 0 while the lists show factory
  // programs.
  window_->EventActivate();
  EXPECT_FALSE(store.ListsBoundTo(other));
  EXPECT_EQ(store.CollectPhantomBank(), store.FactoryBank(0)) << "the send mark sends what shows";
  EXPECT_EQ(programs()->CellText(0, 1), store.slots_on_show[0].TrimName());

  QTest::mouseClick(panel()->PhantomBanksButton(), Qt::LeftButton, {}, QPoint(20, 9));
  (void)store.BindLists();
  store.Populate();
  // The bank choice, unlike the view, is taken over from the store: the window's list stays on row
  // 0 for now and moves to row 1 on activation, with the programs of bank 1 beside it.
  store.SelectBank(1);
  EXPECT_EQ(panel()->BankList()->SelectedRow(), 0) << "the lists are the other window's";
  window_->EventActivate();
  EXPECT_EQ(store.CollectPhantomBank(), BankOf(1));
  EXPECT_EQ(panel()->BankList()->SelectedRow(), 1);
  EXPECT_EQ(programs()->CellText(5, 1), store.slots_on_show[5].Name());
  // The window's own bank list now selects for the store.
  panel()->BankList()->selectRow(0);
  EXPECT_EQ(store.CollectPhantomBank(), BankOf(0));
}

}  // namespace

namespace {

TEST_F(PhantomBanksWindowTest, ContextMenuCategoryAndEditActOnTheProgramList) {
  carvelle_test::ScriptedMenus menus;
  // The right click below falls on row 4, inside this selection, and must leave both rows
  // selected. The captions show this by naming the two programs, with rows 3 and 4 counted from 1
  // as 4 and 5.
  SelectPrograms({3, 4});
  menus.prefix = "Initialize";
  QTest::mouseClick(programs()->viewport(), Qt::RightButton, {}, Cell(4, 1));
  ASSERT_EQ(menus.shown, 1);
  EXPECT_EQ(menus.Captions(), (QStringList{"Add Current Program ", "Copy: 4  Ed 0 3 and 5  Ed 0 4",
                                           "-", "Initialize: 4  Ed 0 3 and 5  Ed 0 4"}));
  ProgramRecord basic;
  basic.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().ProgramData(0, 3), basic.Data());
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().ProgramData(0, 4), basic.Data());
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().ProgramData(0, 5),
            TransferRig::EditorProgram(0, 5));

  // A click on the category picks a category for that program.
  menus.prefix.clear();
  menus.pick = {carvelle_test::CurrentSession().library().category_names[7]};
  QTest::mouseClick(programs()->viewport(), Qt::LeftButton, {}, Cell(8, 2));
  // Byte 413 of the program holds the category as an index into category_names, here 7 for the
  // name picked above. The cast keeps the comparison free of char's sign.
  EXPECT_EQ(static_cast<uint8_t>(carvelle_test::CurrentSession().phantoms().ProgramData(0, 8)[413]),
            7);
  // The click on the category has selected row 8 as well, and the EDIT button below relies on that
  // to know which program to send.
  EXPECT_EQ(programs()->SelectedRow(), 8);

  // EDIT sends the selected program to the instrument and the editor.
  rig_.instrument.ClearReceived();
  QTest::mouseClick(panel()->EditButton(), Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(),
            carvelle_test::CurrentSession().phantoms().ProgramData(0, 8));
  ASSERT_FALSE(rig_.instrument.SysexReceived().empty());
  EXPECT_EQ(rig_.instrument.SysexReceived().back().size(), 4688);
}

}  // namespace
