// The bank manager window against the simulated instrument: its layout,
// bank buttons, menu bar and commands, categories and its life as a hidden
// window.
#include "ui/banks/BankManagerWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "io/ResourceFiles.h"
#include "model/BankListSignals.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "support/CommandCatcher.h"
#include "support/FileRig.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/TransferRig.h"
#include "support/ui/ListDrags.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/BankManagerMenuBar.h"
#include "ui/banks/ProgramCommands.h"
#include "ui/generators/AddToLibraryWindow.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/BankProgramList.h"
#include "ui/widgets/CategoryBox.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/LibraryProgramList.h"
#include "ui/widgets/ProgramSearchWindow.h"
#include "ui/widgets/RenameDialog.h"
#include "ui/widgets/TextLabel.h"

namespace {

using carvelle_test::TransferRig;
using Writes = std::vector<std::pair<int, int>>;

// A pop-up menu that records its captions and answers with a scripted item.
struct ScriptedMenu : carvelle::MenuPresenter {
  // The captions of the menu shown last, without separators, so that positions here match the
  // positions `answer` counts.
  QStringList captions;
  int answer = -1;  // index among the items, -1 none
  // The real pointer is never asked, so the tests don't depend on where it stands.
  QPoint PointerPosition() const override { return {}; }
  // Answers at once without showing a menu: it collects the captions and tags of the entries and
  // returns the tag of the scripted one, as if the user had picked it.
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    captions.clear();
    std::vector<int> tags;
    for (const carvelle::MenuItem& entry : root.entries()) {
      // Separators can't be picked. Skipping them lets `answer` count only the choosable items: 1
      // is the second command even when a line stands before it.
      if (entry.kind() == carvelle::MenuItem::Kind::kSeparator) continue;
      captions << entry.caption();
      tags.push_back(entry.tag());
    }
    // With two items, answer 1 returns the second tag. An answer of -1 or 2 falls outside and
    // returns -1, which stands for a menu closed without a choice.
    return answer >= 0 && answer < static_cast<int>(tags.size()) ? tags[static_cast<size_t>(answer)] : -1;
  }
};

// Joins the records of all 128 slots of a bank into one array. It is a copy, so a test can take it
// before a command and compare afterwards.
QByteArray Bank(int bank) {
  QByteArray all;
  for (int slot = 0; slot < 128; ++slot) {
    all += carvelle_test::CurrentSession()
               .banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)]
               .Data();
  }
  return all;
}

// What a bank looks like after New Bank: the basic program in each of the 128 slots.
QByteArray BasicBank() {
  ProgramRecord basic;
  basic.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  return basic.Data().repeated(128);
}

// Shows the window with scripted menus, questions and file dialogs, and runs the program commands
// it sends as the application would. Tests set the selection in the session, act on the window and
// then compare library, banks and the writes that reached the simulated instrument.
class BankManager : public ::testing::Test {
 protected:
  BankManager() {
    // Set before the window is made, so that each menu the window opens goes to the script.
    carvelle_test::CurrentSession().questions().SetMenuPresenter(&menu_);
    // The window's program commands run as in the program.
    catcher_.Set([](const carvelle::CommandMessage& message) {
      carvelle::RunProgramCommands(
          carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
          carvelle_test::CurrentSession().edit_buffer(),
          carvelle_test::CurrentSession().edit_buffer_requests(),
          carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
          carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
          message);
    });
    // The window is kept by the session's window store; the fixture only borrows the pointer until
    // Destroy.
    window_ = BankManagerWindow::AccessAndShow(carvelle_test::CurrentWindows(),
                                               carvelle_test::CurrentSession());
    // The list updates reach its lists as the main window passes them on.
    carvelle::ConnectManagerLists(*window_->ListsLink(), *window_,
                                  carvelle_test::CurrentSession().bank_signals());
    // The first activation reselects the current program; the tests'
    // own selections come after it.
    (void)QTest::qWaitForWindowActive(window_);
  }
  // The presenter is taken back because menu_ is a member and dies right after this body; the
  // session must not keep its address. The command handler is removed before the window goes, so
  // nothing sent while it closes is run.
  ~BankManager() override {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
    catcher_.Set(nullptr);
    BankManagerWindow::Destroy(carvelle_test::CurrentWindows());
  }

  // Saves a picture only when a folder for shots is set; in an ordinary run it does nothing.
  void Shot(const QString& name) {
    if (carvelle_test::ShotsFolder().isEmpty()) return;
    window_->grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
  }

  // Sends the window an activation, as the window system does when it
  // comes to the front.
  void Activate() {
    QEvent activate(QEvent::WindowActivate);
    // Handled before sendEvent returns, so a test can check the effect in its next statement.
    QApplication::sendEvent(window_, &activate);
  }

  // `item` must name an entry of the menu bar, since the action found is used unchecked.
  QString Caption(const char* item) const { return window_->Menu()->Item(item)->text(); }

  // Adds the rig's programs (bank, first..first + count - 1) to `category`
  // and shows that category.
  void FillCategory(int category, int bank, int first, int count) {
    // Entries already in `category` stay, and the new ones follow them. Their names show their
    // origin: bank 2 from slot 40 gives "Ed 2 40", "Ed 2 41" and so on.
    ProgramLibrary& library = carvelle_test::CurrentSession().library();
    for (int i = 0; i < count; ++i) {
      QByteArray record = TransferRig::EditorProgram(bank, first + i);
      (void)library.AddItem(record, category);
    }
    // The category is made current before the redraw, because DisplayCategories shows the current
    // one.
    library.current_category = category;
    window_->DisplayCategories();
  }

  // The members are destroyed in reverse order after the destructor body, when the window is
  // already gone, so none of the helpers disappears under it.
  carvelle_test::FileRig files_;
  TransferRig rig_;
  ScriptedMenu menu_;
  BankManagerWindow* window_ = nullptr;
  // In the main window's place: the commands the window sends.
  carvelle_test::CommandCatcher catcher_;
};

TEST_F(BankManager, OpensWithItsControlsPlacedFromTheBankList) {
  EXPECT_EQ(window_->windowTitle(), "Program Bank Manager");
  EXPECT_TRUE(carvelle_test::CurrentSession().list_views().bank_manager_made);
  EXPECT_EQ(window_->Body()->size(), QSize(1025, 794));
  // Expected top-left corners of some controls, found by object name and measured within their
  // parent.
  struct Place {
    const char* name;
    int left, top;
  } const places[] = {
      {"but_ARROW_toLib", 398, 87}, {"but_ARROW_toBank", 398, 245}, {"but_Lib_AddCur", 463, 3},
      {"LibGrid", 674, 70},         {"CurCLab", 674, 42},           {"PrgGrid", 6, 87},
      {"ButB5", 240, 42},           {"ButB9", 52, 64},              {"AutoLAA", 689, 26},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    const QWidget* control = window_->findChild<QWidget*>(place.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->pos(), QPoint(place.left, place.top));
  }
  for (int i = 0; i < BankManagerWindow::kCategoryBoxes; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(window_->CatBox(i)->isVisible());
    // Each box starts 23 pixels below the one before and is 20 high, which leaves a gap of 3. Box
    // 3, for example, starts at 87 + 69 = 156.
    EXPECT_EQ(window_->CatBox(i)->geometry(), QRect(448, 87 + 23 * i, 210, 20));
    EXPECT_TRUE(window_->Body()->rect().contains(window_->CatBox(i)->geometry()));  // none cut off
  }
  // The list runs from y = 87 down to 20 pixels above the lower edge of the 794-pixel body, which
  // makes 687.
  EXPECT_EQ(window_->BankList()->height(), 794 - 87 - 20);
  // Banks 8 to 11 are the Add-on banks, so button 11 carries the fourth one.
  EXPECT_EQ(window_->BankButton(11)->caption_text, "A-4");
  EXPECT_EQ(window_->UseLoadedDataCheck()->caption_text, "Use Loaded Data");
  Shot("P_BANK_open");

  // Only the two lists take the focus (and the rename field while it is
  // open), the library list first.
  QStringList focusable;
  // Only direct children are looked at, so the inner parts of the lists and fields don't count.
  // They come in the order in which the body holds them, and the comparison below checks that
  // order too.
  for (const QWidget* child : window_->Body()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->focusPolicy() != Qt::NoFocus) focusable << child->objectName();
  }
  EXPECT_EQ(focusable, (QStringList{"LibGrid", "PrgGrid", "CatText"}));
  window_->LibraryList()->setFocus();
  // Tab must lead from the library list straight to the bank list, without stopping at a button or
  // box between them.
  QTest::keyClick(window_->LibraryList(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window_->BankList());

  // The smallest window keeps 400 x 200 below its menu bar for the body,
  // which scrolls there: every category box and the lists' height stay.
  window_->resize(100, 100);
  // Lets the layout settle after the resize; the sizes below are read only then.
  QCoreApplication::processEvents();
  const auto* scroll = window_->findChild<QScrollArea*>("BodyScroll");
  ASSERT_NE(scroll, nullptr);
  // The request was for 100 x 100, so the size found here is the lower limit at work.
  EXPECT_EQ(scroll->size(), QSize(400, 200));
  // The body keeps its full size in the small window. It is the scroll area that gives way, so no
  // control moves or shrinks.
  EXPECT_EQ(window_->Body()->size(), QSize(1025, 794));
  EXPECT_EQ(window_->BankList()->height(), 794 - 87 - 20);
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
  EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
}

TEST_F(BankManager, ABankButtonShowsItsBankInTheMenusAndKeepsTheProgram) {
  // Any program but 0 will do: a bank button that reset the program would show up below.
  carvelle_test::SessionMidi().selection.current_program = 17;
  QTest::mouseClick(window_->BankButton(5), Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 5);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 17);
  // Four User banks come first, so bank 5 is the second Factory bank. Bank 9, clicked below, is
  // likewise the second Add-on bank, after four User and four Factory banks.
  EXPECT_EQ(Caption("Bank_LoadUserBank"), "Load to Bank Factory 2");
  EXPECT_EQ(Caption("Bank_SaveUserBank"), "Save Bank Factory 2");
  EXPECT_EQ(Caption("MIDI_ReceiveUserBank"), "Receive Bank Factory 2");
  EXPECT_EQ(Caption("MIDI_TransmitUserBank"), "Transmit Bank Factory 2");
  EXPECT_EQ(Caption("Librarian_LoadFromUserBank"), "Load From Bank Factory 2 Data");
  QTest::mouseClick(window_->BankButton(9), Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_EQ(Caption("Bank_SaveUserBank"), "Save Bank Add-on 2");
  // The captions that name the instrument instead of a bank stay the same whichever bank is
  // chosen.
  EXPECT_EQ(Caption("File_LoadAll"), "Load All Zizirar I Data");
  EXPECT_EQ(Caption("Librarian_LoadFile"), "Load Zizirar I File");
}

TEST_F(BankManager, ClosingHidesTheOneWindowWhichComesBackAsItWas) {
  // Bank, auto audition and selection are all moved away from how the window opens, so a window
  // made afresh would be told from one that was only hidden.
  QTest::mouseClick(window_->BankButton(6), Qt::LeftButton, {}, QPoint(20, 9));
  QTest::mouseClick(window_->AutoAuditionCheck(), Qt::LeftButton, {}, QPoint(5, 8));
  ASSERT_TRUE(window_->AutoAuditionCheck()->current_value);
  carvelle_test::SessionMidi().selection.current_program = 12;
  carvelle_test::SelectQuietly(*window_->BankList(), {12});
  window_->close();
  EXPECT_FALSE(window_->isVisible());
  // The very same object must still be registered; a new window at this point would have lost its
  // state.
  EXPECT_EQ(BankManagerWindow::Get(carvelle_test::CurrentWindows()), window_);
  EXPECT_TRUE(carvelle_test::CurrentSession().list_views().bank_manager_made);

  // A request that only needs the window leaves the hidden one hidden.
  EXPECT_EQ(
      BankManagerWindow::Access(carvelle_test::CurrentWindows(), carvelle_test::CurrentSession()),
      window_);
  EXPECT_FALSE(window_->isVisible());

  EXPECT_EQ(BankManagerWindow::AccessAndShow(carvelle_test::CurrentWindows(),
                                             carvelle_test::CurrentSession()),
            window_);
  // Only AccessAndShow brings the hidden window back; Access above returned it without showing it.
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(Caption("Bank_LoadUserBank"), "Load to Bank Factory 3");
  EXPECT_TRUE(window_->AutoAuditionCheck()->current_value);
  // This box was never clicked and must still be off, which shows that the state was kept and not
  // set for all boxes.
  EXPECT_FALSE(window_->UseLoadedDataCheck()->current_value);
  // Row 12 is both the row selected before the close and the current program, so an activation on
  // showing agrees with it.
  EXPECT_EQ(window_->BankList()->GetSelected(), std::vector<int>{12});

  // File > Quit only hides it too.
  window_->RunCommand("File_Quit");
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(BankManagerWindow::Get(carvelle_test::CurrentWindows()), window_);
}

TEST_F(BankManager, MenuBarHoldsFortyFiveDistinctCommandsInEightMenus) {
  // The menu bar is built from a table of rows, which are counted here by kind. The item names go
  // into a set as well.
  int titles = 0, separators = 0, commands = 0;
  QSet<QString> names;
  for (const BankManagerMenuBar::Row& row : BankManagerMenuBar::Rows()) {
    if (row.kind == BankManagerMenuBar::Kind::kTitle) ++titles;
    if (row.kind == BankManagerMenuBar::Kind::kSeparator) ++separators;
    if (row.kind == BankManagerMenuBar::Kind::kItem) {
      ++commands;
      names.insert(row.name);
    }
  }
  EXPECT_EQ(titles, 8);
  EXPECT_EQ(separators, 12);
  EXPECT_EQ(commands, 45);
  // A set drops duplicates, so 45 names from 45 item rows means that no name occurs twice.
  EXPECT_EQ(names.size(), 45);  // no two items share a command

  // A sample of items with caption and shortcut, among them two called "Copy" which only their
  // command names and shortcuts tell apart.
  struct Item {
    const char* name;
    const char* caption;
    const char* shortcut;
  } const items[] = {
      {"Bank_Copy", "Copy", "Ctrl+C"},
      {"Librarian_Copy", "Copy", "Ctrl+Shift+Alt+C"},
      {"File_PhantomProgramBanks", "Phantom Program Banks", "Ctrl+Shift+L"},
      {"Bank_Rename", "Rename", "Ctrl+N"},
      {"Help_HelpOnLine", "On-Line  Help", ""},
      {"Help_OSUpdate", "OS Updater", ""},
      {"File_Quit", "Quit", ""},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    QAction* action = window_->Menu()->Item(item.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), item.caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut));
  }
  // On macOS Qt moves actions into the application menu by their role. About belongs there, while
  // Quit keeps NoRole so that it stays in this window's menu, where it only hides the window.
  EXPECT_EQ(window_->Menu()->Item("Help_About")->menuRole(), QAction::AboutRole);
  EXPECT_EQ(window_->Menu()->Item("File_Quit")->menuRole(), QAction::NoRole);
  EXPECT_EQ(window_->Menu()->Item("SoundGeneratorsMenu")->text(), "Sound &Generators");
  // Every command's window exists: nothing is greyed.
  int greyed = 0;
  for (const BankManagerMenuBar::Row& row : BankManagerMenuBar::Rows()) {
    if (row.kind != BankManagerMenuBar::Kind::kItem) continue;
    SCOPED_TRACE(row.name);
    // An item is enabled exactly when its row's subsystem is 0. A row with another value would
    // have to be greyed and would then be counted below.
    EXPECT_EQ(window_->Menu()->Item(row.name)->isEnabled(), row.subsystem == 0);
    if (row.subsystem != 0) ++greyed;
  }
  EXPECT_EQ(greyed, 0);
  // The pictures are made only when a folder for shots is set; they check nothing.
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    int index = 0;
    for (QAction* title : window_->Menu()->actions()) {
      QMenu* menu = title->menu();
      if (menu == nullptr) continue;
      // The menu has not been popped up, so it is given its size here before it is drawn into the
      // picture.
      menu->adjustSize();
      menu->grab().save(carvelle_test::ShotsFolder() + QString("/P_BANK_menu%1.png").arg(index++));
    }
  }
}

TEST_F(BankManager, KeysReachTheirCommandsAndEveryKeyIsConsumed) {
  window_->activateWindow();
  // Qt runs window shortcuts only in the active window, so keys sent earlier would reach no
  // command.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  QTest::keyClick(window_, Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(ProgramSearchWindow::Current(carvelle_test::CurrentWindows()), nullptr);
  // Closed again so that the bank manager can become the active window for the keys that follow.
  ProgramSearchWindow::Current(carvelle_test::CurrentWindows())->close();

  // Cmd+C copies the selected bank slots, the same letter with Shift and
  // Option the selected library entries.
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  // Category 6 now holds "Ed 2 40" to "Ed 2 42", so library row 2 is "Ed 2 42".
  FillCategory(6, 2, 40, 3);
  carvelle_test::SessionMidi().selection.current_bank = 1;
  window_->activateWindow();
  // The rows are selected only after the window is active, because an activation reselects the
  // current program and would replace the bank rows chosen here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  carvelle_test::SelectQuietly(*window_->BankList(), {3, 4});
  carvelle_test::SelectQuietly(*window_->LibraryList(), {2});
  QTest::keyClick(window_, Qt::Key_C, Qt::ControlModifier);
  // Rows 3 and 4 of bank 1. The range text joins two programs with "and".
  EXPECT_EQ(library.CopyRangeString(true), "Ed 1 3 and Ed 1 4");
  QTest::keyClick(window_, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  // The second copy replaces the clipboard and does not add to it, so only the library entry is
  // named.
  EXPECT_EQ(library.CopyRangeString(true), "Ed 2 42");
  EXPECT_EQ(library.CategorySize(6), 3);  // copying takes nothing away

  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  // A new key event starts out accepted. Clearing the flag first means that the check below passes
  // only if the window accepts the key itself.
  key.ignore();
  QApplication::sendEvent(window_, &key);
  EXPECT_TRUE(key.isAccepted());
}

// New Bank: the question, then the save for OK; the bank is reset after NO
// or a written file only.
TEST_F(BankManager, NewBankResetsTheBankOnlyAfterNoOrAWrittenFile) {
  // `save_dialogs` tells the two failing paths apart: Cancel at the question opens no file dialog,
  // while OK opens one that is then cancelled. Neither of them may touch the bank.
  struct Case {
    const char* name;
    carvelle::Answer answer;
    bool save_confirmed;  // the save dialog's answer after OK
    bool reset;
    size_t save_dialogs;
  } const cases[] = {
      {"cancel", carvelle::Answer::kCancel, false, false, 0},
      {"no", carvelle::Answer::kNo, false, true, 0},
      {"ok, save cancelled", carvelle::Answer::kOk, false, false, 1},
      {"ok, file written", carvelle::Answer::kOk, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled again for each case, since a case that resets the bank leaves basic programs behind,
    // and another reset would then look like no change.
    carvelle_test::FileRig::FillBank(2, 7);
    carvelle_test::SessionMidi().selection.current_bank = 2;
    const QByteArray before = Bank(2);
    files_.dialogs.saved.clear();
    // The dialog answers with a path, or with an empty string for a cancelled dialog.
    files_.dialogs.answers = {c.save_confirmed ? files_.Path("u3.phtx_b") : QString()};
    rig_.asker.answers = {c.answer};
    rig_.asker.Forget();
    window_->RunCommand("Bank_NewBank");
    ASSERT_FALSE(rig_.asker.Texts().isEmpty());
    EXPECT_EQ(rig_.asker.Texts().front(), "Would you like to save changes to the  Zizirar I  Bank?");
    EXPECT_EQ(files_.dialogs.saved.size(), c.save_dialogs);
    EXPECT_EQ(Bank(2), c.reset ? BasicBank() : before);
    if (c.save_confirmed) {
      // In the file a program takes 4690 bytes, against 4096 in the bank's memory, which makes 128
      // * 4690 = 600320 bytes for the bank.
      EXPECT_EQ(carvelle_test::FileRig::ReadFile(files_.Path("u3.phtx_b")).size(), 128 * 4690);
    }
  }
  // Pending messages are delivered first; otherwise a write still waiting would escape the check.
  rig_.midi.service().DeliverPending();
  EXPECT_EQ(rig_.TakeWrites(), Writes{});  // New Bank sends nothing
}

TEST_F(BankManager, InitializeWritesTheCurrentSlotAndRefusesAddOnBanks) {
  carvelle_test::SessionMidi().selection.current_bank = 9;
  carvelle_test::SessionMidi().selection.current_program = 4;
  // Taken before the command, to show that the refusal comes before any change to the bank.
  const QByteArray add_on = Bank(9);
  rig_.asker.answers = {carvelle::Answer::kOk};
  window_->RunCommand("Bank_Initialize");
  EXPECT_EQ(Bank(9), add_on);
  ASSERT_EQ(rig_.asker.Texts().size(), 1);
  EXPECT_EQ(rig_.asker.Texts().front(), "The Add-On banks take no program dumps: Bank A-2 cannot be initialized.");

  carvelle_test::SessionMidi().selection.current_bank = 1;
  const QByteArray user = Bank(1);
  window_->RunCommand("Bank_Initialize");
  rig_.midi.service().DeliverPending();
  // One write, to bank 1 and slot 4. The program number set for the refused bank still applies
  // after the change of bank.
  EXPECT_EQ(rig_.TakeWrites(), (Writes{{1, 4}}));
  ProgramRecord basic;
  basic.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  // Compared with what the simulated instrument stored, not with the editor's own copy.
  EXPECT_EQ(rig_.Stored(1, 4), basic.Data());
  // A record has 4096 bytes, so slot 4 covers bytes 16384 to 20479. The slots before it and, in
  // the next check, those from byte 20480 on must be as they were.
  EXPECT_EQ(Bank(1).left(4 * 4096), user.left(4 * 4096));
  EXPECT_EQ(Bank(1).mid(5 * 4096), user.mid(5 * 4096));
}

TEST_F(BankManager, ReplaceFactoryStopsAtCancelOrNoAndBlocksTheReselection) {
  // Banks 4 to 7 are F1 to F4, the ones the command would replace.
  const QByteArray factory = Bank(4) + Bank(5) + Bank(6) + Bank(7);
  // The window is activated again whenever a question closes.
  std::vector<bool> blocked_at_question;
  // Notes the flag while the question is open. Looking only after the command would not show what
  // it was at that moment.
  rig_.asker.on_question = [&](const carvelle::Question&) {
    blocked_at_question.push_back(window_->blocked);
  };
  rig_.asker.answers = {carvelle::Answer::kCancel};
  window_->RunCommand("FileReplaceFactoryF1F4banks");
  // Cancel at the first question ends the command, so the question about sending is not asked.
  ASSERT_EQ(rig_.asker.Texts().size(), 1);
  EXPECT_EQ(rig_.asker.Texts()[0], "Factory Programs F1 to F4 will be replaced with categorized factory programs.");
  EXPECT_EQ(blocked_at_question, std::vector<bool>{true});
  // The activation after the question only clears the flag.
  EXPECT_TRUE(window_->blocked);
  // With no real question window to close, the activation that would follow it is sent by hand.
  Activate();
  EXPECT_FALSE(window_->blocked);

  rig_.asker.answers = {carvelle::Answer::kOk, carvelle::Answer::kNo};
  window_->RunCommand("FileReplaceFactoryF1F4banks");
  // The texts were not forgotten in between: one from the cancelled run and two from this one.
  // Index 2 is therefore this run's second question.
  ASSERT_EQ(rig_.asker.Texts().size(), 3);
  EXPECT_EQ(rig_.asker.Texts()[2], "Send Banks to Zizirar I? ");
  EXPECT_EQ(blocked_at_question, (std::vector<bool>{true, true, true}));
  // Unlike after the cancelled first question, the flag is clear here without any Activate().
  EXPECT_FALSE(window_->blocked);
  EXPECT_EQ(rig_.transmit_view.shows, 0);
  // NO to sending leaves the editor's own banks alone as well, not only the instrument.
  EXPECT_EQ(Bank(4) + Bank(5) + Bank(6) + Bank(7), factory);
  rig_.midi.service().DeliverPending();
  EXPECT_EQ(rig_.TakeWrites(), Writes{});
}

TEST_F(BankManager, TopOffspringGoToTheCurrentCategory) {
  rig_.asker.answers = {carvelle::Answer::kOk};
  window_->RunCommand("Librarian_AddTopOffspring");
  // With no offspring yet the command answers with a message and adds nothing.
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Nothing to paste!"});

  carvelle_test::CurrentSession().offspring().top.assign(4, ProgramRecord());
  for (int i = 0; i < 4; ++i) {
    carvelle_test::CurrentSession().offspring().top[static_cast<size_t>(i)].InitializeFrom(
        BasicProgramA(carvelle_test::SessionIo().resource_files));
    carvelle_test::CurrentSession().offspring().top[static_cast<size_t>(i)].SetNameA(
        QString("Kid %1").arg(i));
  }
  // The count is held apart from the list, so both are set to 4.
  carvelle_test::CurrentSession().offspring().top_count = 4;
  carvelle_test::CurrentSession().library().current_category = 5;
  // The command must work while the window is hidden, and the category label must be right even
  // then.
  window_->hide();
  window_->RunCommand("Librarian_AddTopOffspring");
  EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(5), 4);
  // GetName takes the category first and then the entry. The last of the four has kept its place,
  // and trimming removes the padding of the stored name.
  EXPECT_EQ(carvelle_test::CurrentSession().library().GetName(5, 3).trimmed(), "Kid 3");
  // The entry's own category is 5 as well, so it agrees with the category it is filed under.
  EXPECT_EQ(carvelle_test::CurrentSession().library().GetCat(5, 0), 5);
  EXPECT_EQ(window_->CategoryLabel()->text(), "Leads");
}

// The category boxes follow every change of the library, from whatever
// window it comes: Program Genetics' "Add to Lib", a removal, a category's
// new name. The library list takes a program added to the category it
// shows.
TEST_F(BankManager, CategoryCountsFollowChangesFromOtherWindows) {
  // The fixture connects only the list updates; this adds the connection through which the boxes
  // learn of library changes.
  carvelle::ConnectLibraryCounts(carvelle_test::CurrentSession().library_signals(), *window_,
                                 carvelle_test::CurrentWindows());
  FillCategory(1, 0, 0, 1);
  // A box draws two texts: the caption at index 0 and the count at index 1.
  const auto count = [this](int category) { return window_->CatBox(category)->Texts()[1].text; };
  const auto caption = [this](int category) { return window_->CatBox(category)->Texts()[0].text; };
  EXPECT_EQ(count(1), "(1)");

  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  edit.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  // The program's own category is the one the add window files it under, so box 1 is the one to
  // watch.
  edit.SetCat(1);
  AddToLibraryWindow& add = AddToLibraryWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().library(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands());
  // This only offers the program in the window; the click on OK adds it.
  add.AddToLib(edit);
  QTest::mouseClick(add.OkButton(), Qt::LeftButton);
  // Runs the event loop once, so that updates still waiting there reach the boxes before they are
  // read.
  QCoreApplication::processEvents();
  EXPECT_EQ(count(1), "(2)");
  EXPECT_EQ(window_->LibraryList()->ListCount(), 2);

  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  // DeleteItem takes the entry first and then the category, the other way round from GetName and
  // SetName. This removes entry 0 of category 1.
  library.DeleteItem(0, 1);
  ASSERT_TRUE(library.SetCategoryName(4, "Pads Two"));
  QByteArray record = TransferRig::EditorProgram(0, 1);
  ASSERT_TRUE(library.AddItem(record, 4));
  QCoreApplication::processEvents();
  EXPECT_EQ(count(1), "(1)");
  // Category 1 is still the shown one, so the list loses the removed row, while the program added
  // to category 4 changes only that box's count.
  EXPECT_EQ(window_->LibraryList()->ListCount(), 1);
  EXPECT_EQ(caption(4), "Pads Two");
  EXPECT_EQ(count(4), "(1)");
  library.ClearAll();
  QCoreApplication::processEvents();
  // An empty category shows "-" and not "(0)".
  EXPECT_EQ(count(1), "-");
  EXPECT_EQ(count(4), "-");
}

// A name that the bank list or the library list cuts short reads whole on
// hover.
TEST_F(BankManager, NamesCutShortReadWholeOnHover) {
  // Twenty wide letters, more than a row has room for, so both lists have to cut the name short.
  const QString wide(20, QLatin1Char('W'));
  carvelle_test::SessionMidi().selection.current_bank = 0;
  carvelle_test::CurrentSession().banks()[0][0].SetNameA(wide);
  // The name was changed directly in the bank, so the list is drawn again to pick it up.
  window_->DisplayBank();
  FillCategory(2, 0, 0, 1);
  carvelle_test::CurrentSession().library().SetName(2, 0, wide);
  for (carvelle::ProgramListBox* list :
       std::vector<carvelle::ProgramListBox*>{window_->BankList(), window_->LibraryList()}) {
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    // A tooltip request carries the point twice, in the viewport's coordinates and on the screen.
    // It goes to the viewport, where an item view handles it.
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), wide);
    QToolTip::hideText();
  }
}

TEST_F(BankManager, CategoryMenuOffersWhatTheCategoryAllows) {
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  QByteArray record = TransferRig::EditorProgram(0, 0);
  (void)library.AddItem(record, 1);
  (void)library.SetCategoryName(2, "Hammond");
  // Three programs, the last of them from slot 9. The caption names only the first and last, "Ed 0
  // 0 ... Ed 0 9", where two programs would be joined with "and".
  library.clipboard.assign(3, carvelle_test::CurrentSession().banks()[0][0]);
  library.clipboard[2] = carvelle_test::CurrentSession().banks()[0][9];

  // The items follow the state of the category: box 1 holds an entry and gets Clear, box 2 is
  // empty but renamed and gets Reset, and box 0 is neither.
  struct Case {
    int box;
    QStringList items;
  } const cases[] = {
      {0, {"Paste: Ed 0 0 ... Ed 0 9", "Rename -- Not Assigned -- Category"}},
      {1, {"Paste: Ed 0 0 ... Ed 0 9", "Clear Piano Category", "Rename -Piano- Category"}},
      {2, {"Paste: Ed 0 0 ... Ed 0 9", "Rename -Hammond- Category", "Reset Category Name to -Organ-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // Nothing is picked, so showing the menus leaves the library as it was for the next case.
    menu_.answer = -1;
    window_->PopUpCategoryMenu(c.box, 10, 10);
    EXPECT_EQ(menu_.captions, c.items);
  }

  // Paste of three adds them and keeps the current category.
  library.current_category = 7;
  menu_.answer = 0;
  window_->PopUpCategoryMenu(3, 10, 10);
  EXPECT_EQ(library.CategorySize(3), 3);
  // Box 3 was filled while category 7 stayed current: the menu acts on the box it was opened for,
  // not on the shown category.
  EXPECT_EQ(library.current_category, 7);
  EXPECT_EQ(window_->CategoryCountText(3), "(3)");
  // Clear empties without a question; Reset restores the default name.
  menu_.answer = 1;
  // Item 1 is Clear here, after Paste and before Rename, as the list for box 1 above shows.
  window_->PopUpCategoryMenu(1, 10, 10);
  EXPECT_EQ(library.CategorySize(1), 0);
  EXPECT_EQ(window_->CategoryCountText(1), "-");
  menu_.answer = 2;
  // Item 2 of box 2's menu is Reset, which is offered because the category has been called
  // "Hammond".
  window_->PopUpCategoryMenu(2, 10, 10);
  EXPECT_EQ(library.category_names[2], "Organ");
  EXPECT_TRUE(rig_.asker.Texts().isEmpty());
}

TEST_F(BankManager, RenameFieldAppliesItsTextOnReturn) {
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  library.current_category = 3;
  menu_.answer = 0;  // Rename: category 3 is empty and the clipboard too
  window_->PopUpCategoryMenu(3, 10, 10);
  QLineEdit* field = window_->CategoryNameField();
  ASSERT_TRUE(field->isVisible());
  // For category 3 the top is 87 + 69 = 156, the same as its box. The field is 170 wide and the
  // box 210, so the count at the right stays free.
  EXPECT_EQ(field->geometry(), QRect(448, 87 + 23 * 3, 170, 20));
  // The old name is fully selected when the field opens, so the first key typed replaces it.
  EXPECT_EQ(field->selectedText(), "Keys");
  QTest::keyClicks(field, "Rhodes");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(field->isVisible());
  EXPECT_EQ(library.category_names[3], "Rhodes");
  EXPECT_EQ(window_->CategoryLabel()->text(), "Rhodes");

  // Rename on category 0 opens nothing.
  window_->category_to_rename = 0;
  window_->OpenCategoryNameField();
  EXPECT_FALSE(field->isVisible());
}

// The bank list shows the current program again at every activation
// without sending anything, except the one activation that ends a
// question of the factory-bank replacement.
TEST_F(BankManager, AnActivationReselectsTheCurrentProgramQuietlyUnlessBlocked) {
  carvelle_test::SessionMidi().selection.current_bank = 2;
  carvelle_test::SessionMidi().selection.current_program = 9;
  // Clears the selection, so that a row selected later must have come from an activation.
  carvelle_test::SelectQuietly(*window_->BankList(), {});
  rig_.midi.service().DeliverPending();
  // Waiting messages were delivered first and are now dropped, so the last check sees only what
  // the activations sent.
  rig_.midi.TakeSent();
  // Set by hand, as the factory-bank replacement does around its questions.
  window_->blocked = true;
  Activate();
  EXPECT_FALSE(window_->blocked);
  // The blocked activation used up the flag and did no reselection; the next one selects row 9.
  EXPECT_TRUE(window_->BankList()->GetSelected().empty());
  Activate();
  EXPECT_EQ(window_->BankList()->GetSelected(), std::vector<int>{9});
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 9);
  rig_.midi.service().DeliverPending();
  EXPECT_TRUE(rig_.midi.TakeSent().empty());
}

// The bank-to-library arrow: one program goes to its own category without
// a question; several after one, by their own categories (OK), all into
// category 0 (NO) or not at all (Cancel).
TEST_F(BankManager, BankToLibraryArrowSortsOneOrAskForSeveral) {
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  carvelle_test::SessionMidi().selection.current_bank = 3;
  // For slots 10 to 13 of bank 3. The 200 of slot 13 is beyond the library's categories.
  const int categories[] = {4, 7, 7, 200};
  for (int slot = 0; slot < 4; ++slot) {
    carvelle_test::CurrentSession().banks()[3][static_cast<size_t>(slot + 10)].SetCat(
        categories[slot]);
  }
  // Cases with one row carry Cancel as the answer: if a question were asked after all, nothing
  // would be filed and the counts would fail.
  struct Case {
    const char* name;
    std::initializer_list<int> rows;
    carvelle::Answer answer;
    bool asked;
    int in_cat0, in_cat4, in_cat7;
    // A single program makes its target category the current one, 7 for slot 11 and 0 for slot 13.
    // Several programs leave category 2 shown, whatever the answer.
    int current;  // the category shown afterwards
  } const cases[] = {
      {"one", {11}, carvelle::Answer::kCancel, false, 0, 0, 1, 7},
      {"one with a category byte past the library's", {13}, carvelle::Answer::kCancel, false, 1, 0, 0, 0},
      {"three, OK", {10, 11, 12}, carvelle::Answer::kOk, true, 0, 1, 2, 2},
      {"three, NO", {10, 11, 12}, carvelle::Answer::kNo, true, 3, 0, 0, 2},
      {"three, Cancel", {10, 11, 12}, carvelle::Answer::kCancel, true, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty library and category 2 are restored for each case, so neither counts nor the shown
    // category carry over from the one before.
    library.ClearAll();
    library.current_category = 2;
    window_->DisplayCategories();
    carvelle_test::SelectQuietly(*window_->BankList(), c.rows);
    rig_.asker.Forget();
    rig_.asker.answers = {c.answer};
    QTest::mouseClick(window_->findChild<ArrowButton*>("but_ARROW_toLib"), Qt::LeftButton, {}, QPoint(17, 70));
    EXPECT_EQ(rig_.asker.Texts(),
              c.asked ? QStringList{"Sort programs into corresponding library categories?"} : QStringList{});
    EXPECT_EQ(library.CategorySize(0), c.in_cat0);
    EXPECT_EQ(library.CategorySize(4), c.in_cat4);
    EXPECT_EQ(library.CategorySize(7), c.in_cat7);
    EXPECT_EQ(library.current_category, c.current);
    EXPECT_EQ(window_->CategoryLabel()->text(),
              library.category_names[static_cast<size_t>(c.current)]);
  }
  // Without a selected bank row the arrow does nothing.
  library.ClearAll();
  carvelle_test::SelectQuietly(*window_->BankList(), {});
  QTest::mouseClick(window_->findChild<ArrowButton*>("but_ARROW_toLib"), Qt::LeftButton, {}, QPoint(17, 70));
  EXPECT_FALSE(library.HasData());
}

TEST_F(BankManager, DragsOntoTheBoxesAddBankProgramsAndMoveLibraryEntries) {
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  carvelle_test::SessionMidi().selection.current_bank = 1;
  library.current_category = 2;
  window_->DisplayCategories();
  BankProgramList& bank = *window_->BankList();
  // Both rows are selected before the drag, so that it takes the two programs along.
  carvelle_test::SelectQuietly(bank, {3, 4});
  {
    // The block bounds the life of this helper, so the drop on box 5 is over before the library
    // list's own drag is set up further down.
    carvelle_test::DropOn box(bank, window_->CatBox(5));
    const int h = bank.DefaultRowHeight();
    // The middle of row 3: with 48-pixel rows y = 3 * 48 + 24 = 168. The press must hit a selected
    // row, for it is the selection that travels.
    carvelle_test::DragFrom(bank, QPoint(60, 3 * h + h / 2));
  }
  // The caption said where the drag went while it hovered; the drop ends it.
  EXPECT_EQ(window_->HintLabel()->text(), QString());
  ASSERT_EQ(library.CategorySize(5), 2);
  EXPECT_EQ(library.GetName(5, 1).trimmed(), "Ed 1 4");
  // Programs dropped from the bank make the box's category the shown one, unlike the move between
  // categories below.
  EXPECT_EQ(library.current_category, 5);
  EXPECT_EQ(window_->CategoryCountText(5), "(2)");
  EXPECT_EQ(window_->LibraryList()->ListCount(), 2);
  EXPECT_EQ(window_->CategoryLabel()->text(), library.category_names[5]);

  // Library entries move out of the shown category, which stays shown.
  QByteArray record = TransferRig::EditorProgram(0, 77);
  (void)library.AddItem(record, 5);
  window_->DisplayCategories();
  LibraryProgramList& list = *window_->LibraryList();
  // Category 5 holds "Ed 1 3", "Ed 1 4" and "Ed 0 77"; the first and the last are taken, so the
  // gap between them is tested too.
  carvelle_test::SelectQuietly(list, {0, 2});
  {
    carvelle_test::DropOn box(list, window_->CatBox(8));
    const int h = list.DefaultRowHeight();
    carvelle_test::DragFrom(list, QPoint(60, h / 2));
  }
  ASSERT_EQ(library.CategorySize(8), 2);
  EXPECT_EQ(library.GetName(8, 0).trimmed(), "Ed 1 3");
  // The entries keep their order and close up: entry 2 of category 5 becomes entry 1 of category
  // 8.
  EXPECT_EQ(library.GetName(8, 1).trimmed(), "Ed 0 77");
  ASSERT_EQ(library.CategorySize(5), 1);
  EXPECT_EQ(library.current_category, 5);
  EXPECT_EQ(list.ListCount(), 1);
  EXPECT_EQ(window_->CategoryCountText(8), "(2)");

  // A drop of anything else changes nothing.
  QMimeData foreign;
  // Plain text is not the data a program list packs, so the box has to ignore it whatever it says.
  foreign.setText("Obj_Template");
  carvelle_test::DropMime(window_->CatBox(9), &foreign);
  EXPECT_EQ(library.CategorySize(9), 0);
  EXPECT_EQ(library.current_category, 5);
}

// Records the category renames that reach the main window's bank view.
struct RenamedCategories : QObject {
  // With `this` as the context object, Qt ends the connection when the recorder is destroyed, so
  // the signal can't reach a dead object.
  RenamedCategories() {
    connect(&carvelle_test::CurrentSession().bank_signals(),
            &carvelle::BankListSignals::CategoryRenamed, this,
            [this](int category) { renamed.push_back(category); });
  }
  // One number per announcement, in order and with repeats, so a rename announced twice would
  // show.
  std::vector<int> renamed;
};

TEST_F(BankManager, ACategoryRenamedThroughItsBoxShowsEverywhereAndKeepsTwentyBytes) {
  RenamedCategories main_view;
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  library.current_category = 3;
  window_->DisplayCategories();
  QLineEdit* field = window_->CategoryNameField();

  menu_.answer = 0;  // Rename, the only item of an empty default category
  // The menu is opened by a right click on the box here, which also tests the way from the click
  // to the menu.
  QTest::mouseClick(window_->CatBox(3), Qt::RightButton, {}, QPoint(30, 10));
  EXPECT_EQ(menu_.captions, QStringList{"Rename -Keys- Category"});
  ASSERT_TRUE(field->isVisible());
  QTest::keyClicks(field, "Vintage Electric Pianos X");  // 25 characters
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(field->isVisible());
  // The 25 characters typed are cut after the twentieth, in the middle of "Pianos". The library,
  // the box and the label must all show the same shortened name.
  EXPECT_EQ(library.category_names[3], "Vintage Electric Pia");
  EXPECT_EQ(window_->CategoryCaption(3), "Vintage Electric Pia");
  EXPECT_EQ(window_->CategoryLabel()->text(), "Vintage Electric Pia");
  EXPECT_EQ(main_view.renamed, std::vector<int>{3});

  // A one-character name keeps the old one; a click on another box's name
  // ends the rename and then shows that category.
  QTest::mouseClick(window_->CatBox(3), Qt::RightButton, {}, QPoint(30, 10));
  // The name now differs from the default, so Reset is offered as well. Rename is still the first
  // item, so the scripted answer stays right.
  EXPECT_EQ(menu_.captions,
            (QStringList{"Rename -Vintage Electric Pia- Category", "Reset Category Name to -Keys-"}));
  ASSERT_TRUE(field->isVisible());
  QTest::keyClicks(field, "Z");
  // The click has two effects in order: it closes the field, which tries the name "Z", and then
  // makes category 4 current.
  QTest::mouseClick(window_->CatBox(4), Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_FALSE(field->isVisible());
  EXPECT_EQ(library.category_names[3], "Vintage Electric Pia");
  EXPECT_EQ(library.current_category, 4);
  EXPECT_EQ(window_->CategoryLabel()->text(), library.category_names[4]);

  // The pointer entering a list ends the rename too.
  QTest::mouseClick(window_->CatBox(3), Qt::RightButton, {}, QPoint(30, 10));
  QTest::keyClicks(field, "Wurli");
  QEvent enter(QEvent::Enter);
  // The event is sent straight to the list, since no real pointer moves during the test.
  QApplication::sendEvent(window_->LibraryList(), &enter);
  EXPECT_FALSE(field->isVisible());
  EXPECT_EQ(library.category_names[3], "Wurli");
  // Two announcements for three closed renames: the refused "Z" changed nothing and so was not
  // announced.
  EXPECT_EQ(main_view.renamed, (std::vector<int>{3, 3}));

  // A name holding a category tag is refused with a message.
  rig_.asker.Forget();
  QTest::mouseClick(window_->CatBox(3), Qt::RightButton, {}, QPoint(30, 10));
  field->selectAll();
  QTest::keyClicks(field, "xCATEGORY04");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(library.category_names[3], "Wurli");
  ASSERT_EQ(rig_.asker.Texts().size(), 1);
  EXPECT_TRUE(rig_.asker.Texts()[0].contains("CATEGORY04")) << rig_.asker.Texts()[0].toStdString();
  // No third announcement: a refused name doesn't reach the other views.
  EXPECT_EQ(main_view.renamed, (std::vector<int>{3, 3}));
}

// A click on a box's name selects its category and nothing more; a click on
// its count strip ends a rename and sets the move target. So clicking the
// name of the box being renamed keeps the rename open.
TEST_F(BankManager, NameAndCountClicksOfABoxEachDoOnlyTheirOwnJob) {
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  library.current_category = 1;
  window_->DisplayCategories();
  LibraryProgramList& list = *window_->LibraryList();
  // A target that the first clicks would not set, so a change by a click on a name would show.
  list.move_category = 9;
  QLineEdit* field = window_->CategoryNameField();

  menu_.answer = 0;  // Rename, the only item of an empty default category
  QTest::mouseClick(window_->CatBox(3), Qt::RightButton, {}, QPoint(30, 10));
  ASSERT_TRUE(field->isVisible());
  QTest::keyClicks(field, "Rhodes");

  // The field lies over the box's name, so on screen a click there reaches
  // the field; a click that does reach the name still keeps the rename.
  const QWidget* box = window_->CatBox(3);
  // childAt returns the topmost visible child at a point, so this proves that the field covers the
  // name on screen.
  EXPECT_EQ(box->parentWidget()->childAt(box->geometry().topLeft() + QPoint(30, 10)), field);
  // Sent to the box itself, which bypasses the field lying over it.
  QTest::mouseClick(window_->CatBox(3), Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_TRUE(field->isVisible());
  EXPECT_EQ(library.current_category, 3);
  // The name click made category 3 current but left the move target at 9.
  EXPECT_EQ(list.move_category, 9);

  // The count strip of any box, this one included, ends the rename.
  QTest::mouseClick(window_->CatBox(3), Qt::LeftButton, {},
                    QPoint(CategoryBox::kNameWidth + 5, 10));
  EXPECT_FALSE(field->isVisible());
  // Ending the rename applies the text typed before it, just as Return does.
  EXPECT_EQ(library.category_names[3], "Rhodes");
  // The same click does both jobs: it closes the field and makes category 3 the target.
  EXPECT_EQ(list.move_category, 3);
  EXPECT_EQ(library.current_category, 3);

  QTest::mouseClick(window_->CatBox(5), Qt::LeftButton, {},
                    QPoint(CategoryBox::kNameWidth + 5, 10));
  EXPECT_EQ(list.move_category, 5);
  EXPECT_EQ(library.current_category, 3);
  QTest::mouseClick(window_->CatBox(6), Qt::LeftButton, {},
                    QPoint(CategoryBox::kNameWidth - 1, 10));
  // kNameWidth - 1 is the last pixel that still counts as the name, so the click selects category
  // 6 and the move target stays 5.
  EXPECT_EQ(library.current_category, 6);
  EXPECT_EQ(list.move_category, 5);
}

// The menu items that belong to the main window or act on a program send
// their command, once each.
TEST_F(BankManager, MenuItemsSendTheirCommands) {
  using carvelle::Command;
  using carvelle::ProgramCommand;
  using carvelle::ProgramRequest;
  std::vector<carvelle::CommandMessage> sent;
  // Replaces the fixture's handler, so the commands are only recorded and none is carried out.
  catcher_.Set([&](const carvelle::CommandMessage& message) { sent.push_back(message); });
  carvelle_test::SessionMidi().selection.current_bank = 2;
  carvelle_test::SessionMidi().selection.current_program = 17;
  // The bank's Edit item carries the current bank and program, here 2 and 17 as set above; the
  // load into the edit buffer names no slot.
  const std::pair<const char*, carvelle::CommandMessage> items[] = {
      {"File_ProgramBanks", Command::kShowBankView},
      {"File_PhantomProgramBanks", Command::kShowPhantomBanks},
      {"MIDI_MidiSetup", Command::kShowMidiSetup},
      {"MIDI_GlobalSettings", Command::kShowGlobalView},
      {"Generator_Genetics", Command::kShowGenetics},
      {"Generator_Morpher", Command::kShowMorpher},
      {"Options_Piano", Command::kShowPiano},
      {"Options_XYPad", Command::kShowPad},
      {"Bank_EditProgramFromBank", ProgramRequest{ProgramCommand::kSendCurrentSlot, 2, 17}},
      {"Librarian_LoadSingleProgram", ProgramRequest{ProgramCommand::kLoadIntoEditBuffer}},
  };
  for (const auto& [item, command] : items) {
    SCOPED_TRACE(item);
    sent.clear();
    window_->RunCommand(item);
    // Comparing the whole list shows that the item sent this command once and nothing besides.
    EXPECT_EQ(sent, std::vector<carvelle::CommandMessage>{command});
  }
  carvelle_test::SessionMidi().selection.current_bank = 0;
  carvelle_test::SessionMidi().selection.current_program = 0;
}

TEST_F(BankManager, EditButtonsSendAndHandTheProgramToTheMainWindow) {
  int main_shown = 0;
  // Counts the requests for the main window and still runs the program commands as the fixture
  // does; without that the edit buffer would stay unchanged.
  catcher_.Set([&](const carvelle::CommandMessage& message) {
    if (message == carvelle::CommandMessage{carvelle::Command::kShowMainWindow}) ++main_shown;
    carvelle::RunProgramCommands(
        carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
        carvelle_test::CurrentSession().edit_buffer(),
        carvelle_test::CurrentSession().edit_buffer_requests(),
        carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
        carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
        message);
  });
  FillCategory(9, 2, 50, 1);
  CommandButton* library_edit = window_->findChild<CommandButton*>("PushEdL");
  CommandButton* bank_edit = window_->findChild<CommandButton*>("PushEdB");

  // No library row selected: nothing happens and the window stays.
  carvelle_test::SelectQuietly(*window_->LibraryList(), {});
  QTest::mouseClick(library_edit, Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(main_shown, 0);

  carvelle_test::SelectQuietly(*window_->LibraryList(), {0});
  QTest::mouseClick(library_edit, Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(main_shown, 1);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().TrimName(), "Ed 2 50");

  // The bank Edit sends the current program, selected or not.
  window_->ShowMe();
  // Waits until the activation is over, because it reselects the current program and would undo
  // the empty selection made below.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  carvelle_test::SessionMidi().selection.current_bank = 1;
  carvelle_test::SessionMidi().selection.current_program = 6;
  // With no row selected, the program can only come from the current bank and slot.
  carvelle_test::SelectQuietly(*window_->BankList(), {});
  QTest::mouseClick(bank_edit, Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_FALSE(window_->isVisible());
  // The count runs on from the library's Edit, so 2 means one more request.
  EXPECT_EQ(main_shown, 2);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().TrimName(), "Ed 1 6");
}

TEST_F(BankManager, LibrarianCommandsActOnTheSelectedEntries) {
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  // Entries 0 to 3 are "Ed 0 60" to "Ed 0 63".
  FillCategory(11, 0, 60, 4);
  // Cut without a selection does nothing.
  library.clipboard.clear();
  // Emptied selection and clipboard: a Cut that fell back on some other entry would show in either
  // check below.
  carvelle_test::SelectQuietly(*window_->LibraryList(), {});
  window_->RunCommand("Librarian_Cut");
  EXPECT_EQ(library.CategorySize(11), 4);
  EXPECT_EQ(library.CopyCount(), 0);

  carvelle_test::SelectQuietly(*window_->LibraryList(), {1, 2});
  window_->RunCommand("Librarian_Cut");
  EXPECT_EQ(library.CopyRangeString(true), "Ed 0 61 and Ed 0 62");
  ASSERT_EQ(library.CategorySize(11), 2);
  // Entries 1 and 2 are gone and the rest has closed up, so "Ed 0 63" is now entry 1.
  EXPECT_EQ(library.GetName(11, 1).trimmed(), "Ed 0 63");
  EXPECT_EQ(window_->LibraryList()->ListCount(), 2);

  window_->RunCommand("Librarian_Paste");
  // The two entries just cut come back to the two that were left.
  EXPECT_EQ(library.CategorySize(11), 4);
  window_->RunCommand("Librarian_ClearCategory");
  EXPECT_EQ(library.CategorySize(11), 0);
  EXPECT_EQ(window_->CategoryCountText(11), "-");
  EXPECT_TRUE(rig_.asker.Texts().isEmpty());
}

// Pictures of the window with a filled bank and category in each view.
TEST_F(BankManager, ViewItemsGiveBothListsTheirRowHeight) {
  FillCategory(5, 1, 0, 6);
  carvelle_test::SessionMidi().selection.current_bank = 1;
  carvelle_test::SessionMidi().selection.current_program = 2;
  window_->DisplayBank();
  window_->DisplayCategories();
  carvelle_test::SelectQuietly(*window_->BankList(), {2});
  // The six library rows give list heights of 292, 124 and 196 pixels in these three views.
  struct View {
    const char* item;
    int row_height;
  } const views[] = {{"ViewExpanded", 48}, {"ViewNameOnly", 20}, {"ViewNamesandCategory", 32}};
  for (const View& view : views) {
    SCOPED_TRACE(view.item);
    window_->RunCommand(view.item);
    EXPECT_EQ(window_->BankList()->DefaultRowHeight(), view.row_height);
    EXPECT_EQ(window_->LibraryList()->DefaultRowHeight(), view.row_height);
    // The library list fits its six rows.
    EXPECT_EQ(window_->LibraryList()->height(), 6 * view.row_height + 4);
    // The view items are plain commands and carry no check mark for the view in use.
    EXPECT_FALSE(window_->Menu()->Item(view.item)->isCheckable());
    Shot(QString("P_BANK_") + view.item);
  }
}

// The Add-on banks live only in the editor: the library's and the
// clipboard's programs are not written into them.
TEST_F(BankManager, WritesIntoAnAddOnBankAreRefusedWithAMessage) {
  FillCategory(4, 2, 20, 2);
  // Bank 10 is the third Add-on bank.
  carvelle_test::SessionMidi().selection.current_bank = 10;
  const QByteArray add_on = Bank(10);
  carvelle_test::SelectQuietly(*window_->BankList(), {7});
  carvelle_test::SelectQuietly(*window_->LibraryList(), {0, 1});
  QTest::mouseClick(window_->findChild<ArrowButton*>("but_ARROW_toBank"), Qt::LeftButton, {}, QPoint(17, 70));
  // Puts two programs on the clipboard, so that the paste is refused because of the bank and not
  // for want of something to paste.
  window_->RunCommand("Librarian_Copy");
  window_->RunCommand("Bank_Paste");
  // One refusal for the arrow and one for the paste; the copy between them says nothing.
  EXPECT_EQ(rig_.asker.Texts(), QStringList(2, "Only the User and Factory banks can be written into the instrument."));
  EXPECT_EQ(Bank(10), add_on);
  rig_.midi.service().DeliverPending();
  EXPECT_EQ(rig_.TakeWrites(), Writes{});

  // The same arrow into a User bank opens the write of both entries from
  // the selected slot on.
  carvelle_test::SessionMidi().selection.current_bank = 0;
  // Row 7 is selected again for the new bank, since the write starts at the selected slot.
  carvelle_test::SelectQuietly(*window_->BankList(), {7});
  QTest::mouseClick(window_->findChild<ArrowButton*>("but_ARROW_toBank"), Qt::LeftButton, {}, QPoint(17, 70));
  EXPECT_EQ(rig_.queue_view.shows, 1);
  EXPECT_EQ(rig_.queue_view.label_a, "Write/Replace Programs: ");
}

// The top row's file and library buttons: a cancelled question or file
// dialog leaves the bank and the library as they were.
TEST_F(BankManager, CancelledTopRowButtonsChangeNothing) {
  FillCategory(3, 1, 0, 2);
  carvelle_test::SessionMidi().selection.current_bank = 1;
  // How many open and save dialogs a button must bring up before it is cancelled, and which
  // questions. New library asks first, so Cancel ends it before any dialog.
  struct Case {
    const char* button;
    size_t open_dialogs, save_dialogs;
    QStringList questions;
  } const cases[] = {
      {"but_Bank_LOAD", 1, 0, {}},
      {"but_Bank_SAVE", 0, 1, {}},
      {"but_Lib_NEW", 0, 0, {"Would you like to save changes to the library?"}},
      {"but_Lib_LOAD", 1, 0, {}},
      {"but_Lib_SAVE", 0, 1, {}},
      {"but_Lib_IMPORT", 1, 0, {}},
  };
  const QByteArray bank = Bank(1);
  // Collects the library's contents as one array, so a single comparison covers all its
  // categories.
  const auto library = [] { return carvelle_test::CurrentSession().library().FileCollect(); };
  const QByteArray before = library();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    files_.dialogs.opened.clear();
    files_.dialogs.saved.clear();
    // An empty answer is a cancelled file dialog.
    files_.dialogs.answers = {QString()};
    rig_.asker.Forget();
    rig_.asker.answers = {carvelle::Answer::kCancel};
    QTest::mouseClick(window_->findChild<CommandButton*>(c.button), Qt::LeftButton, {},
                      QPoint(20, 9));
    EXPECT_EQ(files_.dialogs.opened.size(), c.open_dialogs);
    EXPECT_EQ(files_.dialogs.saved.size(), c.save_dialogs);
    EXPECT_EQ(rig_.asker.Texts(), c.questions);
    EXPECT_EQ(Bank(1), bank);
    EXPECT_EQ(library(), before);
  }
}

// Cmd+N renames the selected bank program, the same letter with Shift and
// Option the selected library entry; without a selection nothing opens.
TEST_F(BankManager, RenameKeysOpenTheDialogForTheSelectedProgram) {
  FillCategory(4, 2, 30, 2);
  carvelle_test::SessionMidi().selection.current_bank = 0;
  carvelle_test::SessionMidi().selection.current_program = 6;
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  // Answers the dialog once it is open: `name` and OK; without a name it
  // only notes that one opened.
  int dialogs = 0;
  // Has to be called before the key is pressed: the timer fires as soon as an event loop runs, the
  // dialog's own included, while the call that opened the dialog is still waiting.
  const auto answer = [&dialogs](const QString& name) {
    // `name` is captured by value because the timer fires after this call has returned; `dialogs`
    // lives as long as the test.
    QTimer::singleShot(0, [&dialogs, name] {
      RenameDialog* dialog = RenameDialog::Current();
      if (dialog == nullptr || !dialog->isVisible()) return;
      ++dialogs;
      if (!name.isEmpty()) {
        dialog->name_field->setText(name);
        dialog->PushButton2Action();
      }
      // Closes the dialog even when no name was given, so that the key press that opened it can
      // return.
      dialog->close();
    });
  };

  carvelle_test::SelectQuietly(*window_->BankList(), {});
  carvelle_test::SelectQuietly(*window_->LibraryList(), {});
  answer(QString());
  QTest::keyClick(window_, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(window_, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  // Makes the waiting timer fire now. The count of 0 then means that it found no dialog, and it
  // can't be left over for the next key.
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogs, 0);

  carvelle_test::SelectQuietly(*window_->BankList(), {6});
  answer("Bank Lead");
  QTest::keyClick(window_, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[0][6].TrimName(), "Bank Lead");
  rig_.midi.service().DeliverPending();
  // Renaming a bank program also writes its slot to the instrument, here bank 0 and slot 6.
  EXPECT_EQ(rig_.TakeWrites(), (Writes{{0, 6}}));

  // The shortcuts act while the window is in front again.
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  carvelle_test::SelectQuietly(*window_->LibraryList(), {1});
  answer("Library Lead");
  QTest::keyClick(window_, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(dialogs, 2);
  // Row 1 of category 4 was renamed. The count of 2 above shows that a dialog opened for the
  // library key as well.
  EXPECT_EQ(carvelle_test::CurrentSession().library().GetName(4, 1).trimmed(), "Library Lead");
}

}  // namespace
