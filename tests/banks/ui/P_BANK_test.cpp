// The bank manager window against the simulated instrument: its layout,
// bank buttons, menu bar and commands, categories and its life as a hidden
// window.
#include "banks/ui/P_BANK.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTest>

#include "banks/ui/Menu_Bank.h"
#include "controls/KvoBut.h"
#include "controls/Label_Class.h"
#include "controls/LedCheckClass.h"
#include "library/NewLibrary_Module.h"
#include "library/ui/ProgSearch.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/MenuItem.h"
#include "model/Program_Module.h"
#include "model/ZZZZZ_MOKBox.h"
#include "support/FileRig.h"
#include "support/TestEnvironment.h"
#include "support/TransferRig.h"

namespace {

using carvelle_test::TransferRig;
using Writes = std::vector<std::pair<int, int>>;

// A pop-up menu that records its captions and answers with a scripted item.
struct ScriptedMenu : carvelle::MenuPresenter {
  QStringList captions;
  int answer = -1;  // index among the items, -1 none
  QPoint PointerPosition() const override { return {}; }
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    captions.clear();
    std::vector<int> tags;
    // Separators are left out of both lists, so the scripted answer counts visible items only.
    // What goes back is the item's tag, not its position, and an answer outside the list counts as
    // no choice.
    for (const carvelle::MenuItem& entry : root.entries()) {
      if (entry.kind() == carvelle::MenuItem::Kind::kSeparator) continue;
      captions << entry.caption();
      tags.push_back(entry.tag());
    }
    return answer >= 0 && answer < static_cast<int>(tags.size()) ? tags[static_cast<size_t>(answer)] : -1;
  }
};

// Joins the 128 programs of a bank in slot order, so slot s starts at byte s * 4096. The result is
// a copy, which lets a test compare a bank before and after a command.
QByteArray Bank(int bank) {
  QByteArray all;
  for (int slot = 0; slot < 128; ++slot) {
    all += Declaration_Module::PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)].getData();
  }
  return all;
}

// What Bank() returns when each slot holds a freshly initialized program.
QByteArray BasicBank() {
  PX_program basic;
  basic.INITIALIZE();
  return basic.getData().repeated(128);
}

class BankManager : public ::testing::Test {
 protected:
  // The window is opened in the constructor body, after the file and transfer rigs exist, and
  // destroyed in the destructor body while they are still alive. A window kept alive longer would
  // carry its state into the next test.
  BankManager() {
    carvelle::InstallMenuPresenter(&menu_);
    window_ = P_BANK::AccessAndShow();
  }
  ~BankManager() override {
    carvelle::InstallMenuPresenter(nullptr);
    P_BANK::Destroy();
  }

  // Saves a picture for viewing by eye when a folder is configured; it checks nothing and
  // otherwise returns at once.
  void Shot(const QString& name) {
    if (carvelle_test::ShotsFolder().isEmpty()) return;
    window_->grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
  }

  // Sends the window an activation, as the window system does when it
  // comes to the front.
  void Activate() {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window_, &activate);
  }

  QString Caption(const char* item) const { return window_->Menu()->Item(item)->text(); }

  carvelle_test::FileRig files_;
  TransferRig rig_;
  ScriptedMenu menu_;
  P_BANK* window_ = nullptr;
};

TEST_F(BankManager, OpensWithItsControlsPlacedFromTheBankList) {
  EXPECT_EQ(window_->windowTitle(), "Program Bank Manager");
  EXPECT_TRUE(NewLibrary_Module::Win_Lib_prg);
  EXPECT_EQ(window_->Body()->size(), QSize(1025, 760));
  struct Place {
    const char* name;
    int left, top;
  } const places[] = {
      {"but_ARROW_toLib", 398, 87}, {"but_ARROW_toBank", 398, 245}, {"but_Lib_AddCur", 463, 3},
      {"LibGrid", 674, 70},         {"CurCLab", 674, 44},           {"PrgGrid", 6, 87},
      {"ButB5", 240, 42},           {"ButB9", 52, 64},              {"AutoLAA", 689, 26},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    // Controls are found by their object names, so renaming one in the window breaks this lookup.
    const QWidget* control = window_->findChild<QWidget*>(place.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->pos(), QPoint(place.left, place.top));
  }
  for (int i = 0; i < P_BANK::kCategoryBoxes; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(window_->CatBox(i)->isVisible());
    // The category boxes stand 23 pixels apart from the top of the bank list down: box 5 lies at
    // 87 + 115 = 202.
    EXPECT_EQ(window_->CatBox(i)->geometry(), QRect(448, 87 + 23 * i, 210, 20));
  }
  // The list fills the body from its top at 87 down to a 20-pixel bottom margin, here 653 pixels.
  EXPECT_EQ(window_->PrgGrid()->height(), 760 - 87 - 20);
  // Banks are numbered from zero in groups of four, User, Factory and Add-On, so index 11 is the
  // fourth Add-On bank.
  EXPECT_EQ(window_->ButB(11)->Caption, "A-4");
  EXPECT_EQ(window_->AutoBLD()->Caption, "Use Loaded Data");
  Shot("P_BANK_open");

  // The minimum size keeps a 93-pixel bank list.
  window_->resize(100, 100);
  EXPECT_EQ(window_->Body()->size(), QSize(400, 200));
  // The same rule at the minimum body height: 200 - 87 - 20 = 93.
  EXPECT_EQ(window_->PrgGrid()->height(), 93);
}

TEST_F(BankManager, ABankButtonShowsItsBankInTheMenusAndKeepsTheProgram) {
  Program_Module::Cur_SPr = 17;
  // A click changes the bank but not the slot, which is why the slot is set to an unusual 17
  // first. The captions below then show that the menu texts follow the bank.
  QTest::mouseClick(window_->ButB(5), Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_EQ(Program_Module::Cur_SBn, 5);
  EXPECT_EQ(Program_Module::Cur_SPr, 17);
  EXPECT_EQ(Caption("Bank_LoadUserBank"), "Load to Bank Factory 2");
  EXPECT_EQ(Caption("Bank_SaveUserBank"), "Save Bank Factory 2");
  EXPECT_EQ(Caption("MIDI_ReceiveUserBank"), "Receive Bank Factory 2");
  EXPECT_EQ(Caption("MIDI_TransmitUserBank"), "Transmit Bank Factory 2");
  EXPECT_EQ(Caption("Librarian_LoadFromUserBank"), "Load From Factory 2 Bank Data");
  QTest::mouseClick(window_->ButB(9), Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_EQ(Caption("Bank_SaveUserBank"), "Save Bank AddOn 2");
  EXPECT_EQ(Caption("File_LoadAll"), "Load All Zizirar I Data");
  EXPECT_EQ(Caption("Librarian_LoadFile"), "Load Zizirar I File");
}

TEST_F(BankManager, ClosingHidesTheOneWindowWhichComesBackAsItWas) {
  // Bank 6 and the ticked box are two pieces of state that have to survive closing and reopening.
  QTest::mouseClick(window_->ButB(6), Qt::LeftButton, {}, QPoint(20, 9));
  QTest::mouseClick(window_->AutoLAA(), Qt::LeftButton, {}, QPoint(5, 8));
  ASSERT_TRUE(window_->AutoLAA()->Value);
  window_->close();
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(P_BANK::Get(), window_);
  EXPECT_TRUE(NewLibrary_Module::Win_Lib_prg);

  // A request that only needs the window leaves the hidden one hidden.
  EXPECT_EQ(P_BANK::Access(), window_);
  EXPECT_FALSE(window_->isVisible());

  // Reopening must show the same object, not a new one; the caption and the check boxes then prove
  // that its state was kept.
  EXPECT_EQ(P_BANK::AccessAndShow(), window_);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(Caption("Bank_LoadUserBank"), "Load to Bank Factory 3");
  EXPECT_TRUE(window_->AutoLAA()->Value);
  EXPECT_FALSE(window_->AutoBLD()->Value);

  // File > Quit only hides it too.
  window_->RunCommand("File_Quit");
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(P_BANK::Get(), window_);
}

TEST_F(BankManager, MenuBarHoldsFortyFiveDistinctCommandsInEightMenus) {
  int titles = 0, separators = 0, commands = 0;
  QSet<QString> names;
  // Counts the menu table itself. The set of names drops duplicates, so its size equals the
  // command count only if each name is unique, which matters because items are looked up by name.
  for (const Menu_Bank::Row& row : Menu_Bank::Rows()) {
    if (row.kind == Menu_Bank::Kind::kTitle) ++titles;
    if (row.kind == Menu_Bank::Kind::kSeparator) ++separators;
    if (row.kind == Menu_Bank::Kind::kItem) {
      ++commands;
      names.insert(row.name);
    }
  }
  EXPECT_EQ(titles, 8);
  EXPECT_EQ(separators, 12);
  EXPECT_EQ(commands, 45);
  EXPECT_EQ(names.size(), 45);  // no two items share a command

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
  EXPECT_EQ(window_->Menu()->Item("Help_About")->menuRole(), QAction::AboutRole);
  // Without an explicit role, Qt on macOS may move an item called Quit into the application menu
  // by its text. This command just hides the window, so it has to stay where it is.
  EXPECT_EQ(window_->Menu()->Item("File_Quit")->menuRole(), QAction::NoRole);
  // The ampersand marks the keyboard mnemonic and is part of the text that Qt returns.
  EXPECT_EQ(window_->Menu()->Item("SoundGeneratorsMenu")->text(), "Sound &Generators");
  // Only the commands whose windows are missing are greyed.
  for (const Menu_Bank::Row& row : Menu_Bank::Rows()) {
    if (row.kind != Menu_Bank::Kind::kItem) continue;
    SCOPED_TRACE(row.name);
    // A row is enabled exactly when its subsystem number is 0, so the table alone decides what is
    // greyed.
    EXPECT_EQ(window_->Menu()->Item(row.name)->isEnabled(), row.subsystem == 0);
  }
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    int index = 0;
    for (QAction* title : window_->Menu()->actions()) {
      QMenu* menu = title->menu();
      if (menu == nullptr) continue;
      menu->adjustSize();
      menu->grab().save(carvelle_test::ShotsFolder() + QString("/P_BANK_menu%1.png").arg(index++));
    }
  }
}

TEST_F(BankManager, KeysReachTheirCommandsAndEveryKeyIsConsumed) {
  window_->activateWindow();
  // Key shortcuts are delivered to the active window only, so the test waits for activation before
  // it types.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  QTest::keyClick(window_, Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(ProgSearch::Current(), nullptr);
  ProgSearch::Current()->close();

  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  // A new event starts out accepted. Clearing the flag first makes the check below prove that the
  // window consumed a key it has no command for.
  key.ignore();
  QApplication::sendEvent(window_, &key);
  EXPECT_TRUE(key.isAccepted());
}

// New Bank: the question, then the save for OK; the bank is reset after NO
// or a written file only.
TEST_F(BankManager, NewBankResetsTheBankOnlyAfterNoOrAWrittenFile) {
  // The reset column is the rule under test: NO resets at once, OK resets only if a file was
  // really written, and a cancel at either step leaves the bank alone.
  struct Case {
    const char* name;
    int answer;           // 0 Cancel, 1 OK, 2 NO
    bool save_confirmed;  // the save dialog's answer after OK
    bool reset;
    size_t save_dialogs;
  } const cases[] = {
      {"cancel", 0, false, false, 0},
      {"no", 2, false, true, 0},
      {"ok, save cancelled", 1, false, false, 1},
      {"ok, file written", 1, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle_test::FileRig::FillBank(2, 7);
    Program_Module::Cur_SBn = 2;
    const QByteArray before = Bank(2);
    files_.dialogs.saved.clear();
    // The empty path plays a cancelled save dialog. For Cancel and NO it must stay unused, which
    // the count of zero save dialogs confirms.
    files_.dialogs.answers = {c.save_confirmed ? files_.Path("u3.phtx_b") : QString()};
    rig_.box_answers = {c.answer};
    rig_.questions.clear();
    window_->RunCommand("Bank_NewBank");
    ASSERT_FALSE(rig_.questions.isEmpty());
    EXPECT_EQ(rig_.questions.front(), "Would you like to save changes to the  Zizirar I  Bank?");
    EXPECT_EQ(files_.dialogs.saved.size(), c.save_dialogs);
    EXPECT_EQ(Bank(2), c.reset ? BasicBank() : before);
    // Each program takes 4690 bytes in the bank file against 4096 in memory, so a full bank comes
    // to 600320 bytes.
    if (c.save_confirmed) EXPECT_EQ(carvelle_test::FileRig::ReadFile(files_.Path("u3.phtx_b")).size(), 128 * 4690);
  }
  // Pending messages are delivered first; otherwise a write still waiting would go unnoticed by
  // the empty check.
  rig_.midi.service().DeliverPending();
  EXPECT_EQ(rig_.TakeWrites(), Writes{});  // New Bank sends nothing
}

TEST_F(BankManager, InitializeWritesTheCurrentSlotAndRefusesAddOnBanks) {
  Program_Module::Cur_SBn = 9;
  Program_Module::Cur_SPr = 4;
  const QByteArray add_on = Bank(9);
  rig_.box_answers = {1};
  window_->RunCommand("Bank_Initialize");
  // The refusal shows one message and leaves the whole bank as it was.
  EXPECT_EQ(Bank(9), add_on);
  ASSERT_EQ(rig_.questions.size(), 1);
  EXPECT_EQ(rig_.questions.front(), "The Add-On banks take no program dumps: AddOn 2 cannot be initialized.");

  Program_Module::Cur_SBn = 1;
  const QByteArray user = Bank(1);
  window_->RunCommand("Bank_Initialize");
  rig_.midi.service().DeliverPending();
  EXPECT_EQ(rig_.TakeWrites(), (Writes{{1, 4}}));
  PX_program basic;
  basic.INITIALIZE();
  EXPECT_EQ(rig_.Stored(1, 4), basic.getData());
  // Slot 4 covers bytes 16384 to 20479. Comparing what lies before and after it shows that the
  // neighbours were not touched.
  EXPECT_EQ(Bank(1).left(4 * 4096), user.left(4 * 4096));
  EXPECT_EQ(Bank(1).mid(5 * 4096), user.mid(5 * 4096));
}

TEST_F(BankManager, ReplaceFactoryStopsAtCancelOrNoAndBlocksTheReselection) {
  const QByteArray factory = Bank(4) + Bank(5) + Bank(6) + Bank(7);
  // The window is activated again whenever a question closes.
  std::vector<bool> blocked_at_question;
  // Replaces the rig's question handler with one that answers the same way but also records
  // whether BlockMe was set while the question stood. When the scripted answers run out it returns
  // 0, which is Cancel.
  ZZZZZ::SetMOKBoxHandler([&](const QString& text, bool, bool, bool) {
    rig_.questions << text;
    blocked_at_question.push_back(window_->BlockMe);
    const int answer = rig_.box_answers.empty() ? 0 : rig_.box_answers.front();
    if (!rig_.box_answers.empty()) rig_.box_answers.pop_front();
    return answer;
  });
  rig_.box_answers = {0};
  window_->RunCommand("FileReplaceFactoryF1F4banks");
  ASSERT_EQ(rig_.questions.size(), 1);
  EXPECT_EQ(rig_.questions[0], "Factory Programs F1 to F4 will be replaced with categorized factory programs.");
  EXPECT_EQ(blocked_at_question, std::vector<bool>{true});
  // The activation after the question only clears the flag.
  EXPECT_TRUE(window_->BlockMe);
  Activate();
  EXPECT_FALSE(window_->BlockMe);

  // OK to the replacement, then NO to sending. With the cancelled question from before, that makes
  // three in all, the last one at index 2.
  rig_.box_answers = {1, 2};
  window_->RunCommand("FileReplaceFactoryF1F4banks");
  ASSERT_EQ(rig_.questions.size(), 3);
  EXPECT_EQ(rig_.questions[2], "Send Banks to Zizirar I? ");
  EXPECT_EQ(blocked_at_question, (std::vector<bool>{true, true, true}));
  // After NO the flag is already clear, whereas after Cancel it stayed set until the next
  // activation.
  EXPECT_FALSE(window_->BlockMe);
  EXPECT_EQ(rig_.transmit_view.shows, 0);
  // Saying NO to sending also leaves the four factory banks in memory unchanged.
  EXPECT_EQ(Bank(4) + Bank(5) + Bank(6) + Bank(7), factory);
  rig_.midi.service().DeliverPending();
  EXPECT_EQ(rig_.TakeWrites(), Writes{});
}

TEST_F(BankManager, TopOffspringGoToTheCurrentCategory) {
  rig_.box_answers = {1};
  window_->RunCommand("Librarian_AddTopOffspring");
  // Without any offspring the command stops at this message.
  EXPECT_EQ(rig_.questions, QStringList{"Nothing to paste!"});

  Declaration_Module::Win_GENE = 1;
  Declaration_Module::TopKids.assign(4, PX_program());
  for (int i = 0; i < 4; ++i) {
    Declaration_Module::TopKids[static_cast<size_t>(i)].INITIALIZE();
    Declaration_Module::TopKids[static_cast<size_t>(i)].SetNameA(QString("Kid %1").arg(i));
  }
  // The count is kept apart from the list, so the test sets both to four.
  Declaration_Module::TopKidsCount = 4;
  NewLibrary_Module::PLIB.Current_Cat = 5;
  // The command has to work while the window is hidden and still bring the category label up to
  // date.
  window_->hide();
  window_->RunCommand("Librarian_AddTopOffspring");
  EXPECT_EQ(NewLibrary_Module::PLIB.getCatSize(5), 4);
  // Item 3 is the last of the four, so its name shows that they were added in their original
  // order.
  EXPECT_EQ(NewLibrary_Module::PLIB.get_Name(5, 3).trimmed(), "Kid 3");
  EXPECT_EQ(NewLibrary_Module::PLIB.get_Cat(5, 0), 5);
  EXPECT_EQ(window_->CurCLab()->text(), "Leads");
}

TEST_F(BankManager, CategoryMenuOffersWhatTheCategoryAllows) {
  Library_Class& library = NewLibrary_Module::PLIB;
  QByteArray record = TransferRig::EditorProgram(0, 0);
  (void)library.AddItem(record, 1);
  (void)library.SetCategoryName(2, "Hammond");
  library.COPY.assign(3, Declaration_Module::PX_PROG[0][0]);
  // The third clipboard program gets a different name, which shows that the Paste caption names
  // the first and the last of the clipboard and skips the middle.
  library.COPY[2] = Declaration_Module::PX_PROG[0][9];

  // Paste and Rename appear for all three. Category 1 holds a record and therefore also offers
  // Clear; category 2 is empty but was renamed, so it offers Reset instead.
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
    // No item is chosen in this loop, so the menu is built and recorded while the library stays as
    // it was for the next case.
    menu_.answer = -1;
    window_->CatBox_PopUp_Name(c.box, 10, 10);
    EXPECT_EQ(menu_.captions, c.items);
  }

  // Paste of three adds them and keeps the current category.
  library.Current_Cat = 7;
  // Answers are positions in the menu just built: 0 is Paste while the clipboard is filled, 1 is
  // Clear for category 1, and 2 is Reset for category 2.
  menu_.answer = 0;
  window_->CatBox_PopUp_Name(3, 10, 10);
  EXPECT_EQ(library.getCatSize(3), 3);
  EXPECT_EQ(library.Current_Cat, 7);
  EXPECT_EQ(window_->CatBox_getNumOfItems(3), "(3)");
  // Clear empties without a question; Reset restores the default name.
  menu_.answer = 1;
  window_->CatBox_PopUp_Name(1, 10, 10);
  EXPECT_EQ(library.getCatSize(1), 0);
  // An empty category shows a dash instead of a count in brackets.
  EXPECT_EQ(window_->CatBox_getNumOfItems(1), "-");
  menu_.answer = 2;
  window_->CatBox_PopUp_Name(2, 10, 10);
  EXPECT_EQ(library.Cat_Label[2], "Organ");
  EXPECT_TRUE(rig_.questions.isEmpty());
}

TEST_F(BankManager, RenameFieldAppliesItsTextOnReturn) {
  Library_Class& library = NewLibrary_Module::PLIB;
  library.Current_Cat = 3;
  menu_.answer = 0;  // Rename: category 3 is empty and the clipboard too
  window_->CatBox_PopUp_Name(3, 10, 10);
  QLineEdit* field = window_->CatText();
  ASSERT_TRUE(field->isVisible());
  // The field covers its category box, at 87 + 69 = 156 from the top, but is 40 pixels narrower
  // than the box.
  EXPECT_EQ(field->geometry(), QRect(448, 87 + 23 * 3, 170, 20));
  // The old name opens fully selected, so typing replaces it; otherwise the result would mix
  // "Keys" and "Rhodes".
  EXPECT_EQ(field->selectedText(), "Keys");
  QTest::keyClicks(field, "Rhodes");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(field->isVisible());
  EXPECT_EQ(library.Cat_Label[3], "Rhodes");
  // Category 3 is also the current one, so the label above the library list must take the new name
  // too.
  EXPECT_EQ(window_->CurCLab()->text(), "Rhodes");

  // Rename on category 0 opens nothing.
  window_->CatToChange = 0;
  window_->CatText_Show();
  EXPECT_FALSE(field->isVisible());
}

}  // namespace
