// The main window's transfer commands against the simulated instrument: the
// jobs that wait for the instrument's edit buffer (requests, the answer and
// the answer timer) and the menu items that start writes.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "model/EditBuffer.h"
#include "services/BankTransmit.h"
#include "services/CurrentProgram.h"
#include "services/EditBufferRequests.h"
#include "services/FileChooser.h"
#include "services/FileLoading.h"
#include "services/InstrumentCheck.h"
#include "services/MidiSetupTimers.h"
#include "services/PhantomRows.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramWriteQueue.h"
#include "support/FileRig.h"
#include "support/FreshState.h"
#include "support/SessionForTest.h"
#include "support/TransferRig.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/BankManagerWindow.h"
#include "ui/banks/TransmitWindow.h"
#include "ui/banks/WriteWindow.h"
#include "ui/generators/OffspringLists.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/LibraryProgramList.h"
#include "ui/widgets/TextLabel.h"

namespace {

// The test session's requests for the instrument's edit buffer.
carvelle::EditBufferRequests& Requests() {
  return carvelle_test::CurrentSession().edit_buffer_requests();
}

using carvelle_test::Hex;
using carvelle_test::TransferRig;

// What the instrument holds in its edit buffer: a program of category 5
// named "Ed 3 3", unlike anything the editor holds.
QByteArray InstrumentProgram() {
  QByteArray program = TransferRig::EditorProgram(3, 3);
  program[413] = 5;
  return program;
}

// The editor's own edit buffer, and the program on the clipboard before.
QByteArray EditorsOwn() { return TransferRig::EditorProgram(11, 11); }
QByteArray ClipboardBefore() { return TransferRig::EditorProgram(7, 7); }
QByteArray PhantomSlotBefore() { return TransferRig::EditorProgram(0, 2); }

// The main window over the transfer rig: message boxes and the write
// dialog recorded, save dialogs scripted (cancelled), one phantom bank
// with slot 2 selected, one program on the clipboard.
class WindowWithInstrument {
 public:
  WindowWithInstrument() {
    carvelle_test::CurrentSession().file_chooser().SetFileDialogs(&dialogs);
    window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                            carvelle_test::CurrentControls(),
                                            carvelle_test::CurrentWindows());
    QObject::connect(window.get(), &EditorWindow::MessageToShow,
                     [this](const QString& text) { messages << text; });
    QObject::connect(window.get(), &EditorWindow::WriteDialogRequested, [this] {
      write_dialogs.push_back(carvelle_test::CurrentSession().edit_buffer().program().Data());
    });
    StartAfresh();
  }
  ~WindowWithInstrument() {
    window.reset();
    carvelle_test::CurrentSession().file_chooser().SetFileDialogs(nullptr);
  }

  // Everything a case looks at back to the start; the window stays.
  void StartAfresh() {
    Requests().AnswerTimer().stop();
    Requests().Reset();
    carvelle_test::Renew(carvelle_test::CurrentSession().library());
    carvelle_test::Renew(carvelle_test::CurrentSession().phantoms());
    rig.instrument.SetSilent(false);
    rig.instrument.SetLate(false);
    const QByteArray answer = InstrumentProgram();
    std::copy(answer.begin(), answer.end(), rig.instrument.EditBuffer().begin());
    (void)carvelle_test::CurrentSession().edit_buffer().program().SetData(EditorsOwn());
    QByteArray phantom_bank;
    for (int slot = 0; slot < 128; ++slot) phantom_bank += TransferRig::EditorProgram(0, slot);
    carvelle_test::CurrentSession().phantoms().phantom_banks = {{"Pads", phantom_bank}};
    (void)carvelle_test::CurrentSession().phantoms().BindLists();
    carvelle_test::CurrentSession().phantoms().Populate();
    carvelle_test::CurrentSession().phantoms().phantom_shown = true;
    carvelle_test::CurrentSession().phantoms().phantom_slot = 2;
    ProgramRecord before;
    (void)before.SetData(ClipboardBefore());
    carvelle_test::CurrentSession().library().CopyAddOneProgram(before, true);
    dialogs.saved.clear();
    messages.clear();
    write_dialogs.clear();
    rig.asker.Forget();
    rig.instrument.ClearReceived();
  }

  // The edit-buffer requests the instrument received; then forgets them.
  int TakeRequests() {
    int requests = 0;
    for (const QByteArray& message : rig.instrument.SysexReceived()) requests += message == Hex("F0 01 30 06 F7");
    rig.instrument.ClearReceived();
    return requests;
  }
  QByteArray PhantomSlot() const {
    return carvelle_test::CurrentSession().phantoms().phantom_banks[0].data.mid(2 * 4096, 4096);
  }
  void Trigger(const char* item) { window->Menu()->Item(QString::fromLatin1(item))->trigger(); }

  TransferRig rig;
  carvelle_test::ScriptedFileDialogs dialogs;
  std::unique_ptr<EditorWindow> window;
  QStringList messages;
  std::vector<QByteArray> write_dialogs;  // the edit buffer at each opening
};

enum class Answer { kInTime, kNone, kLate };

TEST(EditBufferJobs, EachJobIsServedOnceByTheAnswerOrReportedAtTheTimeOut) {
  // Jobs: L library, P phantom slot, W write dialog, C clipboard, S save.
  struct Case {
    const char* requests;
    Answer answer;
    int check_connection;
  } const cases[] = {
      {"LW", Answer::kInTime, 0},    {"CC", Answer::kInTime, 0}, {"P", Answer::kInTime, 0},
      {"S", Answer::kInTime, 0},     {"SPCWL", Answer::kInTime, 0},
      {"CW", Answer::kNone, 2},      {"S", Answer::kNone, 1},    {"L", Answer::kNone, 1},
      {"PC", Answer::kNone, 1},      {"W", Answer::kNone, 1},    {"LPWCS", Answer::kNone, 2},
      {"LPWCS", Answer::kLate, 2},
  };
  WindowWithInstrument w;
  for (const Case& c : cases) {
    const QString requests = QString::fromLatin1(c.requests);
    SCOPED_TRACE(requests.toStdString() + " answer " + std::to_string(static_cast<int>(c.answer)));
    w.StartAfresh();
    w.rig.instrument.SetSilent(c.answer == Answer::kNone);
    w.rig.instrument.SetLate(c.answer == Answer::kLate);
    w.rig.asker.answers = {carvelle::Answer::kYes};  // the phantom slot's "Replace ...?"
    for (const QChar job : requests) {
      switch (job.toLatin1()) {
        case 'L':
          Requests().ReqDumpToLIB();
          break;
        case 'P':
          Requests().ReqDumpToPHAN();
          break;
        case 'W':
          Requests().ReqDumpToWRITE();
          break;
        case 'C':
          carvelle_test::CurrentSession().library().CopyAddEditProgram(Requests());
          break;
        case 'S':
          Requests().ReqDumpToSAVE();
          break;
      }
    }
    EXPECT_EQ(w.TakeRequests(), requests.size()) << "every request asks, online or not";
    ASSERT_TRUE(Requests().AnswerTimer().isActive());
    EXPECT_EQ(Requests().AnswerTimer().interval(), 3500) << "room for a whole edit-buffer dump";

    w.rig.midi.service().DeliverPending();
    Requests().AnswerTimer().stop();
    // The timer fires, after the answer or without one.
    Requests().AnswerTimerAction(carvelle_test::SessionMidi().received_data);
    if (c.answer == Answer::kLate) {
      w.rig.instrument.ReleaseHeld();
      w.rig.midi.service().DeliverPending();
    }

    const bool in_time = c.answer == Answer::kInTime;
    const auto served = [&](char job) { return in_time && requests.contains(QLatin1Char(job)); };
    EXPECT_EQ(w.messages, QStringList(c.check_connection, "Check connection."));
    EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(),
              c.answer == Answer::kNone ? EditorsOwn() : InstrumentProgram());
    EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(5), served('L') ? 1 : 0);
    if (served('L')) {
      EXPECT_EQ(carvelle_test::CurrentSession().library().Item(0, 5), InstrumentProgram());
    }
    EXPECT_EQ(w.PhantomSlot(), served('P') ? InstrumentProgram() : PhantomSlotBefore());
    ASSERT_EQ(carvelle_test::CurrentSession().library().CopyCount(), 1);
    EXPECT_EQ(carvelle_test::CurrentSession().library().clipboard[0].Data(),
              served('C') ? InstrumentProgram() : ClipboardBefore());
    ASSERT_EQ(w.dialogs.saved.size(), served('S') ? 1u : 0u);
    if (served('S')) { EXPECT_EQ(w.dialogs.saved[0].suggested_name, "Ed 3 3"); }
    // The write dialog opens on what the instrument sent, or after the
    // time-out on the editor's own edit buffer; a late answer opens nothing.
    std::vector<QByteArray> expected_dialogs;
    if (requests.contains(QLatin1Char('W'))) expected_dialogs.push_back(in_time ? InstrumentProgram() : EditorsOwn());
    EXPECT_EQ(w.write_dialogs, expected_dialogs);
    EXPECT_FALSE(Requests().Jobs().add_to_library || Requests().Jobs().add_to_phantom ||
                 Requests().Jobs().open_write || Requests().Jobs().copy_to_clipboard ||
                 Requests().Jobs().save_to_file);
  }
}

// A command given while the instrument answered and given again after it
// dropped out is served at once by the second: the first one's time-out
// then neither says "Check connection." nor opens the write dialog again.
// A job of another kind still waiting is reported as before.
TEST(EditBufferJobs, ACommandServedAfterTheInstrumentDroppedOutEndsWithoutAWord) {
  struct Case {
    const char* on_line;   // menu items given while the instrument answers
    const char* off_line;  // the item given after it dropped out
    int check_connection;
    size_t write_dialogs;
  } const cases[] = {
      {"EditWriteProgram", "EditWriteProgram", 0, 1},
      {"ProgramSaveSingleProgram", "ProgramSaveSingleProgram", 0, 0},
      {"ProgramSaveSingleProgram EditWriteProgram", "EditWriteProgram", 1, 1},
      {"EditWriteProgram", "ProgramSaveSingleProgram", 1, 1},
  };
  WindowWithInstrument w;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.on_line) + " / " + c.off_line);
    w.StartAfresh();
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).SetOnLine();
    w.rig.instrument.SetSilent(true);
    const QStringList on_line = QString::fromLatin1(c.on_line).split(' ');
    for (const QString& item : on_line) w.Trigger(item.toLatin1().constData());
    EXPECT_EQ(w.TakeRequests(), on_line.size());
    w.rig.InstrumentOffLine();
    w.Trigger(c.off_line);
    EXPECT_EQ(w.TakeRequests(), 0);
    w.rig.midi.service().DeliverPending();
    Requests().AnswerTimer().stop();
    Requests().AnswerTimerAction(carvelle_test::SessionMidi().received_data);
    EXPECT_EQ(w.messages, QStringList(c.check_connection, "Check connection."));
    EXPECT_EQ(w.write_dialogs.size(), c.write_dialogs);
  }
}

// The bank manager's Add Current Program asks the instrument; its answer
// lands in the category of its own byte 413, which the manager then shows.
TEST(EditBufferJobs, BankManagersAddCurrentProgramShowsTheAnswerInTheLibrary) {
  WindowWithInstrument w;
  BankManagerWindow* manager = BankManagerWindow::AccessAndShow(carvelle_test::CurrentWindows(),
                                                                carvelle_test::CurrentSession());
  carvelle_test::CurrentSession().library().current_category = 2;
  manager->DisplayCategories();
  QTest::mouseClick(manager->findChild<CommandButton*>("but_Lib_AddCur"), Qt::LeftButton, {},
                    QPoint(60, 9));
  EXPECT_EQ(w.TakeRequests(), 1);
  w.rig.midi.service().DeliverPending();
  Requests().AnswerTimer().stop();
  ASSERT_EQ(carvelle_test::CurrentSession().library().CategorySize(5), 1);
  EXPECT_EQ(carvelle_test::CurrentSession().library().Item(0, 5), InstrumentProgram());
  EXPECT_EQ(carvelle_test::CurrentSession().library().current_category, 5);
  EXPECT_EQ(manager->LibraryList()->ListCount(), 1);
  EXPECT_EQ(manager->CategoryLabel()->text(),
            carvelle_test::CurrentSession().library().category_names[5]);
  EXPECT_TRUE(w.messages.isEmpty());
  BankManagerWindow::Destroy(carvelle_test::CurrentWindows());
}

TEST(EditBufferJobs, AnUnaskedEditBufferDumpServesThePendingJob) {
  WindowWithInstrument w;
  w.rig.instrument.SetSilent(true);
  Requests().ReqDumpToCOPY();
  w.rig.midi.service().DeliverPending();
  w.rig.instrument.SendRaw(carvelle_test::SimulatedInstrument::EditBufferDump(w.rig.instrument.EditBuffer()));
  w.rig.midi.service().DeliverPending();
  ASSERT_EQ(carvelle_test::CurrentSession().library().CopyCount(), 1);
  EXPECT_EQ(carvelle_test::CurrentSession().library().clipboard[0].Data(), InstrumentProgram());
  Requests().AnswerTimerAction(carvelle_test::SessionMidi().received_data);
  EXPECT_TRUE(w.messages.isEmpty());
}

// With the instrument not connected, the commands that start from its
// current program take the program being edited: each keeps it byte for
// byte where it goes, and asks the instrument nothing; the first of them
// says that the instrument was not asked, the others do not say it again.
TEST(EditBufferJobs, OfflineCommandsKeepTheEditedProgramByteForByte) {
  WindowWithInstrument w;
  w.rig.InstrumentOffLine();
  // The Write Program dialog as the running program opens it.
  QObject::connect(w.window.get(), &EditorWindow::WriteDialogRequested, w.window.get(), [] {
    carvelle::Session& session = carvelle_test::CurrentSession();
    WriteWindow::Open(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
                      session.banks(), session.edit_buffer(), session.bank_signals(),
                      session.output(), session.phantoms(), session.questions(),
                      session.library().category_names);
  });
  BankManagerWindow* manager = BankManagerWindow::AccessAndShow(carvelle_test::CurrentWindows(),
                                                                carvelle_test::CurrentSession());
  QTemporaryDir folder;
  const QString saved_path = folder.filePath(QStringLiteral("kept.phtx_p"));
  // What the musician edited offline: a whole 20-letter name, category 6.
  ProgramRecord edited;
  (void)edited.SetData(EditorsOwn());
  edited.SetNameA(QStringLiteral("Unplugged Hour Pad 1"));
  edited.SetCat(6);
  const QByteArray program = edited.Data();
  const auto write_dialog_ok = [&w] {
    WriteWindow& dialog = WriteWindow::Get(
        carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
        carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
        carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().output(),
        carvelle_test::CurrentSession().phantoms(), carvelle_test::CurrentSession().questions(),
        carvelle_test::CurrentSession().library().category_names);
    ASSERT_TRUE(dialog.isVisible());
    w.rig.asker.answers = {carvelle::Answer::kYes};  // "Replace U2  P4 ...?"
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  };
  struct Case {
    const char* command;
    std::function<void()> run;
    const char* done;
    std::function<QByteArray()> kept;  // where the program went
  } const cases[] = {
      {"Save Single Program",
       [&] {
         w.dialogs.answers = {saved_path};
         w.Trigger("ProgramSaveSingleProgram");
       },
       "Save Single Program saves the program you are editing.",
       [&] {
         QFile file(saved_path);
         QByteArray record;
         if (!file.open(QIODevice::ReadOnly) ||
             !FileLoading::ReadProgramFile(file.readAll(), &record).ok())
           return QByteArray();
         return record;
       }},
      {"Write Program",
       [&] {
         w.Trigger("EditWriteProgram");
         write_dialog_ok();
       },
       "Write Program writes the program you are editing into the banks on this computer.",
       [&] { return w.rig.Stored(1, 3); }},
      {"Program Genetics' Write",
       [&] {
         w.window->ShowView(carvelle::EditorView::kGenetics);
         QTest::mouseClick(w.window->SndMut()->WriteButton(), Qt::LeftButton, {}, QPoint(20, 8));
         write_dialog_ok();
       },
       "Write Program writes the program you are editing into the banks on this computer.",
       [&] { return w.rig.Stored(1, 3); }},
      {"Copy Program",
       [&] {
         w.window->ShowView(carvelle::EditorView::kVoice);
         w.Trigger("EditCopyProgram");
       },
       "Copy Program copies the program you are editing.",
       [] {
         const ProgramLibrary& library = carvelle_test::CurrentSession().library();
         return library.CopyCount() == 1 ? library.clipboard[0].Data() : QByteArray();
       }},
      {"the bank manager's Add Current Program",
       [&] {
         QTest::mouseClick(manager->findChild<CommandButton*>("but_Lib_AddCur"), Qt::LeftButton,
                           {}, QPoint(60, 9));
       },
       "Add Current Program adds the program you are editing to the library.",
       [] {
         const ProgramLibrary& library = carvelle_test::CurrentSession().library();
         return library.CategorySize(6) == 1 ? library.Item(0, 6) : QByteArray();
       }},
      {"the phantom banks' Add Current Program",
       [&] {
         w.rig.asker.answers = {carvelle::Answer::kYes};  // "Replace 003 ...?"
         carvelle_test::CurrentSession().phantoms().MenuEditAddCurrentProgram(Requests());
       },
       "Add Current Program adds the program you are editing to the phantom bank.",
       [&] { return w.PhantomSlot(); }},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    w.StartAfresh();
    carvelle_test::SessionMidi().selection.current_bank = 1;
    carvelle_test::SessionMidi().selection.current_program = 3;
    (void)carvelle_test::CurrentSession().banks()[1][3].SetData(TransferRig::EditorProgram(1, 3));
    (void)carvelle_test::CurrentSession().edit_buffer().program().SetData(program);
    c.run();
    EXPECT_EQ(c.kept(), program);
    EXPECT_EQ(w.rig.asker.Texts().filter(QStringLiteral("not connected")),
              first ? QStringList{carvelle::NotAskedText(QString::fromLatin1(c.done))}
                    : QStringList{});
    first = false;
    EXPECT_TRUE(w.messages.isEmpty()) << "no \"Check connection.\"";
    w.rig.midi.service().DeliverPending();
    EXPECT_EQ(w.TakeRequests(), 0);
    EXPECT_TRUE(w.rig.TakeWrites().empty()) << "nothing reached the instrument";
    EXPECT_FALSE(Requests().AnswerTimer().isActive());
    EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), program);
  }
  w.window->ShowView(carvelle::EditorView::kVoice);
  BankManagerWindow::Destroy(carvelle_test::CurrentWindows());
  carvelle_test::SessionMidi().selection = carvelle::ProgramSelection{};
}

TEST(MainWindowTransfers, MenuItemsStartTheJobsAndTheBankWrites) {
  WindowWithInstrument w;
  MainMenuBar& menu = *w.window->Menu();
  for (const char* item : {"EditWriteProgram", "ProgramSaveSingleProgram", "EditCopyProgram",
                           "TransmitBankProgramBankU1", "TransmitBankProgramBankU4", "TransmitBankAllBanks",
                           "TransmitBankProgramBankF5", "TransmitBankProgramBankF8",
                           "TransmitBankAllFactoryBanksCategorized", "TransmitBankProgramBankA1",
                           "TransmitBankProgramBankA4"}) {
    EXPECT_TRUE(menu.Item(item)->isEnabled()) << item;
  }
  EXPECT_EQ(menu.Item("EditWriteProgram")->shortcut(), QKeySequence("Ctrl+W"));

  w.rig.instrument.SetSilent(true);
  w.Trigger("EditWriteProgram");
  EXPECT_TRUE(Requests().Jobs().open_write);
  w.Trigger("ProgramSaveSingleProgram");
  EXPECT_TRUE(Requests().Jobs().save_to_file);
  w.Trigger("EditCopyProgram");  // the voice view is shown: the instrument's program
  EXPECT_TRUE(Requests().Jobs().copy_to_clipboard);
  w.rig.midi.service().DeliverPending();
  EXPECT_EQ(w.TakeRequests(), 3);
  EXPECT_TRUE(Requests().AnswerTimer().isActive());
  Requests().Reset();

  // With the bank view shown, Copy Program takes the selected bank program
  // and asks the instrument nothing.
  w.window->ShowView(carvelle::EditorView::kBanks);
  carvelle_test::SessionMidi().selection.current_bank = 4;
  carvelle_test::SessionMidi().selection.current_program = 9;
  // The bank view loaded the shipped banks when the window opened.
  ASSERT_TRUE(
      carvelle_test::CurrentSession().banks()[4][9].SetData(TransferRig::EditorProgram(4, 9)));
  w.Trigger("EditCopyProgram");
  w.window->ShowView(carvelle::EditorView::kVoice);
  w.rig.midi.service().DeliverPending();
  EXPECT_EQ(w.TakeRequests(), 0);
  ASSERT_EQ(carvelle_test::CurrentSession().library().CopyCount(), 1);
  EXPECT_EQ(carvelle_test::CurrentSession().library().clipboard[0].Data(),
            TransferRig::EditorProgram(4, 9));
  carvelle_test::SessionMidi().selection = carvelle::ProgramSelection{};
  carvelle::DisconnectReceivedData(carvelle_test::CurrentSession(), *w.window);
  CurrentProgram::SetRequestedSlot(carvelle_test::SessionMidi().selection, -1, -1);

  // "Program Bank F-2": the question, then the transmit window for bank 5.
  TransmitWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().transmit())
      .SetWaitForClose(false);
  carvelle::ConnectTransmitWindow(carvelle_test::CurrentSession().transmit(),
                                  TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                                      carvelle_test::CurrentSession().transmit()));
  w.rig.asker.answers = {carvelle::Answer::kYes};
  w.Trigger("TransmitBankProgramBankF6");
  EXPECT_EQ(w.rig.asker.Texts(), QStringList{"This will replace Bank Factory 2. Are you sure?"});
  EXPECT_TRUE(TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                  carvelle_test::CurrentSession().transmit())
                  .isVisible());
  EXPECT_EQ(TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                carvelle_test::CurrentSession().transmit())
                .HeadingLabel()
                ->text(),
            "Transmit Program  Bank Factory 2");
  TransmitWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().transmit())
      .hide();
  carvelle_test::CurrentSession().transmit().Reset();

  // The Add-on items stay enabled, as every item of the bar, and each only
  // says why it cannot be done: no question, no transmit window, nothing
  // written.
  for (int bank = 1; bank <= 4; ++bank) {
    SCOPED_TRACE(bank);
    w.rig.asker.Forget();
    const QString item = QStringLiteral("TransmitBankProgramBankA%1").arg(bank);
    ASSERT_TRUE(menu.Item(item)->isEnabled());
    menu.Item(item)->trigger();
    ASSERT_EQ(w.rig.asker.Texts().size(), 1);
    EXPECT_EQ(w.rig.asker.Texts()[0],
              QStringLiteral("Bank A-%1 cannot be written into the instrument: only the User and "
                             "Factory banks take program dumps.")
                  .arg(bank));
    EXPECT_FALSE(TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                     carvelle_test::CurrentSession().transmit())
                     .isVisible());
    EXPECT_TRUE(w.rig.TakeWrites().empty());
  }

  // "All Factory Presets" asks first; Cancel sends nothing.
  w.rig.asker.Forget();
  w.rig.asker.answers = {carvelle::Answer::kCancel};
  w.Trigger("TransmitBankAllFactoryBanksCategorized");
  EXPECT_EQ(w.rig.asker.Texts().size(), 1);
  EXPECT_TRUE(w.rig.TakeWrites().empty());
}

}  // namespace
