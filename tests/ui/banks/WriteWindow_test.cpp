/*
 * Drives the write dialog with simulated clicks and keys, then checks what reached the edit
 * buffer, the stored banks, the instrument and the phantom banks. The fixture fills the edit
 * buffer with a recognisable program, sets the current bank and program, and gives the session a
 * menu presenter that returns a preset choice. A test opens the dialog, queues the reply to the
 * Replace question in the rig's asker, and only then clicks OK, because the question is asked
 * during the click. The writes recorded by the rig tell whether anything went to the instrument.
 */
#include "ui/banks/WriteWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/Command.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "services/PhantomRows.h"
#include "support/CommandCatcher.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/TransferRig.h"
#include "support/ui/WindowsForTest.h"
#include "ui/banks/PhantomBankList.h"
#include "ui/banks/WritePanels.h"
#include "ui/widgets/DisplayListBox.h"

namespace {

using carvelle_test::TransferRig;

// Picks category `choice` from any pop-up menu.
struct CategoryPick : carvelle::MenuPresenter {
  // A test sets this before it clicks a category label, because PopUp returns it at once during
  // the click.
  int choice = -1;
  QPoint PointerPosition() const override { return QPoint(); }
  int PopUp(const carvelle::MenuItem&, QPoint) override { return choice; }
};

// The row is scrolled into view first: visualItemRect answers in viewport coordinates, so the
// centre of a row scrolled out of sight would lie outside the viewport and the click would miss.
// Column 0 of the row must hold an item.
void ClickRow(QTableWidget* list, int row) {
  list->scrollToItem(list->item(row, 0));
  const QRect cell = list->visualItemRect(list->item(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Gives the first fully selected row, or -1 when no row is selected.
int SelectedRow(const QTableWidget* list) {
  const auto rows = list->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

// Without a shots folder it returns before grabbing, so the checks around a call run the same with
// or without pictures.
void Shot(QWidget& window, const QString& name) {
  if (carvelle_test::ShotsFolder().isEmpty()) return;
  window.grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
}

// Opens the write dialog over the running test's session, as the main
// window's Write command does.
void OpenWriteWindow() {
  carvelle::Session& session = carvelle_test::CurrentSession();
  WriteWindow::Open(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(), session.banks(),
                    session.edit_buffer(), session.bank_signals(), session.output(),
                    session.phantoms(), session.questions(), session.library().category_names);
}

// Members are built in the order they are declared, so the rig stands before the dialog is
// fetched, and both stand before the constructor body runs. The dialog is held by reference and is
// not owned here.
class WriteDialog : public ::testing::Test {
 protected:
  // The edit buffer holds program 11 11 while the current slot is 1 3, so the program being
  // written and the one being replaced have different names and bytes.
  WriteDialog() {
    (void)carvelle_test::CurrentSession().edit_buffer().program().SetData(
        TransferRig::EditorProgram(11, 11));
    // Both numbers count from 0 and become the preselected rows: bank row 1 and program row 3,
    // labelled U2 and P4.
    carvelle_test::SessionMidi().selection.current_bank = 1;
    carvelle_test::SessionMidi().selection.current_program = 3;
    carvelle_test::CurrentSession().questions().SetMenuPresenter(&menu_);
    // Puts the dialog on the instrument panel, whichever panel it was on before.
    dialog_.SetType(false);
  }
  ~WriteDialog() override {
    // Some tests end with the dialog still open, for example after a refused write.
    dialog_.hide();
    // The session holds a bare pointer to menu_, which is destroyed after this body, so the
    // pointer must be cleared here.
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
  }
  TransferRig rig_;
  CategoryPick menu_;
  WriteWindow& dialog_ = WriteWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().output(),
      carvelle_test::CurrentSession().phantoms(), carvelle_test::CurrentSession().questions(),
      carvelle_test::CurrentSession().library().category_names);
};

// Follows one write from opening to stored bytes. Source 11 11, preselected slot 1 3 and chosen
// slot 4 5 all differ, so a mix-up between them would fail a check.
TEST_F(WriteDialog, InstrumentPanelWritesTheEditBufferUnderItsNewNameAndCategory) {
  OpenWriteWindow();
  InstrumentWritePanel& panel = *dialog_.InstrumentPanel();
  EXPECT_EQ(dialog_.windowTitle(), "Write Program to Zizirar I");
  EXPECT_EQ(panel.SearchField()->text(), "Ed 11 11");
  EXPECT_EQ(SelectedRow(panel.BankList()), 1);
  EXPECT_EQ(SelectedRow(panel.ProgramList()), 3);

  // Selecting the old name first makes the typing replace "Ed 11 11" instead of adding to it.
  panel.SearchField()->selectAll();
  QTest::keyClicks(panel.SearchField(), "zsx Pad");
  EXPECT_EQ(panel.SearchField()->text(), "zsx Pad")
      << "typing reaches the field, not the note keys";
  menu_.choice = 7;
  QTest::mouseClick(panel.CategoryLabel(), Qt::LeftButton);
  EXPECT_EQ(panel.category_index, 7);
  // One pick sets the category of both panels, not only of the one clicked.
  EXPECT_EQ(dialog_.PhantomPanel()->category_index, 7);
  EXPECT_EQ(panel.CategoryLabel()->text(),
            carvelle_test::CurrentSession().library().category_names.Name(7));

  // Rows count from 0 and labels from 1, so row 5 of bank row 4 reads P6.
  ClickRow(panel.BankList(), 4);
  EXPECT_EQ(panel.ProgramList()->item(5, 0)->text(), "F1  P6");
  EXPECT_EQ(SelectedRow(panel.ProgramList()), 3) << "a new bank selects the current program's row";
  ClickRow(panel.ProgramList(), 5);
  Shot(dialog_, "writesnd_instrument");
  // Choosing a bank and a slot stores nothing; only OK does.
  EXPECT_TRUE(rig_.TakeWrites().empty());

  rig_.asker.answers = {carvelle::Answer::kYes};
  QTest::mouseClick(dialog_.OkButton(), Qt::LeftButton);
  // The question names the program about to be lost, Ed 4 5, not the new name.
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Replace F1  P6  Ed 4 5?"});
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(rig_.TakeWrites(), (std::vector<std::pair<int, int>>{{4, 5}}));
  const ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  EXPECT_EQ(edit.TrimName(), "zsx Pad");
  EXPECT_EQ(edit.Cat(), 7);
  // The new name and category go into the edit buffer itself, and those same bytes are then found
  // in the instrument and in the stored bank.
  EXPECT_EQ(rig_.Instrument(4, 5), edit.Data());
  EXPECT_EQ(rig_.Stored(4, 5), edit.Data());
  // A finished write also moves the current selection to the slot written.
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 4);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 5);
}

// At the dialog's own size, every slot label shows whole: the style's room
// for the text of the slot cell holds the label in the list's font.
TEST_F(WriteDialog, SlotLabelsShowWholeFromP1ToP128) {
  OpenWriteWindow();
  // The widths measured below mean something only at the dialog's own size, so the test stops here
  // if the window has another one.
  ASSERT_EQ(dialog_.size(), QSize(WriteWindow::kWidth, WriteWindow::kHeight));
  DisplayListBox* list = dialog_.InstrumentPanel()->ProgramList();
  for (const int bank : {0, 7}) {
    dialog_.InstrumentPanel()->Preselect(bank, 0);
    // Slots 98 and 99 are P99 and P100, where the number grows from two digits to three; 0 and 127
    // are the ends of the bank.
    for (const int slot : {0, 98, 99, 127}) {
      const QModelIndex index = list->model()->index(slot, 0);
      const QString label = index.data().toString();
      SCOPED_TRACE(label.toStdString());
      EXPECT_EQ(label, carvelle::FormatPrg(bank, slot));
      QStyleOptionViewItem cell;
      // initFrom sets the rectangle and font metrics from the whole viewport, so it has to run
      // before the cell's own values are put in.
      cell.initFrom(list->viewport());
      cell.font = list->font();
      cell.fontMetrics = QFontMetrics(list->font());
      cell.rect = list->visualRect(index);
      cell.text = label;
      // Without this flag the style lays the cell out as if it had no text.
      cell.features = QStyleOptionViewItem::HasDisplay;
      cell.widget = list;
      // The style draws the text inside this margin on either side.
      const int margin =
          list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
      const QRect room = list->style()
                             ->subElementRect(QStyle::SE_ItemViewItemText, &cell, list)
                             .adjusted(margin, 0, -margin, 0);
      EXPECT_GE(room.width(), QFontMetricsF(list->font()).horizontalAdvance(label));
      // elidedText hands the label back unchanged only when it fits the width, so equality means
      // nothing was cut.
      EXPECT_EQ(cell.fontMetrics.elidedText(label, Qt::ElideRight, room.width()), label);
    }
  }
  dialog_.InstrumentPanel()->Preselect(0, 127);
  Shot(dialog_, "writesnd_p128");
}

// The dialog is made once and kept: a category renamed in the library after
// that shows under its new name on both panels.
TEST_F(WriteDialog, CategoryLabelsFollowALaterRenameInTheLibrary) {
  // The fixture has already fetched the dialog, so this rename comes after the dialog was made.
  ASSERT_TRUE(carvelle_test::CurrentSession().library().SetCategoryName(7, "Glassy"));
  OpenWriteWindow();
  menu_.choice = 7;
  QTest::mouseClick(dialog_.InstrumentPanel()->CategoryLabel(), Qt::LeftButton);
  EXPECT_EQ(dialog_.InstrumentPanel()->CategoryLabel()->text(), "Glassy");
  EXPECT_EQ(dialog_.PhantomPanel()->CategoryLabel()->text(), "Glassy");
}

// Covers two ways a click on OK ends without a write: the question answered with No, and no
// destination selected.
TEST_F(WriteDialog, NoAndMissingDestinationWriteNothing) {
  OpenWriteWindow();
  rig_.asker.answers = {carvelle::Answer::kNo};
  QTest::mouseClick(dialog_.OkButton(), Qt::LeftButton);
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Replace U2  P4  Ed 1 3?"});
  EXPECT_TRUE(dialog_.isVisible());
  EXPECT_TRUE(rig_.TakeWrites().empty());
  EXPECT_EQ(rig_.Stored(1, 3), TransferRig::EditorProgram(1, 3));
  // Refusing leaves the edit buffer as it was too, with its old name and category.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(),
            TransferRig::EditorProgram(11, 11));
  dialog_.hide();

  carvelle_test::SessionMidi().selection.current_bank =
      9;  // an Add-on bank is current: nothing preselected
  OpenWriteWindow();
  EXPECT_EQ(SelectedRow(dialog_.InstrumentPanel()->BankList()), -1);
  QTest::mouseClick(dialog_.OkButton(), Qt::LeftButton);
  EXPECT_TRUE(dialog_.isVisible());
  // The one text is still the question from the refused write: with no bank selected, OK asks
  // nothing.
  EXPECT_EQ(rig_.asker.Texts().size(), 1);
  EXPECT_TRUE(rig_.TakeWrites().empty());
}

// The list takes a whole number of 22-pixel rows plus 2 pixels. A dialog 290 high shows 4 rows, so
// the list is 4 * 22 + 2 = 90 high.
TEST_F(WriteDialog, ProgramListShowsTheRowsThatFitTheHeight) {
  OpenWriteWindow();
  for (auto [height, rows] : {std::pair{554, 16}, std::pair{290, 4}, std::pair{700, 23}}) {
    dialog_.resize(WriteWindow::kWidth, height);
    dialog_.ResizeMe();
    EXPECT_EQ(dialog_.InstrumentPanel()->ProgramList()->height(), rows * 22 + 2) << height;
    EXPECT_EQ(dialog_.PhantomPanel()->ProgramList()->height(), rows * 22 + 2) << height;
  }
  // 200 is below the minimum, so the dialog stops at kMinHeight.
  dialog_.resize(WriteWindow::kWidth, 200);
  EXPECT_EQ(dialog_.height(), WriteWindow::kMinHeight);
}

TEST_F(WriteDialog, KeysTheControlsLeaveGoToTheToggleAndUndoKeys) {
  using carvelle::Command;
  std::vector<Command> commands;
  // Collects the commands in the order sent. std::get throws if a message holds something other
  // than a Command.
  carvelle_test::CommandCatcher catcher([&](const carvelle::CommandMessage& message) {
    commands.push_back(std::get<Command>(message));
  });
  OpenWriteWindow();
  QLineEdit* name = dialog_.InstrumentPanel()->SearchField();
  name->setFocus();
  QTest::keyClicks(name, "7");
  EXPECT_TRUE(commands.empty()) << "the name field takes its typing first";
  EXPECT_TRUE(name->text().endsWith('7'));

  // A push button has no use for these keys, so with the focus here they travel on to the dialog.
  dialog_.OkButton()->setFocus();
  QTest::keyClick(dialog_.OkButton(), Qt::Key_7);
  QTest::keyClick(dialog_.OkButton(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(dialog_.OkButton(), Qt::Key_Q);  // no one's key: swallowed
  EXPECT_EQ(commands, (std::vector<Command>{Command::kToggleArpA, Command::kUndo}));
  EXPECT_TRUE(dialog_.isVisible());
  EXPECT_TRUE(rig_.TakeWrites().empty());
  catcher.Set(nullptr);
}

// Writes to slot 9 of the second phantom bank, then checks that the first phantom bank, the
// instrument and its stored programs are untouched.
TEST_F(WriteDialog, PhantomPanelWritesItsSlotOnly) {
  // Joins 128 programs of 4096 bytes. Both phantom banks start with these same bytes, so a write
  // into the wrong one shows.
  QByteArray bank;
  for (int s = 0; s < 128; ++s) bank += TransferRig::EditorProgram(0, s);
  carvelle_test::CurrentSession().phantoms().phantom_banks = {{"Pads", bank}, {"Leads", bank}};
  OpenWriteWindow();
  QTest::mouseClick(dialog_.PhantomButton(), Qt::LeftButton);
  EXPECT_EQ(dialog_.windowTitle(), "Write Program to Phantom Banks");
  PhantomWritePanel& panel = *dialog_.PhantomPanel();
  ASSERT_TRUE(panel.isVisible());
  EXPECT_FALSE(dialog_.InstrumentPanel()->isVisible());
  EXPECT_EQ(SelectedRow(panel.BankList()), 0);

  QTest::mouseClick(dialog_.OkButton(), Qt::LeftButton);
  EXPECT_TRUE(dialog_.isVisible()) << "no slot chosen yet";
  ClickRow(panel.BankList(), 1);
  ClickRow(panel.ProgramList(), 9);
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().phantom_bank, 1);
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().phantom_slot, 9);
  panel.SearchField()->setText("Night Pad");
  Shot(dialog_, "writesnd_phantom");
  rig_.asker.answers = {carvelle::Answer::kYes};
  QTest::mouseClick(dialog_.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(dialog_.isVisible());
  // Slot 9 is labelled 010, counted from 1. The old program is Ed 0 9 because both banks were
  // filled from bank 0.
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Replace 010  Ed 0 9?"});
  // Slot 9 starts at byte 9 * 4096 = 36864 of the bank.
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().phantom_banks[1].data.mid(9 * 4096, 4096),
            carvelle_test::CurrentSession().edit_buffer().program().Data());
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().phantom_banks[0].data, bank);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().TrimName(), "Night Pad");
  EXPECT_FALSE(carvelle_test::CurrentSession().phantoms().phantom_shown);
  EXPECT_TRUE(rig_.TakeWrites().empty());
  // Unlike an instrument write, this one leaves the current bank where the fixture put it.
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 1);
  EXPECT_EQ(rig_.Stored(1, 9), TransferRig::EditorProgram(1, 9));

  OpenWriteWindow();  // reopens on the phantom panel
  EXPECT_EQ(dialog_.windowTitle(), "Write Program to Phantom Banks");
  // The choice of panel is kept in the session, so it is put back for whoever opens the dialog
  // next.
  carvelle_test::CurrentSession().phantoms().write_shows_phantoms = false;
}

}  // namespace
