// The bank view in the running program, against the simulated instrument:
// selecting, stepping, dragging, replacing and renaming programs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "services/FileLoading.h"
#include "services/OutgoingBank.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"
#include "services/TransferStaging.h"
#include "support/EditBufferRig.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "support/StoredBanks.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/TopFrame.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/CategoryView.h"
#include "ui/banks/ProgramSlotMenu.h"
#include "ui/banks/StagedBanksWindow.h"
#include "ui/banks/StoredBankLists.h"
#include "ui/banks/WriteQueueWindow.h"
#include "ui/midi/MidiActivityLamps.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/HorizontalScrollBar.h"
#include "ui/widgets/ProgramSearchCombo.h"
#include "ui/widgets/ProgramSearchWindow.h"
#include "ui/widgets/RenameDialog.h"
#include "ui/widgets/StoredProgramList.h"

namespace {

// The test session's slot exchange.
ProgramExchange::SlotExchange& Exchange() { return carvelle_test::CurrentSession().exchange(); }

using carvelle_test::StoredBanksHash;

using carvelle_test::EditBufferRig;
using carvelle_test::Hex;
using carvelle_test::MidiTestRig;
using carvelle_test::SimulatedInstrument;

struct ChoosingPresenter : carvelle::MenuPresenter {
  int choice = -1;
  QPoint PointerPosition() const override { return {}; }
  int PopUp(const carvelle::MenuItem&, QPoint) override { return choice; }
};

QPoint RowCentre(int row) { return QPoint(60, row * 48 + 10); }

// Drops every program drag `source` starts on `target` at `at`, as the
// mouse would.
void DropDragsOn(StoredProgramList* source, StoredProgramList* target, QPoint at) {
  source->SetDragRunner([target, at](StoredProgramList&, QDrag* drag) {
    // Qt sends moves and the drop to the widget that accepted the enter.
    QDragEnterEvent enter(at, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    delete drag;
  });
}

// A press with `keys`, a move and a release: the row's program dragged.
void DragRow(StoredProgramList* source, int row, Qt::KeyboardModifiers keys) {
  QTest::mousePress(source, Qt::LeftButton, keys, RowCentre(row));
  const QPointF to(RowCentre(row) + QPoint(0, 12));
  QMouseEvent move(QEvent::MouseMove, to, source->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, keys);
  QApplication::sendEvent(source, &move);
  QTest::mouseRelease(source, Qt::LeftButton, keys, RowCentre(row) + QPoint(0, 12));
}

// The SysEx messages among the packets sent since the last look (the
// transport slices long ones), in order.
std::vector<QByteArray> SysexSent(EditBufferRig& rig) {
  QByteArray all;
  for (const QByteArray& packet : rig.midi().TakeSent()) all += packet;
  std::vector<QByteArray> messages;
  qsizetype start = -1;
  for (qsizetype i = 0; i < all.size(); ++i) {
    const auto byte = static_cast<uint8_t>(all[i]);
    if (byte == 0xF0) start = i;
    if (byte == 0xF7 && start >= 0) {
      messages.push_back(all.mid(start, i - start + 1));
      start = -1;
    }
  }
  return messages;
}

// The program dumps among them.
std::vector<QByteArray> Dumps(std::vector<QByteArray> sent) {
  std::erase_if(sent, [](const QByteArray& m) { return m.size() != 4690; });
  return sent;
}

SimulatedInstrument::Program Stored(const ProgramRecord& p) {
  SimulatedInstrument::Program bytes{};
  const QByteArray data = p.Data();
  std::copy(data.begin(), data.end(), bytes.begin());
  return bytes;
}

TEST(BankViewRunning, SelectStepDragReplaceAndRenameReachTheInstrument) {
  EditBufferRig rig;
  SimulatedInstrument instrument(&rig.midi().service(), MidiTestRig::kInstrumentPort);
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  StartSteps::SetStartStep(carvelle_test::CurrentSession().start_steps(),
                           StartSteps::StartStep::kMidi, [] { return carvelle::Status::Ok(); });
  shell.Start();
  EditorWindow* window = shell.MainWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  window->IntroTimer().stop();
  ChoosingPresenter menu;
  carvelle_test::CurrentSession().questions().SetMenuPresenter(&menu);

  // A first start with an empty data folder: the default banks, and
  // basic programs in the Add-on banks.
  EXPECT_TRUE(carvelle_test::CurrentSession().banks()[0][0].OK());
  EXPECT_TRUE(carvelle_test::CurrentSession().banks()[11][127].OK());

  window->Menu()->Item("FileProgramBanks")->trigger();
  BankListsPanel* bar = window->BankLists();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(window->Views().DisplayView(), carvelle::EditorView::kBanks);
  EXPECT_TRUE(window->Menu()->Item("EditCopyProgram")->isEnabled());
  EXPECT_EQ(bar->geometry(), QRect(33, 25, window->EditArea()->width() - 66, window->EditArea()->height() - 25));
  StoredBankLists* holder = bar->BankHolder();
  StoredProgramList* u1 = holder->List(0);
  StoredProgramList* u2 = holder->List(1);
  StoredProgramList* u3 = holder->List(2);
  ASSERT_TRUE(u1->isVisible());
  rig.midi().service().DeliverPending();
  instrument.ClearReceived();

  // A click selects: bank select, program change, program request.
  QTest::mouseClick(u1, Qt::LeftButton, {}, RowCentre(2));
  rig.midi().service().DeliverPending();
  EXPECT_EQ(instrument.ProgramChanges(), (std::vector<std::pair<int, int>>{{0, 2}}));
  ASSERT_FALSE(instrument.SysexReceived().empty());
  EXPECT_EQ(instrument.SysexReceived().front(), Hex("F0 01 30 05 00 02 F7"));
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 2);
  EXPECT_EQ(u1->selected_row, 2);
  rig.midi().service().DeliverPending();  // the instrument's answer
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[0][2].Data(),
            QByteArray(reinterpret_cast<const char*>(instrument.Stored(0, 2).data()), 4096));

  // An arrow key selects the next slot.
  QTest::keyClick(u1, Qt::Key_Down);
  rig.midi().service().DeliverPending();
  EXPECT_EQ(instrument.ProgramChanges().back(), (std::pair<int, int>{0, 3}));
  EXPECT_EQ(u1->selected_row, 3);
  rig.midi().service().DeliverPending();
  instrument.ClearReceived();
  (void)SysexSent(rig);

  // Shift-drag U1 P6 onto U2 P8: two dumps, the target first.
  carvelle_test::CurrentSession().banks()[0][5].SetNameA("Drag Source");
  carvelle_test::CurrentSession().banks()[1][7].SetNameA("Drag Target");
  const QByteArray from = carvelle_test::CurrentSession().banks()[0][5].Data();
  const QByteArray to = carvelle_test::CurrentSession().banks()[1][7].Data();
  DropDragsOn(u1, u2, RowCentre(7));
  DragRow(u1, 5, Qt::ShiftModifier);
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[1][7].Data(), from);
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[0][5].Data(), to);
  // The instrument's answer to the press's request is the echo the guard
  // drops.
  EXPECT_TRUE(Exchange().pair().exchanging);
  EXPECT_TRUE(Exchange().guard_timer().isActive());
  EXPECT_EQ(Exchange().guard_timer().interval(), 500);
  const auto dumps = Dumps(SysexSent(rig));
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0].mid(3, 3), Hex("02 01 07"));
  EXPECT_EQ(dumps[1].mid(3, 3), Hex("02 00 05"));
  rig.midi().service().DeliverPending();
  rig.midi().service().DeliverPending();
  EXPECT_EQ(instrument.Stored(1, 7), Stored(carvelle_test::CurrentSession().banks()[1][7]));
  EXPECT_EQ(instrument.Stored(0, 5), Stored(carvelle_test::CurrentSession().banks()[0][5]));
  EXPECT_FALSE(Exchange().pair().exchanging);

  // The guard drops the next message of any kind: an edit-buffer dump
  // that comes first cannot leave it armed for a later program dump.
  Exchange().SetSourceA(4, 0);
  Exchange().SetSourceB(4, 1);
  Exchange().ExecuteExchange();
  ASSERT_TRUE(Exchange().pair().exchanging);
  EXPECT_EQ(Dumps(SysexSent(rig)).size(), 2u);
  rig.midi().service().DeliverPending();
  const QByteArray edit_before = carvelle_test::CurrentSession().edit_buffer().program().Data();
  instrument.SendRaw(SimulatedInstrument::EditBufferDump(SimulatedInstrument::PatternProgram(3, 3)));
  rig.midi().service().DeliverPending();
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), edit_before);
  Exchange().GuardTimerAction();  // 500 ms later
  const SimulatedInstrument::Program later = SimulatedInstrument::PatternProgram(6, 6);
  instrument.SendRaw(SimulatedInstrument::ProgramDump(6, 6, later));
  rig.midi().service().DeliverPending();
  EXPECT_EQ(Stored(carvelle_test::CurrentSession().banks()[6][6]), later);

  // An Option-drag (the macOS layout's replace key) asks; Yes replaces.
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  asker.standing = carvelle::Answer::kYes;
  DropDragsOn(u1, u3, RowCentre(4));
  const QByteArray source = carvelle_test::CurrentSession().banks()[0][1].Data();
  DragRow(u1, 1, Qt::AltModifier);
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(asker.asked[0].choices, carvelle::Choices::kYesNo);
  EXPECT_TRUE(asker.asked[0].text.startsWith("Replace: U3  P5 "));
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[2][4].Data(), source);
  const auto replaced = Dumps(SysexSent(rig));
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_EQ(replaced[0].mid(3, 3), Hex("02 02 04"));
  rig.midi().service().DeliverPending();
  rig.midi().service().DeliverPending();
  EXPECT_EQ(instrument.Stored(2, 4), Stored(carvelle_test::CurrentSession().banks()[2][4]));
  EXPECT_FALSE(Exchange().drag().drag_replaces);
  u1->SetDragRunner(nullptr);
  Exchange().GuardTimerAction();

  // Right-click > Rename, typed keys, Return: the instrument's slot holds
  // the 20-byte name.
  menu.choice = carvelle::kSlotMenuRename;
  QTimer::singleShot(0, [] {
    RenameDialog* dialog = RenameDialog::Current();
    ASSERT_NE(dialog, nullptr);
    if (!carvelle_test::ShotsFolder().isEmpty()) dialog->grab().save(carvelle_test::ShotsFolder() + "/rename-BN.png");
    QTest::keyClicks(dialog->name_field, "Renamed In The Bank View");
    QTest::keyClick(dialog->name_field, Qt::Key_Return);
  });
  QTest::mouseClick(u2, Qt::RightButton, {}, RowCentre(3));
  rig.midi().service().DeliverPending();
  const auto& named = instrument.Stored(1, 3);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(named.data()) + 418, 20), QByteArray("Renamed In The Bank "));
  menu.choice = -1;

  if (!carvelle_test::ShotsFolder().isEmpty()) {
    const QString folder = carvelle_test::ShotsFolder();
    // Each picture shows the MIDI lamps dark, as their timers leave them:
    // lit or not would depend on how fast the test ran.
    const auto save = [&](const QString& file) {
      MidiActivityLamps& lamps = *window->TopFrameView()->MidiLamps();
      lamps.InTimerAction();
      lamps.OutTimerAction();
      lamps.KeyboardTimerAction();
      window->grab().save(folder + file);
    };
    const struct {
      int mode;
      const char* file;
    } views[] = {{0, "/bank-view-expanded.png"}, {1, "/bank-view-names.png"}, {2, "/bank-view-categories.png"}};
    for (const auto& view : views) {
      ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                           carvelle_test::CurrentSession().bank_signals(),
                                           view.mode);
      save(QString::fromLatin1(view.file));
    }
    ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                         carvelle_test::CurrentSession().bank_signals(), 0);
    bar->CategoryButton()->Clicked();
    bar->Categories()->CategoryButton(4)->Clicked();
    save(QStringLiteral("/bank-view-category.png"));
    QTimer::singleShot(0, [folder] {
      RenameDialog* dialog = RenameDialog::Current();
      ASSERT_NE(dialog, nullptr);
      dialog->grab().save(folder + "/rename-LR.png");
      dialog->ok_button->click();
    });
    RenameDialog::Get(carvelle_test::CurrentSession().questions(),
                      carvelle_test::CurrentSession().library().category_names)
        ->SetRename(carvelle_test::CurrentSession().edit_buffer().program(), 0, 0, "LR");
  }

  carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
  carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
}

// The running program with the bank view shown, for the bar's buttons,
// dropped files and window activation.
class RunningBankView : public ::testing::Test {
 protected:
  RunningBankView() : instrument_(&rig_.midi().service(), MidiTestRig::kInstrumentPort) {
    StartSteps::SetStartStep(carvelle_test::CurrentSession().start_steps(),
                             StartSteps::StartStep::kMidi, [] { return carvelle::Status::Ok(); });
    shell_.Start();
    window_ = shell_.MainWindow();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
    window_->IntroTimer().stop();
    window_->Menu()->Item("FileProgramBanks")->trigger();
    bar_ = window_->BankLists();
    rig_.midi().service().DeliverPending();
    instrument_.ClearReceived();
  }
  ~RunningBankView() override {
    if (ProgramSearchWindow* open = ProgramSearchWindow::Current(carvelle_test::CurrentWindows()))
      delete open;
    // The start steps hold the shell's MIDI owner: let go of them before the shell goes.
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  }

  EditBufferRig rig_;
  SimulatedInstrument instrument_;
  ApplicationShell shell_{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                          carvelle_test::CurrentWindows()};
  EditorWindow* window_ = nullptr;
  BankListsPanel* bar_ = nullptr;
};

// SEARCH opens the one program search window over the main window; the
// program found there becomes the selected row of its bank's list.
TEST_F(RunningBankView, SearchButtonOpensTheProgramSearch) {
  ASSERT_TRUE(bar_->isVisible());
  carvelle_test::CurrentSession().banks()[2][9].SetNameA("Glassy Choir");
  QTest::mouseClick(bar_->SearchButton(), Qt::LeftButton, {}, QPoint(40, 8));
  ProgramSearchWindow* search = ProgramSearchWindow::Current(carvelle_test::CurrentWindows());
  ASSERT_NE(search, nullptr);
  EXPECT_TRUE(search->isVisible());
  EXPECT_TRUE(search->isModal());
  EXPECT_EQ(search->parentWidget(), window_);
  QTest::mouseClick(bar_->SearchButton(), Qt::LeftButton, {}, QPoint(40, 8));
  EXPECT_EQ(ProgramSearchWindow::Current(carvelle_test::CurrentWindows()),
            search);  // still the one window

  QTest::keyClicks(search->search_box->lineEdit(), "glassy CHOIR");
  EXPECT_EQ(search->status_label->text(), "U3  P10   Glassy Choir");
  EXPECT_EQ(bar_->BankHolder()->List(2)->selected_row, 9);
  for (int bank : {0, 1, 3, 4}) EXPECT_EQ(bar_->BankHolder()->List(bank)->selected_row, -1) << bank;
  rig_.midi().service().DeliverPending();
  EXPECT_EQ(instrument_.ProgramChanges(), (std::vector<std::pair<int, int>>{{2, 9}}));
  QTest::keyClick(search->search_box->lineEdit(), Qt::Key_Return);
  EXPECT_FALSE(search->isVisible());
}

// The text of `texts` that reads `name` whole; nullptr when none does.
const carvelle::DrawnText* WholeText(const carvelle::DrawnTexts& texts, const QString& name) {
  for (const carvelle::DrawnText& text : texts) {
    if (text.text == name && text.whole.isEmpty()) return &text;
  }
  return nullptr;
}

// At the main window's first size the bank view shows four whole banks, and
// the names-only and names-and-categories views draw a 20-character name
// whole, in the bank lists and in the category view.
TEST_F(RunningBankView, AtTheFirstSizeTheNameViewsDrawTwentyCharacterNamesWhole) {
  window_->resize(window_->FullPageSize());
  const QString names[] = {QStringLiteral("Big Stereo Piano MK2"),
                           QStringLiteral("BRASS ENSEMBLE 12 XL")};
  for (int i = 0; i < 2; ++i) {
    ProgramRecord& program = carvelle_test::CurrentSession().banks()[3][static_cast<size_t>(i)];
    program.SetNameA(names[i]);
    program.SetCat(9);
  }
  bar_->UserBankButton()->Clicked();
  for (int bank = 0; bank < 4; ++bank) {
    const StoredProgramList* list = bar_->BankHolder()->List(bank);
    EXPECT_TRUE(bar_->rect().contains(QRect(list->mapTo(bar_, QPoint(0, 0)), list->size())))
        << bank;
  }
  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                         carvelle_test::CurrentSession().bank_signals(), mode);
    bar_->UserBankButton()->Clicked();
    StoredProgramList* u4 = bar_->BankHolder()->List(3);
    const QImage shown = u4->grab().toImage();
    const carvelle::DrawnTexts drawn = u4->VisibleTexts();
    for (const QString& name : names) {
      SCOPED_TRACE(name.toStdString());
      ASSERT_EQ(name.size(), 20);
      const carvelle::DrawnText* text = WholeText(drawn, name);
      ASSERT_NE(text, nullptr);
      EXPECT_GE(text->box.width(), QFontMetricsF(text->font).horizontalAdvance(name));
      EXPECT_LE(text->box.right(), shown.width() - carvelle::GridList::kStrip);
    }
    bar_->CategoryButton()->Clicked();
    bar_->Categories()->CategoryButton(9)->Clicked();
    StoredProgramList* category = bar_->Categories()->ProgramList();
    EXPECT_TRUE(
        bar_->rect().contains(QRect(category->mapTo(bar_, QPoint(0, 0)), category->size())));
    for (const QString& name : names) {
      EXPECT_NE(WholeText(category->VisibleTexts(), name), nullptr) << name.toStdString();
    }
  }
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    bar_->UserBankButton()->Clicked();
    window_->grab().save(carvelle_test::ShotsFolder() + "/bank-view-names-and-categories.png");
  }
}

// The program search scrolls the bank lists to what it found: a list
// scrolled to its end comes back to P8, and a bank out of view comes to the
// left edge with its row in view.
TEST_F(RunningBankView, TheSearchScrollsTheListsToTheFoundProgram) {
  window_->resize(window_->FullPageSize());
  carvelle_test::CurrentSession().banks()[0][7].SetNameA("Found Early");
  carvelle_test::CurrentSession().banks()[6][40].SetNameA("Found Elsewhere");
  StoredProgramList* u1 = bar_->BankHolder()->List(0);
  QTest::mouseClick(u1, Qt::LeftButton, {}, RowCentre(0));
  QTest::keyClick(u1, Qt::Key_End);
  EXPECT_EQ(u1->selected_row, 127);
  EXPECT_GT(u1->top_index, 100);

  QTest::mouseClick(bar_->SearchButton(), Qt::LeftButton, {}, QPoint(40, 8));
  ProgramSearchWindow* search = ProgramSearchWindow::Current(carvelle_test::CurrentWindows());
  ASSERT_NE(search, nullptr);
  QTest::keyClicks(search->search_box->lineEdit(), "found early");
  EXPECT_EQ(u1->selected_row, 7);
  EXPECT_LE(u1->top_index, 7);
  EXPECT_GT(u1->top_index + u1->VisibleRows(), 7);

  search->search_box->lineEdit()->clear();
  QTest::keyClicks(search->search_box->lineEdit(), "found elsewhere");
  StoredProgramList* f3 = bar_->BankHolder()->List(6);
  EXPECT_EQ(f3->selected_row, 40);
  EXPECT_EQ(bar_->BankHolder()->x(), -f3->x());
  EXPECT_EQ(bar_->BankScrollBar()->current_value, 6);
  EXPECT_LE(f3->top_index, 40);
  EXPECT_GT(f3->top_index + f3->VisibleRows(), 40);
  EXPECT_EQ(u1->selected_row, -1);
  QTest::keyClick(search->search_box->lineEdit(), Qt::Key_Return);
  EXPECT_FALSE(search->isVisible());
}

// An all-banks data file dropped on a bank list reaches the bank loader,
// which shows the file's four banks staged; the stored banks stay as they
// were until the user sends them from there.
TEST_F(RunningBankView, DroppedAllBanksFileShowsItsBanksInTheBankLoader) {
  for (int bank = 0; bank < 4; ++bank) {
    carvelle_test::CurrentSession().banks()[static_cast<size_t>(bank)][3].SetNameA(
        QString("Dropped %1").arg(bank + 1));
  }
  QTemporaryDir folder;
  const QString path = folder.filePath("four banks.phtx_2");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks()));
  file.close();
  carvelle_test::CurrentSession().banks()[0][3].SetNameA("Kept In The Editor");
  const QByteArray before = StoredBanksHash();

  // The list takes program drags only; the file goes on to its panel.
  StoredProgramList* u2 = bar_->BankHolder()->List(1);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = RowCentre(2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(u2, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(u2, &move);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(u2, &drop);
  EXPECT_TRUE(drop.isAccepted());

  StagedBanksWindow& loader = StagedBanksWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::CurrentSession().bank_loader(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().staging(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().transmit(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().edit_buffer());
  EXPECT_TRUE(loader.isVisible());
  EXPECT_EQ(loader.TitleLabel()->text(), "four banks.phtx_2");
  for (int bank = 0; bank < StagedBanksWindow::kBanks; ++bank) {
    SCOPED_TRACE(bank);
    const bool staged = bank < 4;
    EXPECT_EQ(loader.SourceButton(bank)->isVisibleTo(loader.Body()), staged);
    EXPECT_EQ(loader.CountLabel(bank)->isVisibleTo(loader.Body()), staged);
    if (staged) {
      EXPECT_EQ(loader.CountLabel(bank)->text(), "128");
      EXPECT_EQ(carvelle_test::CurrentSession()
                    .staging()
                    .staged_banks[static_cast<size_t>(bank)]
                    ->programs[3]
                    .TrimName(),
                QString("Dropped %1").arg(bank + 1));
    }
  }
  EXPECT_EQ(loader.ContentList()->rowCount(), 2 + 4);
  EXPECT_EQ(StoredBanksHash(), before);
  loader.close();
}

// Coming back to the program while the bank view shows, the arrow keys
// step from the selected program at once: the main window's own focus on
// activation must not take the keys from the bank lists.
TEST_F(RunningBankView, ActivationGivesTheKeysBackToTheBankLists) {
  StoredProgramList* u2 = bar_->BankHolder()->List(1);
  QTest::mouseClick(u2, Qt::LeftButton, {}, RowCentre(5));
  EXPECT_EQ(u2->selected_row, 5);
  QWidget other;
  other.setFocusPolicy(Qt::StrongFocus);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  EXPECT_EQ(QApplication::focusWidget(), u2);
  rig_.midi().service().DeliverPending();
  instrument_.ClearReceived();

  QTest::keyClick(window_->windowHandle(), Qt::Key_Down);
  rig_.midi().service().DeliverPending();
  EXPECT_EQ(u2->selected_row, 6);
  EXPECT_EQ(instrument_.ProgramChanges(), (std::vector<std::pair<int, int>>{{1, 6}}));

  // In the category view the bar itself takes the keys.
  bar_->CategoryButton()->Clicked();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  EXPECT_EQ(QApplication::focusWidget(), bar_);
}

// Copy and Paste from the lists' menu: the paste asks in the write queue's
// window and, once confirmed, the instrument's slot holds the copy.
TEST_F(RunningBankView, CopyAndPasteFromTheListMenuWriteTheInstrumentSlot) {
  ChoosingPresenter menu;
  carvelle_test::CurrentSession().questions().SetMenuPresenter(&menu);
  carvelle_test::CurrentSession().banks()[0][2].SetNameA("Copied Program");
  const QByteArray copied = carvelle_test::CurrentSession().banks()[0][2].Data();
  menu.choice = carvelle::kSlotMenuCopy;
  QTest::mouseClick(bar_->BankHolder()->List(0), Qt::RightButton, {}, RowCentre(2));
  ASSERT_EQ(carvelle_test::CurrentSession().library().CopyCount(), 1);
  const QString target_name = carvelle_test::CurrentSession().banks()[1][4].TrimName();

  QString question;
  QTimer::singleShot(0, [&question] {
    WriteQueueWindow& queue = WriteQueueWindow::Get(carvelle_test::CurrentWindows(),
                                                    carvelle_test::CurrentSession().write_queue());
    ASSERT_TRUE(queue.isVisible());
    question = queue.SecondLine()->text();
    QTest::mouseClick(queue.OkButton(), Qt::LeftButton);  // one program: sent, the window closes
  });
  menu.choice = carvelle::kSlotMenuPaste;
  QTest::mouseClick(bar_->BankHolder()->List(1), Qt::RightButton, {}, RowCentre(4));
  EXPECT_EQ(question, "U2  P5 " + target_name + " in the Bank?");
  EXPECT_FALSE(WriteQueueWindow::Get(carvelle_test::CurrentWindows(),
                                     carvelle_test::CurrentSession().write_queue())
                   .isVisible());
  rig_.midi().service().DeliverPending();
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[1][4].Data(), copied);
  EXPECT_EQ(instrument_.Stored(1, 4), Stored(carvelle_test::CurrentSession().banks()[1][4]));
  carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
}

}  // namespace
