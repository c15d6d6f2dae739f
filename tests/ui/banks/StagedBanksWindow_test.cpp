/*
 * Drives the loader window that stages program banks and sends them to a simulated instrument. A
 * load fills the staged banks and shows a source button for each bank found; the user picks a
 * source and a destination, or sends everything at once. Sending opens the transmit window, whose
 * Start button begins the writes, so the tests click there too and then run the transfer to its
 * end. Results are read from the instrument, the recorded questions and the window's lists. The
 * fixture wires these windows to the shared session and puts a scripted menu in place of the
 * pop-up.
 */
#include "ui/banks/StagedBanksWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "services/BankManagerTransfers.h"
#include "services/BankTransmit.h"
#include "services/ProgramLibrary.h"
#include "services/TransferStaging.h"
#include "support/FileRig.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/TransferRig.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/ReceiveWindow.h"
#include "ui/banks/TransmitWindow.h"
#include "ui/widgets/DisplayListBox.h"

namespace {

using carvelle_test::SimulatedInstrument;
using carvelle_test::TransferRig;
using Writes = std::vector<std::pair<int, int>>;

// Pictures are taken only when a folder is set; the name is given without its extension.
void Shot(QWidget& window, const QString& name) {
  if (carvelle_test::ShotsFolder().isEmpty()) return;
  window.grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
}

// The loader's programs: distinct from the editor's and the instrument's.
SimulatedInstrument::Program LoaderProgram(int slot) {
  return SimulatedInstrument::PatternProgram(9, slot);
}

// A pop-up menu that records its captions and answers with a scripted item.
struct ScriptedMenu : carvelle::MenuPresenter {
  QStringList captions;
  int answer = -1;  // index among the items (separators not counted), -1 none
  QPoint PointerPosition() const override { return {}; }
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    // Cleared at each opening, so captions that are still empty show that no menu has come up.
    captions.clear();
    std::vector<int> tags;
    for (const carvelle::MenuItem& entry : root.entries()) {
      // Separators are recorded as "-" but get no tag. In a menu of Copy, separator and Audit,
      // answer 1 therefore picks Audit.
      if (entry.kind() == carvelle::MenuItem::Kind::kSeparator) {
        captions << "-";
        continue;
      }
      captions << entry.caption();
      tags.push_back(entry.tag());
    }
    // The caller gets the item's tag, not its index; an answer outside the list counts as no
    // choice.
    return answer >= 0 && answer < static_cast<int>(tags.size()) ? tags[static_cast<size_t>(answer)]
                                                                 : -1;
  }
};

class BankLoaderWindow : public ::testing::Test {
 protected:
  // Waiting for close is switched off because the tests go on to click in the transmit window
  // while it is open.
  BankLoaderWindow() {
    TransmitWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().transmit())
        .SetWaitForClose(false);
    carvelle::ConnectTransmitWindow(
        carvelle_test::CurrentSession().transmit(),
        TransmitWindow::Get(carvelle_test::CurrentWindows(),
                            carvelle_test::CurrentSession().transmit()));
    (void)ReceiveWindow::Get(carvelle_test::CurrentWindows(),
                             carvelle_test::CurrentSession().receiver());
    carvelle::ConnectBankLoaderWindow(
        carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
        carvelle_test::CurrentSession().file_chooser(),
        carvelle_test::CurrentSession().bank_loader(),
        carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().staging(),
        carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().transmit(),
        carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().edit_buffer());
    carvelle_test::CurrentSession().questions().SetMenuPresenter(&menu_);
    // The minimum size is that of the body, so the menu bar's height is added on top.
    window_.resize(StagedBanksWindow::kMinWidth,
                   StagedBanksWindow::kMinHeight + window_.MenuBar()->sizeHint().height());
  }
  ~BankLoaderWindow() override {
    // The session holds a plain pointer to this fixture's menu, which must be withdrawn before the
    // member is destroyed.
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
    window_.close();
    TransmitWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().transmit())
        .hide();
  }

  // A .syx file of bank U1's 128 dumps, loaded through the loader's menu.
  void LoadSysexThroughTheMenu() {
    QByteArray file;
    for (int slot = 0; slot < 128; ++slot)
      file += SimulatedInstrument::ProgramDump(0, slot, LoaderProgram(slot));
    // The file dialog is answered from this list, so the path must be in place before the action
    // is triggered.
    files_.dialogs.answers = {files_.WriteFile("u1.syx", file)};
    // The action is found by its caption in the first menu; a renamed entry fails the assertion
    // below instead of triggering a null pointer.
    QAction* load = nullptr;
    for (QAction* action : window_.MenuBar()->actions().front()->menu()->actions()) {
      if (action->text() == "Load Sysex File") load = action;
    }
    ASSERT_NE(load, nullptr);
    load->trigger();
  }

  // The limit is generous: the largest send in these tests has 512 programs, and the run ends
  // sooner when the transfer is done.
  void RunTransmit() { carvelle_test::RunTransmitWindow(2000); }

  void RightClickRow(int row) {
    // Column 2 has an item even in rows without a program, where columns 0 and 1 have none. The
    // rectangle is in viewport coordinates, so the click goes to the viewport and not to the list
    // itself.
    const QRect cell = window_.BankList()->visualItemRect(window_.BankList()->item(row, 2));
    QTest::mouseClick(window_.BankList()->viewport(), Qt::RightButton, {}, cell.center());
  }

  carvelle_test::FileRig files_;
  TransferRig rig_;
  ScriptedMenu menu_;
  StagedBanksWindow& window_ = StagedBanksWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::CurrentSession().bank_loader(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().staging(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().transmit(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().edit_buffer());
};

TEST_F(BankLoaderWindow, ASysexFileLoadedFromItsMenuIsSentIntoTheChosenBank) {
  LoadSysexThroughTheMenu();
  ASSERT_TRUE(window_.isVisible());
  EXPECT_EQ(window_.TitleLabel()->text(), "u1.syx");
  // The file name's line is tall enough for descenders such as "_".
  EXPECT_GE(window_.TitleLabel()->height(), window_.TitleLabel()->fontMetrics().height());
  // Buttons are captioned by bank position even when the file holds nothing for them; a load
  // decides which source buttons are visible.
  EXPECT_EQ(window_.SourceButton(4)->text(), "F-1");
  EXPECT_TRUE(window_.SourceButton(0)->isVisible());
  EXPECT_FALSE(window_.SourceButton(1)->isVisible());
  EXPECT_EQ(window_.CountLabel(0)->text(), "128");
  EXPECT_TRUE(window_.ContentList()->isVisible());
  EXPECT_EQ(window_.ContentList()->item(2, 1)->text(), "Bank: U-1");
  EXPECT_EQ(window_.ContentList()->item(2, 2)->text(), "128  programs.");
  // Bank 8 is the first Add-On bank, which takes no program dumps, so it is not offered as a
  // destination.
  EXPECT_FALSE(window_.DestinationButton(8)->isVisible());
  Shot(window_, "PstLoader_summary");

  // Choosing a source replaces the summary of the file with the list of that bank's programs.
  QTest::mouseClick(window_.SourceButton(0), Qt::LeftButton);
  EXPECT_TRUE(window_.SourceButton(0)->isChecked());
  EXPECT_TRUE(window_.BankList()->isVisible());
  EXPECT_FALSE(window_.ContentList()->isVisible());
  // Rows count slots from 0 and captions from 1, so row 4 reads P5.
  EXPECT_EQ(window_.BankList()->item(4, 0)->text(), "U1  P5");
  QTest::mouseClick(window_.DestinationButton(1), Qt::LeftButton);
  EXPECT_TRUE(window_.SendButton()->isVisible());
  // SEND appears level with the chosen destination button.
  EXPECT_EQ(window_.SendButton()->y(), window_.DestinationButton(1)->y());
  Shot(window_, "PstLoader_programs");

  // SEND only opens the transmit window; nothing is written until Start is clicked there.
  QTest::mouseClick(window_.SendButton(), Qt::LeftButton);
  TransmitWindow& transmit = TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                                 carvelle_test::CurrentSession().transmit());
  ASSERT_TRUE(transmit.isVisible());
  QTest::mouseClick(transmit.StartButton(), Qt::LeftButton);
  RunTransmit();
  EXPECT_FALSE(transmit.isVisible());
  for (int slot = 0; slot < 128; ++slot) {
    // The dumps in the file name bank 0, yet the programs must arrive in bank 1, the chosen
    // destination, each in its own slot.
    ASSERT_EQ(rig_.Instrument(1, slot), TransferRig::Bytes(LoaderProgram(slot))) << slot;
  }
  // Bank 0 of the instrument still has its own program, so the bank named in the file was not
  // written as well.
  EXPECT_EQ(rig_.Instrument(0, 0), TransferRig::Bytes(SimulatedInstrument::PatternProgram(0, 0)));
  // The choices stay after the transfer.
  EXPECT_EQ(window_.SourceBank(), 0);
  EXPECT_EQ(window_.DestinationBank(), 1);
}

TEST_F(BankLoaderWindow, SendAsksForASourceThenADestination) {
  LoadSysexThroughTheMenu();
  // The destination is picked before any source, which brings the first of the two messages when
  // SEND is clicked.
  QTest::mouseClick(window_.DestinationButton(2), Qt::LeftButton);
  QTest::mouseClick(window_.SendButton(), Qt::LeftButton);
  QTest::mouseClick(window_.SourceButton(0), Qt::LeftButton);
  // A new source releases the destination; SEND stays where it was.
  EXPECT_FALSE(window_.DestinationButton(2)->isChecked());
  EXPECT_TRUE(window_.SendButton()->isVisible());
  QTest::mouseClick(window_.SendButton(), Qt::LeftButton);
  // The second message comes because choosing the source released bank 2 again.
  EXPECT_EQ(rig_.asker.Texts(), (QStringList{"Please select source.", "Please select destination."}));
  EXPECT_FALSE(TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                   carvelle_test::CurrentSession().transmit())
                   .isVisible());
  EXPECT_TRUE(rig_.TakeWrites().empty());
}

// The chosen source and destination buttons are lit in the highlight
// colour, the others not; the program list's "Category" header lies whole
// beside its scroll bar.
TEST_F(BankLoaderWindow, ChosenBanksAreLitAndTheCategoryHeaderIsWhole) {
  LoadSysexThroughTheMenu();
  window_.show();
  // Colours and header positions are measured below, so the window must really be on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  QTest::mouseClick(window_.SourceButton(0), Qt::LeftButton);
  QTest::mouseClick(window_.DestinationButton(2), Qt::LeftButton);
  const QRgb lit = window_.DestinationButton(2)->palette().color(QPalette::Highlight).rgb();
  // Counts the button's pixels in the highlight colour. The mask drops the alpha byte, leaving
  // red, green and blue to compare.
  const auto lit_pixels = [lit](QPushButton* button) {
    const QImage picture = button->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x)
        count += (picture.pixel(x, y) & 0xFFFFFF) == (lit & 0xFFFFFF);
    }
    return count;
  };
  // Half the area is the threshold because caption and border take some of the pixels even on a
  // lit button.
  const int area = window_.DestinationButton(2)->width() * window_.DestinationButton(2)->height();
  for (int bank = 0; bank < 8; ++bank) {
    SCOPED_TRACE(bank);
    // Comparing with bank == 2 tests both ways: the chosen button must pass the threshold and the
    // other seven must not.
    EXPECT_EQ(lit_pixels(window_.DestinationButton(bank)) > area / 2, bank == 2);
    EXPECT_EQ(window_.DestinationButton(bank)->isChecked(), bank == 2);
  }
  EXPECT_GT(lit_pixels(window_.SourceButton(0)), area / 2);

  QTableWidget* list = window_.BankList();
  ASSERT_TRUE(list->isVisible());
  QCoreApplication::processEvents();  // the header follows the scroll bar
  QHeaderView* header = list->horizontalHeader();
  // Right edge of the third column within the header. The list's viewport leaves out the scroll
  // bar, so an edge inside its width is not hidden behind the bar.
  const int right = header->sectionViewportPosition(2) + header->sectionSize(2);
  EXPECT_LE(right, list->viewport()->width());
  const QFontMetrics metrics(header->font());
  EXPECT_GE(header->sectionSize(2), metrics.horizontalAdvance("Category") + 8);
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());
  Shot(window_, "bank-loader-chosen");

  // A category name the column cuts short reads whole on hover.
  const QString long_name = QStringLiteral("Experimental Sounds");
  // Category 3 gets a name too long for its column, and every program of the staged bank is moved
  // to it. The list shows this only after the source is clicked again.
  ASSERT_TRUE(carvelle_test::CurrentSession().library().SetCategoryName(3, long_name));
  for (auto& program : carvelle_test::CurrentSession().staging().staged_banks[0]->programs)
    program.SetCat(3);
  QTest::mouseClick(window_.SourceButton(0), Qt::LeftButton);
  const QPoint at = list->visualItemRect(list->item(0, 2)).center();
  // Sent straight to the viewport in place of a real hover, which would depend on the pointer and
  // on a delay.
  QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &help);
  EXPECT_EQ(QToolTip::text(), long_name);
  // The tool tip is shared by the whole application, so it is put away before the next test.
  QToolTip::hideText();
}

TEST_F(BankLoaderWindow, TheContextMenuCopiesAndAuditions) {
  LoadSysexThroughTheMenu();
  // With no selected row the list shows no menu.
  QTest::mouseClick(window_.SourceButton(0), Qt::LeftButton);
  // The right click that follows must not select the row by itself, or the menu would open.
  window_.BankList()->clearSelection();
  RightClickRow(4);
  EXPECT_TRUE(menu_.captions.isEmpty());

  window_.BankList()->selectRow(4);
  menu_.answer = 1;  // the audition
  RightClickRow(4);
  // Built from the same bytes as staged row 4, to supply the name and data expected below.
  ProgramRecord staged;
  (void)staged.SetData(TransferRig::Bytes(LoaderProgram(4)));
  EXPECT_EQ(menu_.captions, (QStringList{"Copy  U1  P5  " + staged.TrimName(), "-",
                                         "Audit - send to edit buffer"}));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), staged.Data());
  std::vector<QByteArray> edit_dumps;
  for (const QByteArray& m : rig_.instrument.SysexReceived()) {
    // Edit buffer dumps are picked out by their length of 4688 bytes; exactly one shows that the
    // audition was sent once.
    if (m.size() == 4688) edit_dumps.push_back(m);
  }
  EXPECT_EQ(edit_dumps.size(), 1u);
  EXPECT_EQ(rig_.instrument.EditBuffer(), LoaderProgram(4));

  // Copy with rows 3, 7 and 8 selected: those three, in order.
  window_.BankList()->clearSelection();
  // Selected in the order 8, 3, 7 on purpose: a clipboard of 3, 7, 8 then follows the rows and not
  // the order of selection.
  for (const int row : {8, 3, 7}) {
    // Select without Clear adds to the rows already chosen, and Rows extends the selection over
    // all columns.
    window_.BankList()->selectionModel()->select(
        window_.BankList()->model()->index(row, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // Puts one program on the clipboard beforehand; a copy that appended would end with four instead
  // of three.
  carvelle_test::CurrentSession().library().CopyAddOneProgram(staged,
                                                              true);  // replaced by the copy
  menu_.answer = 0;
  // The click falls on a row inside the selection. With several rows selected the menu offers the
  // copy alone, without the audition.
  RightClickRow(7);
  EXPECT_EQ(menu_.captions, QStringList{"Copy  Programs"});
  auto& clipboard = carvelle_test::CurrentSession().library().clipboard;
  ASSERT_EQ(clipboard.size(), 3u);
  EXPECT_EQ(clipboard[0].Data(), TransferRig::Bytes(LoaderProgram(3)));
  EXPECT_EQ(clipboard[1].Data(), TransferRig::Bytes(LoaderProgram(7)));
  EXPECT_EQ(clipboard[2].Data(), TransferRig::Bytes(LoaderProgram(8)));
}

TEST_F(BankLoaderWindow, ResizingMovesDoneAndSendAllAndGrowsTheProgramList) {
  window_.show();
  QTest::qWait(1);
  // What the window needs beyond its body, so that the resize below gives a body of exactly 900 by
  // 600.
  const int menu_height = window_.height() - window_.Body()->height();
  window_.resize(900, 600 + menu_height);
  // Lets the pending resize and layout events run before anything is measured.
  QTest::qWait(1);
  EXPECT_EQ(window_.Body()->size(), QSize(900, 600));
  // Both buttons keep to the bottom edge, 600 - 564 = 36 pixels above it, and Done also keeps 900
  // - 810 = 90 pixels from the right.
  EXPECT_EQ(window_.CloseButton()->pos(), QPoint(810, 564));
  EXPECT_EQ(window_.SendAllButton()->pos(), QPoint(392, 564));
  EXPECT_EQ(window_.BankList()->height(), 504);
  // Smaller than allowed in both directions, so the body must stop at its minimum size.
  window_.resize(300, 200);
  QTest::qWait(1);
  EXPECT_EQ(window_.Body()->size(),
            QSize(StagedBanksWindow::kMinWidth, StagedBanksWindow::kMinHeight));
  QTest::keyClick(&window_, Qt::Key_Escape);
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(BankLoaderWindow, FactoryPresetsStandAtTheFactoryBanksAndGoOnlyThere) {
  ASSERT_TRUE(BankManagerTransfers::LoadFactoryPresets(
      carvelle_test::CurrentSession().bank_loader(), carvelle_test::SessionIo().resource_files));
  ASSERT_TRUE(window_.isVisible());
  EXPECT_EQ(window_.TitleLabel()->text(), "Factory Presets");
  // Only banks 4 to 7 were staged, so the other eight source buttons stay hidden.
  for (int bank = 0; bank < 12; ++bank)
    EXPECT_EQ(window_.SourceButton(bank)->isVisible(), bank >= 4 && bank < 8) << bank;
  // Nothing is chosen on either side, and sending everything does not need it: each bank goes to
  // its own place.
  EXPECT_EQ(window_.SourceBank(), -1);
  EXPECT_EQ(window_.DestinationBank(), -1);
  ASSERT_TRUE(window_.SendAllButton()->isVisible());
  QTest::mouseClick(window_.SendAllButton(), Qt::LeftButton);
  QTest::mouseClick(TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                        carvelle_test::CurrentSession().transmit())
                        .StartButton(),
                    Qt::LeftButton);
  RunTransmit();
  const Writes writes = rig_.TakeWrites();
  // Four banks of 128 programs make 512 writes, from the first slot of bank 4 to the last of bank
  // 7.
  ASSERT_EQ(writes.size(), 512u);
  EXPECT_EQ(writes.front(), std::make_pair(4, 0));
  EXPECT_EQ(writes.back(), std::make_pair(7, 127));
}

TEST_F(BankLoaderWindow, StagedAddOnBanksAreNotSentAndTheUserIsTold) {
  // Two single dumps, one for an Add-On bank and one for bank 5, so that a refused and an accepted
  // bank are staged together.
  window_.LoadSysexToBanks({SimulatedInstrument::ProgramDump(8, 0, LoaderProgram(0)),
                            SimulatedInstrument::ProgramDump(5, 3, LoaderProgram(3))},
                           "mixed.syx", -1);
  EXPECT_TRUE(window_.SourceButton(8)->isVisible());
  EXPECT_TRUE(window_.SendAllButton()->isVisible());
  QTest::mouseClick(window_.SendAllButton(), Qt::LeftButton);
  // The message names just the bank left out; the transfer of the rest still opens and waits for
  // Start.
  EXPECT_EQ(rig_.asker.Texts().back(), "The Add-On banks take no program dumps: A-1 not sent.");
  QTest::mouseClick(TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                        carvelle_test::CurrentSession().transmit())
                        .StartButton(),
                    Qt::LeftButton);
  RunTransmit();
  // A bank staged in part sends only the programs it has, here slot 3 of bank 5.
  EXPECT_EQ(rig_.TakeWrites(), (Writes{{5, 3}}));
}

TEST_F(BankLoaderWindow, ListingAnotherBankLeavesNothingOfTheLastListing) {
  LoadSysexThroughTheMenu();
  QTest::mouseClick(window_.SourceButton(0), Qt::LeftButton);
  // Leaves a selected row and a scrolled list behind, which the next listing must both undo.
  window_.BankList()->selectRow(4);
  window_.BankList()->scrollToBottom();
  window_.LoadSysexToBanks({SimulatedInstrument::ProgramDump(5, 3, LoaderProgram(3))}, "one.syx",
                           -1);
  QTest::mouseClick(window_.SourceButton(5), Qt::LeftButton);

  QTableWidget& list = *window_.BankList();
  // The list has a row for each slot of the bank, though only one program was staged.
  ASSERT_EQ(list.rowCount(), 128);
  ProgramRecord staged;
  (void)staged.SetData(TransferRig::Bytes(LoaderProgram(3)));
  EXPECT_EQ(list.item(3, 0)->text(), "F2  P4");
  EXPECT_EQ(list.item(3, 1)->text(), staged.Name());
  // Row 4 held a program and was selected before; 0 and 127 are the ends of the list.
  for (const int row : {0, 4, 127}) {
    SCOPED_TRACE(row);
    // A null item, not an empty text: the first two columns must have no item left from the
    // earlier bank.
    EXPECT_EQ(list.item(row, 0), nullptr);
    EXPECT_EQ(list.item(row, 1), nullptr);
    EXPECT_EQ(list.item(row, 2)->text(), "          empty");
  }
  EXPECT_TRUE(list.selectionModel()->selectedRows().isEmpty());
  EXPECT_EQ(list.verticalScrollBar()->value(), 0);
}

TEST_F(BankLoaderWindow, ALoadThatStagesNothingSaysSoAndShowsNothing) {
  // These 524287 zero bytes yield no programs, so the window stays hidden and the user gets a
  // single message.
  window_.LoadBanksToBanks(QByteArray(0x7FFFF, '\0'), "short.phtx_2", -1);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"No Zizirar I Programs Data found in this file!"});
}

}  // namespace
