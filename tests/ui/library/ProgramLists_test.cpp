/*
 * Drives the library list, the bank list and the category boxes with synthetic clicks, keys, drags
 * and drops, then checks the stored records, the bytes sent, the questions asked and the painted
 * pixels. The ProgramLists fixture fills categories 5 and 7 and builds a Manager, which wires two
 * lists and thirty boxes together. A change to the library comes back as CategoryChanged, on which
 * the Manager shows the list and the boxes again. Library, selection, view mode and clipboard
 * belong to the shared test session, so a test has to set up what it relies on before it acts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "services/LibraryImport.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "services/ProgramWriteQueue.h"
#include "support/ProgramBytes.h"
#include "support/ProgramDumps.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/TransferRig.h"
#include "support/ui/ListDrags.h"
#include "support/ui/SessionWithControls.h"
#include "ui/app/WindowConnections.h"
#include "ui/widgets/BankProgramList.h"
#include "ui/widgets/CategoryBox.h"
#include "ui/widgets/LibraryProgramList.h"
#include "ui/widgets/ManagerListsLink.h"
#include "ui/widgets/RenameDialog.h"
#include "ui/widgets/StoredProgramList.h"

namespace {

// The test session's slot exchange.
ProgramExchange::SlotExchange& Exchange() { return carvelle_test::CurrentSession().exchange(); }

using carvelle_test::TransferRig;
using carvelle_test::WithByte;

constexpr int kWindowHeight = 600;
constexpr int kListTop = 70;

// A library record named `name`, filed under no category yet.
QByteArray Record(int seed, const QString& name) {
  // The same seed and name give the same bytes, so a test can build an expected record anew
  // instead of keeping it, as the bank file test does with Record(127, "Bank file").
  ProgramRecord p;
  (void)p.SetData(carvelle_test::PatternProgram(static_cast<uint32_t>(seed)));
  p.SetNameA(name);
  return p.Data();
}

// Seeds start at 100 + 50 * category, so category 5 begins at 350 and category 7 at 450, and up to
// 50 records do not run into the next category's seeds. Filling a category again starts over at i
// = 0 and repeats its first records. A failed ASSERT leaves this function alone; the calling test
// goes on.
void Fill(int category, int count) {
  for (int i = 0; i < count; ++i) {
    QByteArray record = Record(100 + category * 50 + i, QString("Cat%1 Rec%2").arg(category).arg(i));
    ASSERT_TRUE(carvelle_test::CurrentSession().library().AddItem(record, category));
  }
}

// Answers every pop-up menu with the entry whose caption starts with
// `choose` (nothing when empty) and keeps every shown caption.
class ChoosingMenus : public carvelle::MenuPresenter {
 public:
  // The session is given a pointer to this object, so the destructor takes it back; otherwise a
  // menu opened after the test would call into a dead object. Declaring one at the top of a test
  // is enough to install it.
  ChoosingMenus() { carvelle_test::CurrentSession().questions().SetMenuPresenter(this); }
  ~ChoosingMenus() override {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
  }
  // A fixed origin, not the real pointer. A list that placed its menu by this answer rather than
  // by the click would open it at the screen's corner, far from the point the menu test expects.
  QPoint PointerPosition() const override { return {}; }
  int PopUp(const carvelle::MenuItem& root, QPoint top_left) override {
    // Cleared on each call, so `shown` describes the latest menu. When no menu opens it keeps the
    // previous captions, so a test for "no menu" must clear it first.
    shown.clear();
    shown_at = top_left;
    int tag = -1;
    for (const carvelle::MenuItem& item : root.entries()) {
      shown << item.caption();
      // The first matching entry wins, as tag stays -1 until then. The check for an empty `choose`
      // is needed because every string starts with the empty string; without it the first entry
      // would be taken instead of none.
      if (tag < 0 && !choose.isEmpty() && item.caption().startsWith(choose)) tag = item.tag();
    }
    return tag;
  }
  QString choose;
  QStringList shown;
  QPoint shown_at;
};

// The bank manager's side of the lists, as small as the lists need: the
// two lists and a column of category boxes on a 600-pixel window, wired as
// the window wires them.
class Manager : public QWidget {
 public:
  Manager() {
    resize(800, kWindowHeight);
    bank = new BankProgramList(
        carvelle_test::CurrentPictures(), carvelle_test::CurrentSession().library(),
        carvelle_test::SessionIo().resource_files, carvelle_test::CurrentSession().write_queue(),
        carvelle_test::CurrentSession().bank_loader(),
        carvelle_test::CurrentSession().bank_signals(),
        carvelle_test::CurrentSession().list_views(), carvelle_test::SessionMidi().selection,
        carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().output(),
        carvelle_test::CurrentSession().edit_buffer(), this);
    bank->setGeometry(10, kListTop, 230, 500);
    library = new LibraryProgramList(
        carvelle_test::CurrentPictures(), carvelle_test::CurrentSession().library(),
        carvelle_test::CurrentSession().library_signals(),
        carvelle_test::CurrentSession().file_chooser(),
        carvelle_test::CurrentSession().list_views(), carvelle_test::CurrentSession().write_queue(),
        carvelle_test::SessionMidi().selection, carvelle_test::CurrentSession().questions(),
        carvelle_test::CurrentSession().edit_buffer(), this);
    library->setGeometry(480, kListTop, 310, 400);
    // Thirty boxes at a pitch of 17 pixels make a column 510 pixels high, from y 70 to 580. Their
    // parent is this widget, which deletes them; `boxes` holds plain pointers in category order,
    // so the index is also the category number.
    for (int i = 0; i < 30; ++i) {
      auto* box = new CategoryBox(this, i);
      box->move(250, kListTop + 17 * i);
      box->resize(CategoryBox::kWidth, 17);
      box->SetBackColour(QColor(0x28, 0x28, 0x28));
      // A drop reports just its kind, and neither call is given any records: they come from what
      // the dragging list noted when the drag began. Bank programs are added to category i, while
      // library records are moved there.
      QObject::connect(box, &CategoryBox::TextDropped, this, [this, i](const QString& kind) {
        if (kind == "Obj_Program") library->AddDraggedPrograms(i);
        if (kind == "Obj_Library") library->MoveSelectedTo(i);
      });
      boxes.push_back(box);
    }
    // Showing a category must not raise CategoryChanged itself, or this handler would call itself
    // without end. The count goes up before the redisplay and lets a test prove that a command
    // changed nothing.
    QObject::connect(library, &LibraryProgramList::CategoryChanged, this, [this] {
      ++category_changes;
      DisplayCategories();
    });
    // Needs both lists to exist already. Once it is connected to the session's bank signals below,
    // view mode changes can reach the two lists, and a new row height comes back here to show the
    // category again.
    link = std::make_unique<carvelle::ManagerListsLink>(
        bank, library, carvelle_test::CurrentSession().list_views());
    QObject::connect(link.get(), &carvelle::ManagerListsLink::RowHeightChanged, this,
                     [this] { DisplayCategories(); });
    carvelle::ConnectManagerLists(
        *link, *this,
        carvelle_test::CurrentSession()
            .bank_signals());  // as the main window does for the bank manager's
    // No signal has been raised yet, so the boxes get their first names, counts and current
    // category by a direct call.
    ShowCategories();
  }
  // The category shown is the library's current_category, not a copy kept here, so a command that
  // switches category needs no more than the signal. The boxes are refreshed last, when their
  // texts and the current category are set.
  void DisplayCategories() {
    library->DisplayCategory(carvelle_test::CurrentSession().library().current_category);
    ShowCategories();
    for (CategoryBox* box : boxes) box->Refresh();
  }
  // The boxes' names, counts and the current category, as the bank manager
  // sets them.
  void ShowCategories() {
    const ProgramLibrary& shown = carvelle_test::CurrentSession().library();
    for (size_t i = 0; i < boxes.size(); ++i) {
      boxes[i]->SetCaption(shown.category_names[i]);
      boxes[i]->SetCountText(library->CategorySizeText(static_cast<int>(i)));
      boxes[i]->SetCurrentCategory(shown.current_category);
    }
  }
  // Takes the hover off every box: pictures show the boxes as they are,
  // wherever an earlier test in the same run left the pointer.
  void Unhover() {
    QEvent leave(QEvent::Leave);
    for (CategoryBox* box : boxes) QApplication::sendEvent(box, &leave);
  }
  // The library list's viewport point of row `row` at x.
  QPoint LibraryPoint(int row, int x, int y_in_row) const {
    // Holds while the list is not scrolled and its rows have the default height. With 48-pixel
    // rows, row 2 and y_in_row 10 give y = 2 * 48 + 10 = 106.
    return QPoint(x, row * library->DefaultRowHeight() + y_in_row);
  }

  BankProgramList* bank;
  LibraryProgramList* library;
  std::vector<CategoryBox*> boxes;
  // A member, so it is destroyed before the QWidget base deletes the child lists; the link does
  // not outlive the lists it was built on.
  std::unique_ptr<carvelle::ManagerListsLink> link;
  int category_changes = 0;
};

class ProgramLists : public ::testing::Test {
 protected:
  // The library is filled and category 5 made current before the Manager is built, so its first
  // display shows four records. Bank 0 and program 0 are set for the same reason. What was sent
  // while the window came up is thrown away at the end, so Sent() returns a test's own traffic.
  ProgramLists() {
    carvelle_test::CurrentSession().library().current_category = 5;
    Fill(5, 4);
    Fill(7, 2);
    carvelle_test::SessionMidi().selection.current_bank = 0;
    carvelle_test::SessionMidi().selection.current_program = 0;
    manager_ = std::make_unique<Manager>();
    manager_->DisplayCategories();
    manager_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(manager_.get()));
    rig_.midi.TakeSent();
  }
  ~ProgramLists() override { manager_.reset(); }
  // Everything sent since the last call, as one run of bytes.
  QByteArray Sent() {
    QByteArray all;
    for (const QByteArray& packet : rig_.midi.TakeSent()) all += packet;
    return all;
  }
  LibraryProgramList& Library() { return *manager_->library; }
  // Selects bank slot `slot` as the current one without asking the
  // instrument for it (its answer would replace the stored program).
  void QuietBankSlot(int slot) {
    {
      // The scope marks the selection as a mere display and ends before the test goes on, so later
      // clicks send as usual. current_program is then written directly, so that the list and the
      // session's selection name the same slot.
      const carvelle::ChangeOriginScope shown(&carvelle_test::CurrentSession().edit_buffer(),
                                              carvelle::ChangeOrigin::kShown);
      Bank().SetListIndex(slot);
    }
    carvelle_test::SessionMidi().selection.current_program = slot;
  }
  BankProgramList& Bank() { return *manager_->bank; }

  // Presses at `from` on `list`'s viewport and moves far enough with the
  // button held for the list to start its row drag.
  static void DragFrom(QAbstractItemView& list, QPoint from) { carvelle_test::DragFrom(list, from); }
  // Drops the drags `source` starts onto `target` (a list's viewport or a
  // box), as the platform would at the pointer.
  static void DropOn(carvelle::ProgramListBox& source, QWidget* target) {
    // Must be called before DragFrom, because the runner is what the list calls when the drag
    // starts; it then stays in force for later drags of that list. The drop happens inside the
    // runner, while the QDrag and its mime data still exist.
    source.SetDragRunner([target](carvelle::ProgramListBox&, QDrag* drag) {
      carvelle_test::DropMime(target, drag->mimeData());
    });
  }
  static void DropMime(QWidget* target, QMimeData* mime) { carvelle_test::DropMime(target, mime); }

  // Declared before manager_, so the rig is ready when the Manager is built and still there when
  // it is destroyed.
  TransferRig rig_;
  std::unique_ptr<Manager> manager_;
};

// ---- Library list ----

TEST_F(ProgramLists, HeightFitsTheRowsWithinTheWindow) {
  // The height is the rows plus 4 pixels: 5 * 20 + 4 = 104 and 9 * 48 + 4 = 436. The other two
  // would need 604 and 532, and stop at 510, which puts the lower edge at 70 + 510 = 580 in the
  // 600-pixel window.
  struct Case {
    int records, row_height, height;
    bool scroll_bar;
  } const cases[] = {{5, 20, 104, false}, {30, 20, 510, true}, {9, 48, 436, false}, {11, 48, 510, true}};
  // Without this flag a mode change does not reach the manager's lists, and the rows would stay 48
  // pixels high in the 20-pixel cases.
  carvelle_test::CurrentSession().list_views().bank_manager_made = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    carvelle_test::CurrentSession().library().ClearCat(9);
    Fill(9, c.records);
    ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                         carvelle_test::CurrentSession().bank_signals(),
                                         c.row_height == 20 ? 1 : 0);
    Library().DisplayCategory(9);
    EXPECT_EQ(Library().ListCount(), c.records);
    EXPECT_EQ(Library().height(), c.height);
    EXPECT_EQ(Library().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << "showing a category switches it on";
    // Showing a category leaves the scroll bar on whatever the row count; this direct call decides
    // it by fit. The policy is therefore checked both before and after it, and swapping the steps
    // would fail for 5 and 9 records.
    Library().SetHeight();
    EXPECT_EQ(Library().verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.scroll_bar);
  }
  // Nothing was put into category 12, so this is the empty case: the list hides and the count
  // reads "-" instead of a number in brackets.
  Library().DisplayCategory(12);
  EXPECT_TRUE(Library().isHidden()) << "an empty category hides the list";
  EXPECT_EQ(Library().CategorySizeText(12), "-");
  Fill(12, 12);
  EXPECT_EQ(Library().CategorySizeText(12), "(12)");
}

// Works on plain numbers, without a list or a session. In rows 48 high, x 241 and 282 are both
// inside while 240 and 283 are out, and y 22 is the last that sends. In lower rows the mark lies
// further right: at height 20, x 530 sends and 520 does not, and y starts at 3. At height 32, y 23
// still sends and 24 does not.
TEST(LibraryListSendArea, OnlyTheMarkAreaSends) {
  struct Case {
    int width, h, x, y;
    bool sends;
  } const cases[] = {
      {600, 48, 250, 10, true},  {600, 48, 240, 10, false}, {600, 48, 283, 10, false}, {600, 48, 241, 8, true},
      {600, 48, 282, 22, true},  {600, 48, 250, 23, false}, {600, 20, 530, 10, true},  {600, 20, 520, 10, false},
      {600, 20, 562, 3, true},   {600, 20, 530, 2, false},  {600, 32, 530, 23, true},  {600, 32, 530, 24, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << " " << c.x << "," << c.y);
    EXPECT_EQ(LibraryProgramList::InSendArea(c.width, c.h, c.x, c.y), c.sends);
  }
}

TEST_F(ProgramLists, LibrarySendMarkAuditionsAndAutoAuditionFollowsTheSelection) {
  // Item takes the row first and the category second. Category 5 is the one shown, so list row 1
  // is Item(1, 5). The records are read before the clicks and serve as the expected edit dumps.
  const QByteArray second = carvelle_test::CurrentSession().library().Item(1, 5);
  const QByteArray third = carvelle_test::CurrentSession().library().Item(2, 5);
  // Beside the mark a click only selects.
  QTest::mouseClick(Library().viewport(), Qt::LeftButton, Qt::NoModifier, manager_->LibraryPoint(1, 240, 10));
  EXPECT_EQ(Library().GetSelected(), std::vector<int>{1});
  EXPECT_TRUE(Sent().isEmpty());
  // On the mark of another row: that row alone, and its record goes out.
  QTest::mouseClick(Library().viewport(), Qt::LeftButton, Qt::NoModifier, manager_->LibraryPoint(2, 250, 10));
  EXPECT_EQ(Library().GetSelected(), std::vector<int>{2});
  EXPECT_TRUE(Sent().contains(carvelle_test::EditDumpOf(third)));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), third);

  manager_->library->SetAuto(true);
  // The selection stands on row 2 after the click on the mark, so Up lands on row 1 and `second`
  // goes out without the mark being touched.
  QTest::keyClick(&Library(), Qt::Key_Up);
  EXPECT_EQ(Library().GetSelected(), std::vector<int>{1});
  EXPECT_TRUE(Sent().contains(carvelle_test::EditDumpOf(second)));
  // The mark does nothing more with auto audition on.
  QTest::mouseClick(Library().viewport(), Qt::LeftButton, Qt::NoModifier, manager_->LibraryPoint(1, 250, 10));
  EXPECT_TRUE(Sent().isEmpty());
  // Not while a list is being shown.
  const carvelle::ChangeOriginScope shown(&carvelle_test::CurrentSession().edit_buffer(),
                                          carvelle::ChangeOrigin::kShown);
  QTest::keyClick(&Library(), Qt::Key_Down);
  EXPECT_EQ(Library().GetSelected(), std::vector<int>{2});
  EXPECT_TRUE(Sent().isEmpty());
}

TEST_F(ProgramLists, DraggedLibraryRowsMoveOntoACategoryBox) {
  const QByteArray rows[] = {carvelle_test::CurrentSession().library().Item(0, 5),
                             carvelle_test::CurrentSession().library().Item(2, 5),
                             carvelle_test::CurrentSession().library().Item(3, 5)};
  QTest::mouseClick(Library().viewport(), Qt::LeftButton, Qt::NoModifier, manager_->LibraryPoint(0, 100, 10));
  QTest::mouseClick(Library().viewport(), Qt::LeftButton, Qt::ControlModifier, manager_->LibraryPoint(2, 100, 10));
  QTest::mouseClick(Library().viewport(), Qt::LeftButton, Qt::ControlModifier, manager_->LibraryPoint(3, 100, 10));
  ASSERT_EQ(Library().GetSelected(), (std::vector<int>{0, 2, 3}));
  QString kind;
  Library().SetDragRunner([&](carvelle::ProgramListBox&, QDrag* drag) {
    kind = drag->mimeData()->text();
    // Checked inside the runner because the dragged records are wanted while the drag is under
    // way. The drag starts by pressing row 2, one of three selected rows, so a count of 3 also
    // shows that the press did not reduce the selection to that row.
    EXPECT_EQ(carvelle_test::CurrentSession().library().DragCount(), 3);
    DropMime(manager_->boxes[7], drag->mimeData());
  });
  DragFrom(Library(), manager_->LibraryPoint(2, 100, 10));
  EXPECT_EQ(kind, "Obj_Library");
  EXPECT_FALSE(Library().dragging) << "the drag ended on the box";
  ASSERT_EQ(carvelle_test::CurrentSession().library().CategorySize(5), 1);
  ASSERT_EQ(carvelle_test::CurrentSession().library().CategorySize(7), 5);
  // Category 7 held two records, so the moved ones follow at 2, 3 and 4 in their old order. Byte
  // 413 of a record holds its category and is the one byte that changes with the move.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(carvelle_test::CurrentSession().library().Item(2 + k, 7), WithByte(rows[k], 413, 7))
        << k;
  EXPECT_EQ(carvelle_test::CurrentSession().library().current_category, 5)
      << "several moved records leave the category shown";

  // The next drop on the library list is taken: bank programs dragged
  // there land in the shown category.
  QuietBankSlot(4);
  DropOn(Bank(), Library().viewport());
  // Bank rows are 48 pixels high here, so slot 4 is pressed at y = 202. Category 5 has one record
  // left after the move above, which makes the added program its Item(1, 5).
  DragFrom(Bank(), QPoint(50, 4 * 48 + 10));
  EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(5), 2);
  EXPECT_EQ(carvelle_test::CurrentSession().library().Item(1, 5),
            WithByte(rig_.Stored(0, 4), 413, 5));
}

// A list has to recognise its own rows before it starts a move or asks about replacing: the
// category keeps its four records, and the asker must have been shown no question for either list.
TEST_F(ProgramLists, OwnRowsDroppedBackChangeNothing) {
  Library().SetListIndex(1);
  DropOn(Library(), Library().viewport());
  DragFrom(Library(), manager_->LibraryPoint(1, 100, 10));
  EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(5), 4);
  QuietBankSlot(3);
  const QByteArray before = rig_.Stored(0, 0);
  DropOn(Bank(), Bank().viewport());
  DragFrom(Bank(), QPoint(50, 3 * 48 + 10));
  EXPECT_EQ(rig_.Stored(0, 0), before);
  EXPECT_TRUE(rig_.asker.Texts().isEmpty());
}

TEST_F(ProgramLists, LibraryRowsDroppedOnTheBankWriteFromTheCurrentSlotAfterTheQuestion) {
  QuietBankSlot(10);
  Library().SetListIndex(2);
  QTest::mouseClick(Library().viewport(), Qt::LeftButton, Qt::ShiftModifier, manager_->LibraryPoint(3, 100, 10));
  const QByteArray records[] = {carvelle_test::CurrentSession().library().Item(2, 5),
                                carvelle_test::CurrentSession().library().Item(3, 5)};
  // The answer is queued before the drag because the question comes up during the drop, inside
  // DragFrom. Slots count from 0 but labels from 1, so slot 10 of bank 0 reads "U1  P11". Two
  // records fill slots 10 and 11, and slot 12 must keep the program the rig gave it.
  rig_.asker.answers = {carvelle::Answer::kOk};
  DropOn(Library(), Bank().viewport());
  DragFrom(Library(), manager_->LibraryPoint(3, 100, 10));
  ASSERT_EQ(rig_.asker.Texts().size(), 1);
  EXPECT_TRUE(rig_.asker.Texts()[0].startsWith("Replace: U1  P11")) << rig_.asker.Texts()[0].toStdString();
  EXPECT_EQ(rig_.Stored(0, 10), records[0]);
  EXPECT_EQ(rig_.Stored(0, 11), records[1]);
  EXPECT_EQ(rig_.Stored(0, 12), TransferRig::EditorProgram(0, 12));
}

TEST_F(ProgramLists, DroppedFilesImportIntoTheLibraryAndReplaceTheBank) {
  QTemporaryDir folder;
  // A library file of two records.
  {
    // A library of its own, so that building the file leaves the session's library alone. Its
    // records are filed under 11 while the list shows 5; they must arrive in 11, which shows that
    // the import follows the file and not the display.
    ProgramLibrary other;
    for (int i = 0; i < 2; ++i) {
      QByteArray record = Record(900 + i, QString("Dropped %1").arg(i));
      ASSERT_TRUE(other.AddItem(record, 11));
    }
    // The inner block ends the QFile's life, which flushes and closes it. Without that the drop
    // could read a file whose last bytes are still in the buffer.
    QFile file(folder.filePath("two.phtx_l"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(other.FileCollect());
  }
  auto library_file = std::make_unique<QMimeData>();
  library_file->setUrls({QUrl::fromLocalFile(folder.filePath("two.phtx_l"))});
  DropMime(Library().viewport(), library_file.get());
  EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(11), 2);

  // A bank file of 128 program dumps replaces the shown bank.
  carvelle_test::SessionMidi().selection.current_bank = 2;
  QByteArray bank_file;
  // The dumps are addressed to bank 2, the same bank that is current. The first and the last slot
  // are checked for the replacement, and bank 1 for having been left as it was.
  for (int slot = 0; slot < 128; ++slot) bank_file += carvelle_test::ProgramDumpOf(Record(slot, "Bank file"), 2, slot);
  {
    QFile file(folder.filePath("bank.phtx_b"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bank_file);
  }
  auto bank_drop = std::make_unique<QMimeData>();
  bank_drop->setUrls({QUrl::fromLocalFile(folder.filePath("bank.phtx_b"))});
  DropMime(Bank().viewport(), bank_drop.get());
  EXPECT_EQ(rig_.Stored(2, 0), Record(0, "Bank file"));
  EXPECT_EQ(rig_.Stored(2, 127), Record(127, "Bank file"));
  EXPECT_EQ(rig_.Stored(1, 0), TransferRig::EditorProgram(1, 0));
}

TEST_F(ProgramLists, LibraryMenuTextsAndChoices) {
  ChoosingMenus menus;
  manager_->move(120, 80);  // away from the screen's corner
  // GetName takes the category first and the row second, the reverse of Item. Menu labels count
  // rows from 1, so row 2 of category 5 is labelled "3  " and its name.
  const QString third = "3  " + carvelle_test::CurrentSession().library().GetName(5, 2);
  Library().SetListIndex(2);
  QTest::mouseClick(Library().viewport(), Qt::RightButton, Qt::NoModifier, manager_->LibraryPoint(2, 100, 10));
  EXPECT_EQ(menus.shown, (QStringList{"Copy: " + third, "Cut: " + third, "Delete: " + third, "Rename: " + third,
                                      QString(), "Select All"}));
  // The menu opens on the screen where the click was, wherever the list sits
  // in its window (within the list's frame).
  const QPoint clicked = Library().viewport()->mapToGlobal(manager_->LibraryPoint(2, 100, 10));
  EXPECT_LE((menus.shown_at - clicked).manhattanLength(), 4)
      << menus.shown_at.x() << "," << menus.shown_at.y() << " for " << clicked.x() << "," << clicked.y();
  EXPECT_EQ(Library().GetSelected(), std::vector<int>{2}) << "the contextual click does not select";

  // Several rows: the first and last label; with a clipboard, Paste.
  menus.choose = "Copy";
  // A plain click followed by a Shift click selects rows 0 to 3, and the right click falls on a
  // selected row, so the whole range is copied. The label then gives the first and last row, 1 and
  // 4.
  QTest::mouseClick(Library().viewport(), Qt::LeftButton, Qt::NoModifier, manager_->LibraryPoint(0, 100, 10));
  QTest::mouseClick(Library().viewport(), Qt::LeftButton, Qt::ShiftModifier, manager_->LibraryPoint(3, 100, 10));
  QTest::mouseClick(Library().viewport(), Qt::RightButton, Qt::NoModifier, manager_->LibraryPoint(3, 100, 10));
  const QString range = "1  " + carvelle_test::CurrentSession().library().GetName(5, 0) +
                        " ... 4  " + carvelle_test::CurrentSession().library().GetName(5, 3);
  // value(0) returns an empty string when no menu was shown, so the check fails cleanly where an
  // index into an empty list would not.
  EXPECT_EQ(menus.shown.value(0), "Copy: " + range);
  ASSERT_EQ(carvelle_test::CurrentSession().library().CopyCount(), 4);

  menus.choose = "Delete";
  Library().SetListIndex(1);
  QTest::mouseClick(Library().viewport(), Qt::RightButton, Qt::NoModifier, manager_->LibraryPoint(1, 100, 10));
  // The four copied records are still on the clipboard, which puts Paste between Copy and the
  // other entries. On the empty clipboard of the first menu, index 1 was Cut.
  EXPECT_EQ(menus.shown.value(1),
            "Paste: " + carvelle_test::CurrentSession().library().CopyRangeString(true));
  EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(5), 3);
  EXPECT_EQ(Library().ListCount(), 3) << "the host showed the category again";

  menus.choose = "Select All";
  Library().SetListIndex(0);
  QTest::mouseClick(Library().viewport(), Qt::RightButton, Qt::NoModifier, manager_->LibraryPoint(0, 100, 10));
  EXPECT_EQ(Library().GetSelected(), (std::vector<int>{0, 1, 2}));

  // Nothing selected: no menu.
  Library().SetListIndex(-1);
  // Cleared by hand because PopUp, which would clear it, must not be called at all; the captions
  // of the Select All menu would otherwise still be there.
  menus.shown.clear();
  QTest::mouseClick(Library().viewport(), Qt::RightButton, Qt::NoModifier, manager_->LibraryPoint(0, 100, 10));
  EXPECT_TRUE(menus.shown.isEmpty());
}

TEST_F(ProgramLists, DoubleClicksRename) {
  const auto rename_to = [](const QString& name) {
    // Queued before the double click, since the dialog is dealt with inside that click: the timer
    // fires while the dialog is open, finds it through Current(), types the name, confirms and
    // closes. Set after the click, it would come too late. The ASSERT ends just this lambda, not
    // the test.
    QTimer::singleShot(0, [name] {
      RenameDialog* dialog = RenameDialog::Current();
      ASSERT_NE(dialog, nullptr);
      dialog->name_field->setText(name);
      dialog->PushButton2Action();
      dialog->close();
    });
  };
  Library().SetListIndex(1);
  rename_to("Library Lead");
  QTest::mouseDClick(Library().viewport(), Qt::LeftButton, Qt::NoModifier, manager_->LibraryPoint(1, 100, 10));
  // GetName returns the name filled up with spaces to 20 characters, here 12 letters and blanks
  // plus 8 spaces. The bank's check uses TrimName and so needs no padding.
  EXPECT_EQ(carvelle_test::CurrentSession().library().GetName(5, 1), "Library Lead        ");

  QuietBankSlot(6);
  rename_to("Bank Lead");
  QTest::mouseDClick(Bank().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 6 * 48 + 10));
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[0][6].TrimName(), "Bank Lead");
  EXPECT_EQ(rig_.TakeWrites(), (std::vector<std::pair<int, int>>{{0, 6}})) << "the new name went to the instrument";
}

// ---- Library commands ----

TEST_F(ProgramLists, MovingOneRecordFollowsItAndSeveralStay) {
  // A single moved record takes the display with it to category 7; with rows 0 and 2 moved
  // together the display stays on 5.
  struct Case {
    std::vector<int> rows;
    int shown_after;
  } const cases[] = {{{1}, 7}, {{0, 2}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.size());
    // The first case ends with category 7 shown and a record more in it. Both categories are
    // emptied and filled again, and 5 is shown again, so that the counts below start from 4 and 2.
    carvelle_test::CurrentSession().library().ClearCat(5);
    carvelle_test::CurrentSession().library().ClearCat(7);
    Fill(5, 4);
    Fill(7, 2);
    manager_->library->DisplayCategory(5);
    std::vector<QByteArray> moved;
    for (const int row : c.rows)
      moved.push_back(carvelle_test::CurrentSession().library().Item(row, 5));
    // Ctrl clicks add to the selection, so this relies on no row being selected after the category
    // is shown. The ASSERT below catches a row left over.
    for (const int row : c.rows) {
      QTest::mouseClick(Library().viewport(), Qt::LeftButton, Qt::ControlModifier, manager_->LibraryPoint(row, 100, 10));
    }
    ASSERT_EQ(Library().GetSelected(), c.rows);
    Library().MoveSelectedTo(7);
    EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(5),
              4 - static_cast<int>(c.rows.size()));
    ASSERT_EQ(carvelle_test::CurrentSession().library().CategorySize(7),
              2 + static_cast<int>(c.rows.size()));
    for (size_t k = 0; k < moved.size(); ++k)
      EXPECT_EQ(carvelle_test::CurrentSession().library().Item(2 + static_cast<int>(k), 7),
                WithByte(moved[k], 413, 7));
    EXPECT_EQ(carvelle_test::CurrentSession().library().current_category, c.shown_after);
  }
  // Onto the shown category: nothing, not even a redisplay.
  const int changes = manager_->category_changes;
  // After the last case the shown category is 5, so source and target are the same. The count
  // taken just before must not move.
  Library().SetListIndex(0);
  Library().MoveSelectedTo(carvelle_test::CurrentSession().library().current_category);
  EXPECT_EQ(manager_->category_changes, changes);
}

TEST_F(ProgramLists, AddingTheBankFollowsTheAnswer) {
  // Slots 0, 3, ... 126 get category 4, which makes 43; the other 85 get 200, a category the
  // library does not have. Sorting gives 43 in 4 and 85 in 0, not sorting puts all 128 in 0, and
  // Cancel adds none and returns false.
  for (int slot = 0; slot < 128; ++slot)
    carvelle_test::CurrentSession().banks()[0][static_cast<size_t>(slot)].SetCat(
        slot % 3 == 0 ? 4 : 200);
  struct Case {
    carvelle::Answer answer;
    bool added;
    int in_cat0, in_cat4;
  } const cases[] = {{carvelle::Answer::kOk, true, 85, 43},
                     {carvelle::Answer::kNo, true, 128, 0},
                     {carvelle::Answer::kCancel, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // Emptied for each answer, because the expected counts are totals and not increases.
    carvelle_test::CurrentSession().library().ClearAll();
    rig_.asker.answers = {c.answer};
    EXPECT_EQ(Library().AddCurrentBank(), c.added);
    EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(0), c.in_cat0)
        << "a category the library has not goes to 0";
    EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(4), c.in_cat4);
  }
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[0][0].Cat(), 4)
      << "the bank keeps its categories";
  EXPECT_EQ(rig_.asker.Texts().value(0), "Sort bank programs into corresponding library categories?");
}

TEST_F(ProgramLists, WritingRecordsIntoTheBankStopsAtTheLastSlot) {
  // Fill writes straight into the library, past the list, so the category is shown again by hand;
  // otherwise SelectAllRows would find four rows.
  Fill(5, 1);  // five records
  manager_->DisplayCategories();
  // Five records are selected but the bank ends at slot 127, so 128 - slot of them fit: one from
  // 127, three from 125. The order of the cases matters: the first label names the program in slot
  // 127, "Ed 0 127", and the second case overwrites that slot.
  struct Case {
    int slot;
    const char *line1, *line2;
    int entries;
  } const cases[] = {{127, "Write/Replace Program: ", "U1  P128 Ed 0 127 in the Bank?", 1},
                     {125, "Write/Replace Programs: ", "U1  P126  . . . U1  P128 in the Bank?", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    QuietBankSlot(c.slot);
    Library().SelectAllRows();
    rig_.queue_view = {};
    Library().WriteSelectedToBank(manager_->bank->ListIndex());
    EXPECT_EQ(rig_.queue_view.label_a, c.line1);
    EXPECT_EQ(rig_.queue_view.label_b, c.line2);
    EXPECT_EQ(carvelle_test::CurrentSession().write_queue().DataCount(), c.entries);
    // Up to here the records merely wait in the queue while the window asks. TransmitStartPrg
    // stands for the user's consent, and RunQueue carries the writes through, so the stored
    // programs can be compared after it.
    carvelle_test::CurrentSession().write_queue().TransmitStartPrg();
    rig_.RunQueue();
    for (int k = 0; k < c.entries; ++k)
      EXPECT_EQ(rig_.Stored(0, c.slot + k), carvelle_test::CurrentSession().library().Item(k, 5))
          << k;
  }
  // Without a bank slot nothing is asked.
  Bank().SetListIndex(-1);
  // The view is reset so that shows counts from 0; it would otherwise still hold the windows of
  // the cases above. With no slot selected, ListIndex() is -1.
  rig_.queue_view = {};
  Library().WriteSelectedToBank(manager_->bank->ListIndex());
  EXPECT_EQ(rig_.queue_view.shows, 0);
}

TEST_F(ProgramLists, AddingARecordTakesOnlyWholeRecords) {
  // A byte array that is not a whole record is dropped without adding anything or raising
  // CategoryChanged. The accepted record behaves like a single moved one: its category, 9, becomes
  // the one shown.
  const int changes = manager_->category_changes;
  Library().AddProgram(QByteArray(4688, 1), 9);
  EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(9), 0);
  EXPECT_EQ(manager_->category_changes, changes);
  QByteArray record = Record(3, "Whole");
  Library().AddProgram(record, 9);
  EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(9), 1);
  EXPECT_EQ(carvelle_test::CurrentSession().library().current_category, 9);
  EXPECT_EQ(Library().ListCount(), 1) << "the list shows the category that received it";
}

// ---- Bank list ----

TEST_F(ProgramLists, BankClicksSwitchTheInstrumentOrAuditionTheStoredProgram) {
  carvelle_test::SessionMidi().selection.current_bank = 3;
  QTest::mouseClick(Bank().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 2 * 48 + 10));
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 2);
  // A bank select with value 3 on controller 32, a program change to 2, and a system exclusive
  // message that ends in the same pair, 03 02. The stored program is then found in the edit
  // buffer.
  EXPECT_EQ(Sent(), carvelle_test::Hex("B0 20 03 C0 02 F0 01 30 05 03 02 F7"));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), rig_.Stored(3, 2));

  manager_->bank->SetAuto(true);
  // Kept for comparison, because with auto audition on the next program is sent to the instrument
  // as an edit dump, without a bank or program change, and the editor's own buffer must not
  // follow.
  const QByteArray edit = carvelle_test::CurrentSession().edit_buffer().program().Data();
  QTest::keyClick(&Bank(), Qt::Key_Down);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 3);
  EXPECT_EQ(Sent(), carvelle_test::EditDumpOf(rig_.Stored(3, 3)));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), edit)
      << "the editor's edit buffer stays";

  // A bank select from outside names no bank of the editor: the list shows
  // bank 0 and never reads beyond the banks.
  carvelle_test::SessionMidi().selection.current_bank = 100;
  manager_->bank->SetAuto(false);
  QTest::keyClick(&Bank(), Qt::Key_Down);
  // Down moves from slot 3 to 4, and the bank goes out as 0 in both places where it is named, not
  // as the 100 still standing in the selection.
  EXPECT_EQ(Sent(), carvelle_test::Hex("B0 20 00 C0 04 F0 01 30 05 00 04 F7"));
}

TEST_F(ProgramLists, BankMenuTextsAndCopy) {
  ChoosingMenus menus;
  QuietBankSlot(4);
  const QString label = "U1  P5  Ed 0 4";
  QTest::mouseClick(Bank().viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 4 * 48 + 10));
  // With one slot selected the menu offers Rename. Further down three slots are selected, and just
  // Copy and Initialize remain. Paste is missing in both because nothing has been copied yet.
  EXPECT_EQ(menus.shown, (QStringList{"Copy: " + label, "Rename: " + label, "Initialize: " + label}));

  menus.choose = "Copy";
  // QuietBankSlot left the selection on slot 4, so this Shift click extends it to slots 4, 5 and
  // 6. That is why three programs are copied and the last, clipboard[2], is slot 6.
  QTest::mouseClick(Bank().viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 6 * 48 + 10));
  QTest::mouseClick(Bank().viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 6 * 48 + 10));
  ASSERT_EQ(menus.shown.size(), 2);
  EXPECT_TRUE(menus.shown[0].startsWith("Copy: ")) << menus.shown[0].toStdString();
  EXPECT_TRUE(menus.shown[1].startsWith("Initialize: "));
  ASSERT_EQ(carvelle_test::CurrentSession().library().CopyCount(), 3);
  EXPECT_EQ(carvelle_test::CurrentSession().library().clipboard[2].Data(), rig_.Stored(0, 6));

  menus.choose = "Initialize";
  QuietBankSlot(9);
  QTest::mouseClick(Bank().viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 9 * 48 + 10));
  EXPECT_EQ(menus.shown.value(1),
            "Paste: " + carvelle_test::CurrentSession().library().CopyRangeString(true));
  // Initialize goes through the write queue like any other write, so its window shows the same
  // question as for library records. Slot 9 reads P10 there.
  EXPECT_EQ(rig_.queue_view.label_a, "Write/Replace Program: ");
  EXPECT_EQ(rig_.queue_view.label_b, "U1  P10 Ed 0 9 in the Bank?");
}

// ---- Views ----

TEST_F(ProgramLists, ViewModesReachTheManagerListsOnlyOnceItExists) {
  ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                       carvelle_test::CurrentSession().bank_signals(), 7);
  EXPECT_EQ(carvelle_test::CurrentSession().list_views().rows_height, 32);
  EXPECT_EQ(Bank().DefaultRowHeight(), 48) << "the window does not exist yet";
  carvelle_test::CurrentSession().list_views().bank_manager_made = true;
  ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                       carvelle_test::CurrentSession().bank_signals(), 7);
  EXPECT_EQ(Bank().DefaultRowHeight(), 32);
  EXPECT_EQ(Library().DefaultRowHeight(), 32);
  EXPECT_EQ(Library().ListCount(), 4) << "the category was shown again";
  // Qt's item views may put off laying out their rows until events are handled, so the positions
  // are read after this. Row 2 then starts at 2 * 32 = 64.
  QCoreApplication::processEvents();
  EXPECT_EQ(Bank().visualRect(Bank().model()->index(2, 0)).top(), 64) << "the rows were laid out again";
  EXPECT_EQ(Library().visualRect(Library().model()->index(2, 0)).height(), 32);
  // The mode belongs to the session and not to this window, so it is put back to 0. Other tests
  // click at points reckoned with 48-pixel rows.
  ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                       carvelle_test::CurrentSession().bank_signals(), 0);
}

// Renders the whole widget afresh for each call. The point is an image pixel, so it matches widget
// coordinates at a device pixel ratio of 1.
QRgb Pixel(QWidget* widget, QPoint at) { return widget->grab().toImage().pixel(at); }

TEST_F(ProgramLists, RowsPaintFromTheStoresAndBlackBelowTheLast) {
  Library().SetListIndex(1);
  Bank().SetListIndex(0);
  // With 48-pixel rows y 51 lies in row 1, the selected one, and y 3 in row 0, which must not have
  // the selection colour. Four records end at y 192, so y 193 is the first checked point below
  // them.
  EXPECT_EQ(Pixel(Library().viewport(), QPoint(150, 48 + 3)), qRgb(0x00, 0x46, 0x8C));
  EXPECT_NE(Pixel(Library().viewport(), QPoint(150, 3)), qRgb(0x00, 0x46, 0x8C));
  EXPECT_EQ(Pixel(Library().viewport(), QPoint(150, 4 * 48 + 1)), qRgb(0, 0, 0)) << "below the last row";
  EXPECT_EQ(Pixel(Bank().viewport(), QPoint(150, 3)), qRgb(0x00, 0x46, 0x8C));
  // The send mark shows only with auto audition off.
  const QImage marked = Library().viewport()->grab().toImage();
  manager_->library->SetAuto(true);
  Library().viewport()->update();
  EXPECT_NE(Library().viewport()->grab().toImage().copy(240, 8, 14, 14), marked.copy(240, 8, 14, 14));

  const QString shots = carvelle_test::ShotsFolder();
  if (shots.isEmpty()) return;
  // The pictures need the flag, or the three modes would look alike. A mode change shows the
  // category again, so the rows are selected after it and not before.
  carvelle_test::CurrentSession().list_views().bank_manager_made = true;
  manager_->Unhover();
  const char* names[] = {"expanded", "names", "categories"};
  for (int mode = 0; mode < 3; ++mode) {
    ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                         carvelle_test::CurrentSession().bank_signals(), mode);
    Library().SetListIndex(1);
    Bank().SetListIndex(2);
    manager_->grab().save(QString("%1/program-lists-%2.png").arg(shots, names[mode]));
  }
  ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                       carvelle_test::CurrentSession().bank_signals(), 0);
}

// ---- Category boxes ----

TEST_F(ProgramLists, CategoryBoxesShowTheHostsAnswersAndLightTheCurrentOne) {
  // The fixture made category 5 current, so box 5 is the lit one and box 6 an ordinary neighbour.
  // The points sample the name's ground at x 100, the frame's corner, and at x 208 the count
  // strip, which carries the colour the Manager set through SetBackColour.
  CategoryBox* lit = manager_->boxes[5];
  CategoryBox* plain = manager_->boxes[6];
  EXPECT_EQ(Pixel(lit, QPoint(100, 8)), qRgb(0x00, 0x78, 0xD7));
  EXPECT_EQ(Pixel(lit, QPoint(0, 0)), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(plain, QPoint(100, 8)), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(plain, QPoint(0, 0)), qRgb(0x2C, 0x2C, 0x2C));
  EXPECT_EQ(Pixel(plain, QPoint(208, 1)), qRgb(0x28, 0x28, 0x28));

  // A host that answers nothing: empty texts, black strip, box 0 lit.
  CategoryBox bare(nullptr, 0);
  bare.show();
  EXPECT_EQ(Pixel(&bare, QPoint(100, 8)), qRgb(0x00, 0x78, 0xD7));
  EXPECT_EQ(Pixel(&bare, QPoint(190, 10)), qRgb(0, 0, 0));

  // The hover colour is the caption's only.
  const auto has_colour = [](QWidget* box, QRgb colour) {
    const QImage image = box->grab().toImage();
    for (int x = 0; x < CategoryBox::kNameWidth; ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == colour) return true;
      }
    }
    return false;
  };
  const QRgb hover = qRgb(0xFF, 0xE9, 0xD2);
  EXPECT_FALSE(has_colour(plain, hover));
  // Enter and leave are sent straight to the box, so the result does not depend on where the real
  // pointer is. The colour is looked for before, during and after, which shows that leaving takes
  // it away again.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(plain, &enter);
  EXPECT_TRUE(has_colour(plain, hover));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(plain, &leave);
  EXPECT_FALSE(has_colour(plain, hover));

  if (!carvelle_test::ShotsFolder().isEmpty()) {
    manager_->Unhover();
    QImage column(CategoryBox::kWidth, 30 * 17, QImage::Format_RGB32);
    QPainter g(&column);
    for (int i = 0; i < 30; ++i) g.drawImage(0, 17 * i, manager_->boxes[static_cast<size_t>(i)]->grab().toImage());
    g.end();
    column.save(carvelle_test::ShotsFolder() + "/category-boxes.png");
  }
}

TEST(CategoryBox, ClicksHoverAndDragsReachTheHost) {
  CategoryBox box(nullptr, 3);
  QStringList events;
  QObject::connect(&box, &CategoryBox::NameClicked, [&] { events << "name"; });
  QObject::connect(&box, &CategoryBox::CountClicked, [&] { events << "num"; });
  QObject::connect(&box, &CategoryBox::NameMenuAsked,
                   [&](int x, int y) { events << QString("pop name %1 %2").arg(x).arg(y); });
  QObject::connect(&box, &CategoryBox::CountMenuAsked,
                   [&](int x, int y) { events << QString("pop num %1 %2").arg(x).arg(y); });
  QObject::connect(&box, &CategoryBox::HintChanged,
                   [&](const QString& message) { events << "notify " + message; });
  QObject::connect(&box, &CategoryBox::TextDropped,
                   [&](const QString& kind) { events << "drop " + kind; });
  box.show();
  // The name ends at x 169 and the count starts at 170. Right clicks report the point in the box's
  // own coordinates, so x 180 stays 180 in the count part and is not reckoned from 170.
  struct Case {
    Qt::MouseButton button;
    int x;
    QStringList expected;
  } const cases[] = {
      {Qt::LeftButton, 0, {"name"}},
      {Qt::LeftButton, 169, {"name"}},
      {Qt::LeftButton, 170, {"num"}},
      {Qt::LeftButton, 209, {"num"}},
      {Qt::RightButton, 20, {"pop name 20 5"}},
      {Qt::RightButton, 169, {"pop name 169 5"}},
      {Qt::RightButton, 180, {"pop num 180 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    events.clear();
    QTest::mouseClick(&box, c.button, Qt::NoModifier, QPoint(c.x, 5));
    EXPECT_EQ(events, c.expected);
  }
  events.clear();
  // The drag events keep a pointer to this object and do not copy it, so it has to outlive all of
  // them. Its text is what TextDropped hands on as the kind.
  QMimeData mime;
  mime.setText("Obj_Library");
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDragLeaveEvent drag_leave;
  QApplication::sendEvent(&box, &drag_leave);
  // The drag leave ended the first drag, so a second one has to enter before it can be dropped.
  QDragEnterEvent again(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &again);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &drop);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&box, &leave);
  // The order is part of the check. On a drop the host hears of the dropped text first and the
  // hint is cleared after it; the last empty hint comes from the plain Leave event.
  EXPECT_EQ(events, (QStringList{"notify Drag to ", "notify ", "notify Drag to ", "drop Obj_Library", "notify ", "notify "}));
}

// A replace drag that ended outside every list leaves the replace flag
// set; the next selecting press decides it afresh.
TEST(ProgramListCanvas, EachPressDecidesWhetherADropReplaces) {
  StoredProgramList list(carvelle_test::CurrentPictures(), Exchange(),
                         carvelle_test::CurrentSession().library().category_names, nullptr, 0);
  list.resize(230, 399);
  list.PopulateBank(0);
  list.show();
  const Qt::KeyboardModifier replace_key = Qt::AltModifier;
  struct Case {
    Qt::KeyboardModifiers keys;
    bool replace;
  } const cases[] = {{Qt::ShiftModifier, false}, {replace_key, true}, {Qt::NoModifier, false}};
  for (const Case& c : cases) {
    // Set before each press to stand for the flag a stray drag left behind. Shift and a plain
    // click must clear it, while a press with Alt held must end with it set.
    Exchange().drag().drag_replaces = true;
    QTest::mouseClick(&list, Qt::LeftButton, c.keys, QPoint(50, 60));
    EXPECT_EQ(Exchange().drag().drag_replaces, c.replace);
  }
}

}  // namespace
