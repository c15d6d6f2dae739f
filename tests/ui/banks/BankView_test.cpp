// The bank view: its bar's layout rules, the category view, the program
// context menu, the rename dialog and the bank names listing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <functional>

#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/UndoHistory.h"
#include "services/CategoryPopUp.h"
#include "services/LibrarySignals.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "support/CommandCatcher.h"
#include "support/EditBufferRig.h"
#include "support/ProgramBytes.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/StoredBanks.h"
#include "support/TestEnvironment.h"
#include "support/ui/BankViewState.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/BankPreview.h"
#include "ui/banks/CategoryView.h"
#include "ui/banks/ProgramCommands.h"
#include "ui/banks/ProgramSlotMenu.h"
#include "ui/banks/StoredBankLists.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/HorizontalScrollBar.h"
#include "ui/widgets/RenameDialog.h"
#include "ui/widgets/StoredProgramList.h"

namespace {

// The test session's slot exchange.
ProgramExchange::SlotExchange& Exchange() { return carvelle_test::CurrentSession().exchange(); }

using carvelle_test::StoredBanksHash;

using carvelle_test::EditBufferRig;

// Answers pop-up menus with a chosen tag (or the tag of the item captioned
// `pick`, when set) and keeps the captions it showed and their check marks.
struct ChoosingPresenter : carvelle::MenuPresenter {
  // Tag PopUp answers with while `pick` is empty. Left at -1 it chooses no item, so a test can
  // open a menu just to read its captions; tests that set it put it back before the next menu they
  // want to look at.
  int choice = -1;
  // Compared with the whole caption, trailing blanks included, so "Names only " needs its last
  // blank to match.
  QString pick;
  // Counts the menus opened since the test last set it to zero; that is how a test proves no menu
  // came up, as `captions` keeps the previous menu's items in that case.
  int shown = 0;
  std::vector<QString> captions;
  std::vector<bool> checked;
  QPoint PointerPosition() const override { return {}; }
  // Keeps the last menu only: both lists are emptied on each call and then filled in item order,
  // so captions[i] and checked[i] speak of the same item.
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    ++shown;
    captions.clear();
    checked.clear();
    // `choice` is the fallback: when `pick` matches no caption the menu is still answered with it,
    // and when two captions match, the later item's tag wins.
    int picked = choice;
    for (const carvelle::MenuItem* item : root.Items()) {
      captions.push_back(item->caption());
      checked.push_back(item->checked());
      if (!pick.isEmpty() && item->caption() == pick) picked = item->tag();
    }
    return picked;
  }
};

// Gives a stored slot known contents in place. The seed bank * 128 + slot + 1 differs for every
// slot: bank 0 slot 127 gives 128 and bank 1 slot 0 gives 129. Name and category are written after
// the pattern, which would otherwise overwrite them.
void Fill(int bank, int slot, const QString& name, int category = 0) {
  ProgramRecord& p = carvelle_test::CurrentSession().banks()[bank][slot];
  (void)p.SetData(carvelle_test::PatternProgram(static_cast<uint32_t>(bank * 128 + slot + 1)));
  p.SetNameA(name);
  p.SetCat(category);
  // Overwrites what the pattern put in this byte, so that it is the same in each filled slot
  // whatever the seed.
  p.data_bytes[388] = 0;
}

// Puts a bank lists panel in a bare host widget and wires it by hand, without the main window.
// Menus are answered by `menu_` and questions by `asker_`, so nothing waits for a user. The
// session is shared state that outlives a test, which is why SetUp fills all 12 banks and TearDown
// takes the fixture's hooks out again.
class BankView : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program commands of the slot menus run as in the program.
    catcher_.Set([](const carvelle::CommandMessage& message) {
      // Commands arrive here as messages and are run against the session's services, so a choice
      // in a slot menu has its full effect on clipboard, banks and output within the test.
      carvelle::RunProgramCommands(
          carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
          carvelle_test::CurrentSession().edit_buffer(),
          carvelle_test::CurrentSession().edit_buffer_requests(),
          carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
          carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
          message);
    });
    for (int bank = 0; bank < 12; ++bank) {
      for (int slot = 0; slot < 128; ++slot) Fill(bank, slot, QString("P%1-%2").arg(bank).arg(slot), 0);
    }
    host_.resize(1024, 700);
    // The host is the Qt parent, and the bar takes its geometry from the host's size, so the host
    // gets its size first.
    bar_ = new BankListsPanel(
        carvelle_test::CurrentPictures(), carvelle_test::SessionIo().resource_files,
        carvelle_test::CurrentSession().stored_files(), carvelle_test::SessionMidi(),
        carvelle_test::CurrentSession().output(), carvelle_test::CurrentSession().edit_buffer(),
        carvelle_test::CurrentSession().bank_loader(),
        carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().samples(),
        carvelle_test::CurrentSession().list_views(), carvelle_test::CurrentSession().library(),
        carvelle_test::CurrentSession().exchange(), carvelle_test::CurrentSession().questions(),
        carvelle_test::CurrentSession().commands(), carvelle_test::CurrentWindows(), &host_);
    carvelle::ConnectBankLists(
        *bar_, carvelle_test::CurrentSession().bank_signals());  // as the main window does
    // The view opens with the stored banks of the data folder; the tests
    // give every slot a program of their own again.
    for (int bank = 0; bank < 12; ++bank) {
      for (int slot = 0; slot < 128; ++slot) Fill(bank, slot, QString("P%1-%2").arg(bank).arg(slot), 0);
    }
    // The session keeps this pointer to a fixture member, so it must be cleared before the fixture
    // goes. The two calls below empty the record of sent messages, so that a test counts only what
    // it caused itself.
    carvelle_test::CurrentSession().questions().SetMenuPresenter(&menu_);
    (void)rig_.SentSysex();
    (void)rig_.SentControls();
  }
  // The order matters: first the session lets go of the presenter and the command handler, which
  // belong to this fixture, then the bar is deleted while its host still lives, and the bank
  // view's state is renewed last, when no bar uses it any more.
  void TearDown() override {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
    catcher_.Set(nullptr);
    delete bar_;
    carvelle_test::RenewBankViewState();
  }

  // Declared first and so destroyed last, after the host, the presenter and the asker.
  EditBufferRig rig_;
  carvelle_test::CommandCatcher catcher_;
  QWidget host_;
  // Deleted by hand in TearDown although the host would delete its child too: the bar has to be
  // gone before the view state is renewed. Its destruction takes it out of the host's children, so
  // it is not deleted twice.
  BankListsPanel* bar_ = nullptr;
  ChoosingPresenter menu_;
  carvelle_test::ScriptedAsker asker_{carvelle_test::CurrentSession().questions()};
};

// Resize rule and bank positions, as the bar places its children.
TEST_F(BankView, BarPlacesItsListsByButtonsScrollBarAndSize) {
  host_.show();
  struct Case {
    const char* name;
    int host_width;
    bool scroll_shown;
    int scroll_width;
  };
  // The bar is 66 narrower than the host, and the scroll bar gets what is left of the bar beyond
  // 667. A bar of 687 leaves 20, which is shown; one of 686 would leave 19, and the scroll bar is
  // hidden. At a host width of 1024 the bar is 958 wide and the scroll bar 291.
  const Case cases[] = {
      {"686 wide hides the scroll bar", 686 + 66, false, 0},
      {"687 wide shows it 20 wide", 687 + 66, true, 20},
      {"wider gives it the room", 1024, true, 1024 - 66 - 667},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The host has no layout, so resizing it does not resize the bar; EventResized makes the bar
    // work out its place anew. With a host 600 high and the bar's top at 25, the bar is 575 high.
    host_.resize(c.host_width, 600);
    bar_->EventResized();
    EXPECT_EQ(bar_->geometry(), QRect(33, 25, c.host_width - 66, 575));
    // isHidden tells whether the widget itself was hidden, whatever its parents' state, while
    // isVisible would also depend on the host being shown.
    EXPECT_EQ(!bar_->BankScrollBar()->isHidden(), c.scroll_shown);
    if (c.scroll_shown) {
      EXPECT_EQ(bar_->BankScrollBar()->width(), c.scroll_width);
    }
  }
  // Before a bank button the holder stands at top 25: both hosted
  // containers are the bar's height less 27; after one, less 28.
  EXPECT_EQ(bar_->BankHolder()->geometry().topLeft(), QPoint(4, 25));
  EXPECT_EQ(bar_->BankHolder()->height(), 575 - 27);
  EXPECT_EQ(bar_->Categories()->height(), 575 - 27);
  // A list is 24 shorter than the holder it stands in: 575 - 27 = 548 for the holder and 524 for
  // the list.
  EXPECT_EQ(bar_->BankHolder()->List(0)->height(), 575 - 27 - 24);

  // The Factory banks start at index 4, so the holder moves left by four list widths and its top
  // goes from 25 to 26. The lower top is what makes the height 575 - 28 = 547 after the next
  // resize.
  bar_->FactoryBankButton()->Clicked();
  EXPECT_EQ(bar_->BankHolder()->pos(), QPoint(-4 * StoredBankLists::kListPitch, 26));
  bar_->EventResized();
  EXPECT_EQ(bar_->BankHolder()->height(), 575 - 28);
  // The buttons never move the scroll bar: one step right shows U2.
  bar_->BankScrollBar()->SetPosition(bar_->BankScrollBar()->current_value + 1, true);
  // The scroll bar still stood at 0 after the Factory button. Had the button moved it to 4, this
  // step would have gone to 5 and put the holder at minus five pitches.
  EXPECT_EQ(bar_->BankHolder()->x(), -StoredBankLists::kListPitch);
  bar_->AddOnBankButton()->Clicked();
  EXPECT_EQ(bar_->BankHolder()->x(), -8 * StoredBankLists::kListPitch);
  // A position past the end is held at 11, the index of the last of the 12 banks, and the holder
  // follows the held value, not the 99 asked for.
  bar_->BankScrollBar()->SetPosition(99, true);
  EXPECT_EQ(bar_->BankScrollBar()->current_value, 11);
  EXPECT_EQ(bar_->BankHolder()->x(), -11 * StoredBankLists::kListPitch);

  // The holder and the category view take turns: showing one hides the other, and a bank button
  // brings the holder back at the same top of 26.
  bar_->CategoryButton()->Clicked();
  EXPECT_TRUE(bar_->BankHolder()->isHidden());
  EXPECT_FALSE(bar_->Categories()->isHidden());
  EXPECT_EQ(bar_->Categories()->pos(), QPoint(0, 26));
  bar_->UserBankButton()->Clicked();
  EXPECT_TRUE(bar_->Categories()->isHidden());
  EXPECT_EQ(bar_->BankHolder()->pos(), QPoint(0, 26));
  EXPECT_EQ(StoredBankLists::Header(0), "USER 1");
  EXPECT_EQ(StoredBankLists::Header(7), "FACTORY 4");
  EXPECT_EQ(StoredBankLists::Header(11), "ADD ON 4");
  host_.hide();
}

// VIEW offers the three views with the lists' own checked; a choice switches
// every list of the view, the category list too, and moves the check.
TEST_F(BankView, ViewMenuMarksTheViewTheListsShow) {
  const std::vector<QString> captions = {"Names only ", "Names and Categories", "Expanded"};
  // Nothing is picked here, as `choice` is -1 and `pick` is empty, so this click only reads the
  // menu as it stands at the start, with the expanded view checked.
  bar_->ViewButton()->Clicked();
  EXPECT_EQ(menu_.captions, captions);
  EXPECT_EQ(menu_.checked, (std::vector<bool>{false, false, true}));
  struct Case {
    const char* pick;
    int mode;
    int64_t row_height;
    std::vector<bool> checked;
  };
  // The menu's order is not that of the mode numbers: its items stand for modes 1, 2 and 0. Each
  // case checks the first and last bank lists and the category list, so a list left out of the
  // switch shows by its row height.
  const Case cases[] = {
      {"Names only ", 1, 20, {true, false, false}},
      {"Names and Categories", 2, 32, {false, true, false}},
      {"Expanded", 0, 48, {false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    menu_.pick = QString::fromLatin1(c.pick);
    bar_->ViewButton()->Clicked();
    EXPECT_EQ(carvelle_test::CurrentSession().list_views().view_mode, c.mode);
    EXPECT_EQ(bar_->BankHolder()->List(0)->row_height, c.row_height);
    EXPECT_EQ(bar_->BankHolder()->List(11)->row_height, c.row_height);
    EXPECT_EQ(bar_->Categories()->ProgramList()->row_height, c.row_height);
    // With `pick` empty the second click changes no view; it opens the menu again just to read
    // where the check went.
    menu_.pick.clear();
    bar_->ViewButton()->Clicked();
    EXPECT_EQ(menu_.checked, c.checked);
  }
}

// Pointing at a row whose name its list cuts short shows the whole name; a
// whole name leaves the lists' own hint.
TEST_F(BankView, ANameCutShortReadsWholeOnHover) {
  // Twenty wide letters fill the name field completely, yet need more room than the list's column
  // has, so the drawn text is cut while the stored name is whole.
  const QString wide(20, QLatin1Char('W'));
  Fill(0, 0, wide);
  host_.show();
  StoredProgramList* u1 = bar_->BankHolder()->List(0);
  // Sends the tool tip event itself, so the test needs neither a resting pointer nor the hover
  // delay. Rows are 48 high in the expanded view: row 1 is asked at y = 58. The text is read
  // before the tip is told to hide.
  const auto hover = [u1](int row) {
    const QPoint at(100, row * 48 + 10);
    QHelpEvent help(QEvent::ToolTip, at, u1->mapToGlobal(at));
    QApplication::sendEvent(u1, &help);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
  };
  EXPECT_EQ(u1->CutTexts(100, 10), wide);
  EXPECT_EQ(hover(0), wide);
  // Row 1 still has its short name from SetUp. It fits, so there is no cut text to show and the
  // hover below falls back on the lists' general hint.
  EXPECT_EQ(u1->CutTexts(100, 48 + 10), "");
  EXPECT_EQ(hover(1), StoredBankLists::Hint());
  host_.hide();
}

// The category view lists a bank or a category and names it in its status
// line; categories skip the Add-on banks and keep bank-then-slot order.
TEST_F(BankView, CategoryViewListsBanksAndCategories) {
  CategoryView* cat = bar_->Categories();
  StoredProgramList* list = cat->ProgramList();
  EXPECT_EQ(cat->StatusText(), "-");
  EXPECT_EQ(list->row_count, 0);
  // Written out of order on purpose: the category must come out as U1 P6, U1 P10, U2 P1. The
  // fourth program lies in bank 9, an Add-on bank, and is left out, which makes the count 3.
  Fill(1, 0, "Second Bank", 1);
  Fill(0, 9, "Nine", 1);
  Fill(0, 5, "Five", 1);
  Fill(9, 2, "Add-on Piano", 1);

  cat->BankButton(10)->Clicked();
  EXPECT_EQ(cat->StatusText(), "Bank: A-3   (128)");
  ASSERT_EQ(list->row_count, 128);
  // `banks` and `program_slots` run in parallel and tell for each row which stored slot it shows.
  // A category's rows come from several banks, so a row number alone does not identify a program.
  EXPECT_EQ(list->banks[127], 10);
  EXPECT_EQ(list->program_slots[127], 127);

  cat->CategoryButton(1)->Clicked();
  EXPECT_EQ(cat->StatusText(), "Caregory: Piano   (3)");
  ASSERT_EQ(list->row_count, 3);
  // The second argument picks the column: 0 is the slot label, 1 the name and 2 the category.
  // Labels count from 1 where slots count from 0, so slot 9 reads P10.
  EXPECT_EQ(cat->ProgramCaption(0, 1), "Five");
  EXPECT_EQ(cat->ProgramCaption(1, 0), "U1  P10");
  EXPECT_EQ(cat->ProgramCaption(2, 1), "Second Bank");
  EXPECT_EQ(cat->ProgramCaption(2, 2), "Piano");
  EXPECT_EQ(cat->ProgramCaption(3, 1), "");  // past the rows

  // SetUp gave the slots category 0 and the test used just category 1, so this one is empty; the
  // rows of the category shown before must go.
  cat->CategoryButton(17)->Clicked();
  EXPECT_EQ(cat->StatusText(), "Caregory: Bells   (0)");
  EXPECT_EQ(list->row_count, 0);

  // A click selects through the list's own (bank, slot) and sends.
  cat->CategoryButton(1)->Clicked();
  bar_->CategoryButton()->Clicked();
  host_.show();
  // Names-only rows are 20 high, so the click below at y = 2 * 20 + 5 = 45 lands in row 2, "Second
  // Bank", which is bank 1 slot 0. In the expanded view the same point would be in row 0.
  list->ChangeView(1);
  (void)rig_.midi().TakeSent();
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(40, 2 * 20 + 5));
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 1);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 0);
  // The order counts: the bank select comes before the program change it applies to, and the
  // request for the program's data, with bank 01 and slot 00 in it, comes last.
  EXPECT_EQ(rig_.midi().TakeSent(), (std::vector<QByteArray>{carvelle_test::Hex("B0 20 01"), carvelle_test::Hex("C0 00"),
                                                              carvelle_test::Hex("F0 01 30 05 01 00 F7")}));
  // The category list takes no part in exchanges.
  EXPECT_EQ(Exchange().pair().exchange_bank_a, -1);
  host_.hide();
}

// The items of the program context menu follow the clipboard and the
// exchange source; Add-on programs get no menu.
TEST_F(BankView, ProgramMenuItemsFollowClipboardAndExchange) {
  using Captions = std::vector<QString>;
  Fill(0, 9, "Nine", 0);
  // With an empty clipboard and no exchange source yet, the menu has neither a Paste nor an
  // Exchange item.
  carvelle::PopUpProgramSlotMenu(
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands(),
      carvelle_test::CurrentSession().library(), Exchange(), "Nine", 0, 9);
  EXPECT_EQ(menu_.captions, (Captions{"Copy Nine", "Rename Nine", "Save Nine", "Load Program", "Initialize "}));
  // Opening the menu is enough to make its slot the exchange target; no item was chosen here.
  EXPECT_EQ(Exchange().pair().exchange_bank_b, 0);

  // Reset so that a menu opened for the Add-on slot below would count as 1.
  menu_.shown = 0;
  carvelle::PopUpProgramSlotMenu(
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands(),
      carvelle_test::CurrentSession().library(), Exchange(), "Add", 9, 1);
  EXPECT_EQ(menu_.shown, 0);
  EXPECT_EQ(Exchange().pair().exchange_bank_b, 0);  // the target stays

  Fill(2, 3, "Copied", 0);
  menu_.choice = carvelle::kSlotMenuCopy;
  carvelle::PopUpProgramSlotMenu(
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands(),
      carvelle_test::CurrentSession().library(), Exchange(), "Copied", 2, 3);
  // Back to choosing nothing, so that the menus below are only looked at and do not copy again.
  menu_.choice = -1;
  ASSERT_EQ(carvelle_test::CurrentSession().library().CopyCount(), 1);
  Exchange().SetSourceA(2, 3);  // the last program clicked
  carvelle::PopUpProgramSlotMenu(
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands(),
      carvelle_test::CurrentSession().library(), Exchange(), "Nine", 0, 9);
  EXPECT_EQ(menu_.captions, (Captions{"Copy Nine", "Paste Copied", "Exchange Copied <-> Nine", "Rename Nine",
                                      "Save Nine", "Load Program", "Initialize "}));

  // A clipboard program with a blank name can still be pasted.
  carvelle_test::CurrentSession().library().clipboard[0].SetNameA("");
  carvelle::PopUpProgramSlotMenu(
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands(),
      carvelle_test::CurrentSession().library(), Exchange(), "Copied", 2, 3);
  // One item fewer than the seven above: the exchange source and the slot of this menu are both
  // bank 2 slot 3, and a program is not offered for exchange with itself.
  EXPECT_EQ(menu_.captions.size(), 6u);
  EXPECT_EQ(menu_.captions[1], "Paste ");

  // Choosing the exchange swaps the two programs.
  Exchange().SetSourceA(0, 9);
  // The source set above is bank 0 slot 9, and opening the menu makes bank 2 slot 3 the target.
  // The swap sends one message for each of the two slots, hence the count of 2.
  menu_.choice = carvelle::kSlotMenuExchange;
  carvelle::PopUpProgramSlotMenu(
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands(),
      carvelle_test::CurrentSession().library(), Exchange(), "Copied", 2, 3);
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[2][3].TrimName(), "Nine");
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[0][9].TrimName(), "Copied");
  EXPECT_EQ(rig_.SentSysex().size(), 2u);
}

TEST_F(BankView, InitializeAsksNamingTheSlotFirst) {
  // Taken in order: the first command is refused, and the second, the same one again, is
  // confirmed.
  asker_.answers = {carvelle::Answer::kNo, carvelle::Answer::kYes};
  const QByteArray before = carvelle_test::CurrentSession().banks()[4][0].Data();
  carvelle::RunProgramCommand(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().edit_buffer_requests(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
      {carvelle::ProgramCommand::kInitializeSlot, 4, 0});
  // The question gives the slot's label and then the program's name: bank 4 is F1, slot 0 is P1,
  // and SetUp named the program P4-0.
  EXPECT_EQ(asker_.asked, (std::vector<carvelle::Question>{{"Initialize F1  P1 P4-0?", carvelle::Choices::kYesNo}}));
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[4][0].Data(), before);
  EXPECT_TRUE(rig_.SentSysex().empty());
  carvelle::RunProgramCommand(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().edit_buffer_requests(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
      {carvelle::ProgramCommand::kInitializeSlot, 4, 0});
  // Now confirmed, the slot's contents are replaced and sent as one dump, whose header ends in
  // bank 04 and slot 00.
  EXPECT_NE(carvelle_test::CurrentSession().banks()[4][0].Data(), before);
  const auto sent = rig_.SentSysex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].mid(0, 6), carvelle_test::Hex("F0 01 30 02 04 00"));
  // An Add-on slot is never asked about nor changed.
  asker_.Forget();
  // A question would now be answered Yes, so no refusal can hide that it was asked. Bank 8 is the
  // first of the Add-on banks.
  asker_.standing = carvelle::Answer::kYes;
  carvelle::RunProgramCommand(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().edit_buffer_requests(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
      {carvelle::ProgramCommand::kInitializeSlot, 8, 0});
  EXPECT_TRUE(asker_.asked.empty());
}

// Opens the rename dialog through `open` and lets `act` work on it while
// it is shown.
void WhileRenaming(const std::function<void(RenameDialog*)>& act,
                   const std::function<void()>& open) {
  // Queued before `open` is called, because `open` returns only once the dialog has closed; the
  // timer fires in the event loop that runs meanwhile. So `act` has to close the dialog itself, or
  // the test hangs.
  QTimer::singleShot(0, [act] {
    RenameDialog* dialog = RenameDialog::Current();
    ASSERT_NE(dialog, nullptr);
    act(dialog);
  });
  open();
  // A deferred delete waits for an event loop, and none runs here, so it is carried out by hand
  // before the check that the dialog is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(RenameDialog::Current(), nullptr);
}

// Raw bytes let a test see the blanks that pad a name, which a trimmed name would not show.
QByteArray Bytes(const ProgramRecord& p, int from, int count) {
  return p.Data().mid(from, count);
}

TEST_F(BankView, RenameStoresPerModeAndSendsOnce) {
  // Both are references to the live records, so the checks after each rename read what the dialog
  // stored, not a copy from before.
  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  ProgramRecord& slot = carvelle_test::CurrentSession().banks()[0][5];
  // Builds the steps for WhileRenaming: type a name, pick a category when one is given, and store
  // with Return. The pop-up is answered by `menu_`, so its `choice` must be the same number as
  // `category`, 6 in both uses.
  const auto type_and_ok = [](const QString& text, int category) {
    return [text, category](RenameDialog* r) {
      EXPECT_TRUE(r->name_field->hasSelectedText());
      QTest::keyClicks(r->name_field, text);  // replaces the selected name
      if (category >= 0) {
        r->CategMouseDown();
        EXPECT_EQ(r->category_index, category);
      }
      QTest::keyClick(r->name_field, Qt::Key_Return);
    };
  };
  // "BN": 25 characters keep the first 20; the category comes from the
  // pop-up; one program dump carries the new bytes.
  menu_.choice = 6;
  WhileRenaming(type_and_ok("Twenty Five Characters!!", 6), [&] {
    carvelle::RunProgramCommand(
        carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
        carvelle_test::CurrentSession().edit_buffer(),
        carvelle_test::CurrentSession().edit_buffer_requests(),
        carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
        carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
        {carvelle::ProgramCommand::kRenameSlot, 0, 5});
  });
  EXPECT_EQ(Bytes(slot, 418, 20), QByteArray("Twenty Five Characte"));
  EXPECT_EQ(slot.Cat(), 6);
  auto sent = rig_.SentSysex();
  ASSERT_EQ(sent.size(), 1u);
  // Reads the sent message back into a record, so that the name is checked in what goes to the
  // instrument as well as in the stored slot.
  ProgramRecord echoed;
  ASSERT_TRUE(echoed.SetSysexData(sent[0]));
  EXPECT_EQ(Bytes(echoed, 418, 20), QByteArray("Twenty Five Characte"));

  // "ED": name and category, one undo step, one edit-buffer dump.
  const int undo_before = carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount();
  WhileRenaming(type_and_ok("Lead", 6), [&] {
    RenameDialog::Get(carvelle_test::CurrentSession().questions(),
                      carvelle_test::CurrentSession().library().category_names)
        ->SetRename(edit, 0, 0, "ED");
  });
  // A name is stored at its full 20 bytes, here 4 letters and 16 blanks, so nothing of a longer
  // earlier name remains behind it.
  EXPECT_EQ(Bytes(edit, 418, 20), QByteArray("Lead                "));
  EXPECT_EQ(edit.Cat(), 6);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(),
            undo_before + 1);
  EXPECT_EQ(rig_.SentSysex().size(), 1u);

  // "LR": layer B's name only; the labels are hidden; byte 413 stays.
  edit.SetCat(3);
  WhileRenaming(
      [](RenameDialog* r) {
        EXPECT_TRUE(r->category_label->isHidden());
        EXPECT_TRUE(r->category_caption->isHidden());
        QTest::keyClicks(r->name_field, "  B Side");
        QTest::keyClick(r->name_field, Qt::Key_Return);
      },
      [&] {
        RenameDialog::Get(carvelle_test::CurrentSession().questions(),
                          carvelle_test::CurrentSession().library().category_names)
            ->SetRename(edit, 0, 0, "LR");
      });
  // Layer B's name lies 2048 bytes after layer A's: 418 + 2048 = 2466. Leading blanks are kept as
  // typed, and 12 more fill the 20 bytes.
  EXPECT_EQ(Bytes(edit, 2466, 20), QByteArray("  B Side            "));
  EXPECT_EQ(rig_.SentSysex().size(), 1u);
  EXPECT_EQ(Bytes(edit, 418, 4), QByteArray("Lead"));
  // The 3 was set just before this rename and differs from the 6 stored by the one before and
  // still held in `menu_.choice`, so a category written by mistake would show.
  EXPECT_EQ(edit.Cat(), 3);

  // Cancel after a category choice changes nothing.
  const QByteArray before = slot.Data();
  WhileRenaming(
      [](RenameDialog* r) {
        r->CategMouseDown();
        QTest::keyClicks(r->name_field, "Other");
        // Clicking `ok_button` closes the dialog without storing the typed name; Return in the
        // name field is what stores.
        r->ok_button->click();
      },
      [&] {
        carvelle::RunProgramCommand(carvelle_test::CurrentSession().file_chooser(),
                                    carvelle_test::SessionIo().resource_files,
                                    carvelle_test::CurrentSession().edit_buffer(),
                                    carvelle_test::CurrentSession().edit_buffer_requests(),
                                    carvelle_test::CurrentSession().library(),
                                    carvelle_test::CurrentSession().write_queue(),
                                    carvelle_test::CurrentSession().bank_signals(),
                                    carvelle_test::SessionMidi().selection,
                                    {carvelle::ProgramCommand::kRenameSlot, 0, 5});
      });
  EXPECT_EQ(slot.Data(), before);
  EXPECT_TRUE(rig_.SentSysex().empty());

  // "LL": the library entry's name, nothing sent.
  QByteArray record = slot.Data();
  ASSERT_TRUE(carvelle_test::CurrentSession().library().AddItem(record, 2));
  carvelle::LibrarySignals& library = carvelle_test::CurrentSession().library_signals();
  // Made after AddItem, so the count of 1 comes from the rename alone.
  QSignalSpy shown(&library, &carvelle::LibrarySignals::CategoriesChanged);
  WhileRenaming(
      [](RenameDialog* r) {
        EXPECT_TRUE(r->category_label->isHidden());
        QTest::keyClicks(r->name_field, "Library One");
        QTest::keyClick(r->name_field, Qt::Key_Return);
      },
      [&] {
        RenameDialog::Get(carvelle_test::CurrentSession().questions(),
                          carvelle_test::CurrentSession().library().category_names)
            ->SetRenameLib(carvelle_test::CurrentSession().library(), library, 2, 0, "LL");
      });
  EXPECT_EQ(carvelle_test::CurrentSession().library().GetName(2, 0).trimmed(), "Library One");
  EXPECT_EQ(shown.count(), 1);  // the library list shows the new name
  EXPECT_TRUE(rig_.SentSysex().empty());
}

TEST_F(BankView, RenameOfAnAddOnProgramIsRefusedBeforeTheDialog) {
  const QByteArray before = carvelle_test::CurrentSession().banks()[10][3].Data();
  // Called without WhileRenaming, as no dialog is expected to open and so nothing has to close
  // one. The refusal comes as a message through the asker.
  RenameDialog::Get(carvelle_test::CurrentSession().questions(),
                    carvelle_test::CurrentSession().library().category_names)
      ->SetRenameStored(carvelle_test::CurrentSession().banks(),
                        carvelle_test::CurrentSession().edit_buffer().undo_history(),
                        carvelle_test::CurrentSession().bank_signals(),
                        carvelle_test::CurrentSession().output(),
                        carvelle_test::CurrentSession().banks()[10][3], 10, 3);
  // Carries out the pending delete of the dialog object that Get made, so that Current can be
  // checked below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(asker_.asked.size(), 1u);
  EXPECT_TRUE(asker_.asked[0].text.contains("cannot be renamed"));
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[10][3].Data(), before);
  EXPECT_EQ(RenameDialog::Current(), nullptr);
}

// An all-banks data file dropped on the lists only opens the bank loader;
// a short, foreign or wrongly framed one changes no stored byte.
TEST_F(BankView, DroppedShortOrForeignAllBanksFileChangesNothing) {
  QTemporaryDir folder;
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"short", QByteArray("PX___")},
      {"foreign", QByteArray(5000, 'x')},
      {"framed, wrong length", QByteArray("PX______Data>") + QByteArray(4096, '\0') + QByteArray("<PX______Data")},
  };
  // Taken once for all three cases, so a change made by one of them fails that case and those
  // after it.
  const QByteArray before = StoredBanksHash();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder.filePath("dropped.phtx_2");
    QFile file(path);
    // The cases share one path, and the framed file is shorter than the 5000 bytes written before
    // it, so the old contents must go or their tail would remain.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    // Closing writes the buffered bytes to disk; the drop hands over just the path, and the file
    // is read from there.
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar_->BankHolder(), &enter);
    // The drag is accepted in all three cases, so what the file holds plays no part yet; bad
    // contents have to be turned away after the drop.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar_->BankHolder(), &drop);
    EXPECT_EQ(StoredBanksHash(), before);
  }
}

TEST_F(BankView, BankNamesListing) {
  // Get keeps the window here, and a QPointer turns null when its object is deleted, which is how
  // the end of the test sees that the window is gone.
  QPointer<BankPreview> open;
  BankPreview* window =
      &BankPreview::Get(open, carvelle_test::CurrentSession().library().category_names,
                        carvelle_test::CurrentSession().banks());
  Fill(0, 0, "  Glass Pad", 4);
  Fill(0, 99, "Hundred", 0);
  carvelle_test::CurrentSession().banks()[0][1].data_bytes[418] = 201;  // reads as an empty name
  EXPECT_EQ(BankPreview::NameOfBank(0), "Bank User 1");
  EXPECT_EQ(BankPreview::NameOfBank(7), "Bank Factory 4");
  EXPECT_EQ(BankPreview::NameOfBank(11), "Bank Add-on 4");
  EXPECT_EQ(BankPreview::NameOfButton(11), "A-4");  // buttons show the short label

  struct Case {
    const char* name;
    bool numbers, categories;
    int line;  // a program line
    QString expected;
  };
  // Numbers are padded to two digits and grow to three at slot 99. Without categories the name is
  // trimmed; with them it keeps its leading blanks and is filled to 20, so that the next column
  // lines up: "  Glass Pad" is 11 long and gets 9 blanks, then 4 more before "Pads".
  const Case cases[] = {
      {"numbers", true, false, 0, "01 Glass Pad"},
      {"empty slot", true, false, 1, "02 "},
      {"three digits", true, false, 99, "100 Hundred"},
      {"plain", false, false, 0, "Glass Pad"},
      {"categories", false, true, 0, QString("  Glass Pad").leftJustified(20) + "    Pads"},
      {"category 0 has no column", true, true, 99, "100 " + QString("Hundred").leftJustified(20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->bank_number_check->setChecked(c.numbers);
    window->bank_category_check->setChecked(c.categories);
    const QStringList lines = window->PrintBank(0).split('\n');
    // The bank's name, an empty line, 128 programs, and the empty piece that split leaves after
    // the last line end: 131 in all. Slot n is therefore at index 2 + n.
    ASSERT_EQ(lines.size(), 2 + 128 + 1);
    EXPECT_EQ(lines[0], "Bank User 1");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2 + c.line], c.expected);
    EXPECT_EQ(lines.back(), "");  // ends with the 128th line's end
  }
  // The last case left both boxes checked, and the listing made by the button follows them, so
  // they are set anew before the click.
  window->bank_number_check->setChecked(true);
  window->bank_category_check->setChecked(false);
  window->user_banks_button->click();
  const QString all = window->text_field->toPlainText();
  EXPECT_TRUE(all.startsWith("Bank User 1\n\n01 Glass Pad\n"));
  EXPECT_EQ(all.count("Bank User "), 4);
  // The button lists the four User banks one after another. The last line is slot 127 of bank 3,
  // numbered 128; its own line end is followed by two more.
  EXPECT_TRUE(all.endsWith("128 P3-127\n\n\n"));
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    window->show();
    window->grab().save(carvelle_test::ShotsFolder() + "/bank-names.png");
  }
  window->close();
  // Closing only schedules the window's deletion, which has to be carried out here before `open`
  // can turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
}

}  // namespace
