// What the actions that need the instrument do while it does not answer:
// each says so at once and sends nothing, so nothing waits for an answer
// that cannot come; the jobs that start from the instrument's program take
// the editor's own; the transfers into banks fill the computer's copy and
// say that the instrument was not written.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "midi/ReceivedDataSignals.h"
#include "model/EditBuffer.h"
#include "services/BankReceive.h"
#include "services/BankTransmit.h"
#include "services/BankTransmitCommands.h"
#include "services/CurrentSamples.h"
#include "services/EditBufferRequests.h"
#include "services/FileLoading.h"
#include "services/InstrumentCheck.h"
#include "services/MidiSetupTimers.h"
#include "services/OutgoingBank.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"
#include "services/ProgramWriteQueue.h"
#include "support/SessionForTest.h"
#include "support/TransferRig.h"

namespace {

// The test session's slot exchange.
ProgramExchange::SlotExchange& Exchange() { return carvelle_test::CurrentSession().exchange(); }

// The test session's requests for the instrument's edit buffer.
carvelle::EditBufferRequests& Requests() {
  return carvelle_test::CurrentSession().edit_buffer_requests();
}

using carvelle::NotConnectedText;
using carvelle::NotWrittenText;
using carvelle_test::TransferRig;

// Construction puts the rig off line before each test body, so a test starts with the instrument
// not answering and has to call SetOnLine itself for a part that needs answers. A test that has
// gone on line must call InstrumentOffLine again before it checks off-line behaviour.
class OfflineActions : public ::testing::Test {
 protected:
  OfflineActions() {
    rig_.InstrumentOffLine();
  }

  // Joins the five marks of waiting jobs into one answer. A further kind of job has to be added
  // here as well, or the test that expects no waiting job would pass while that one still waits.
  bool AnyEditBufferJob() const {
    const carvelle::EditBufferJobMarks& jobs = Requests().Jobs();
    return jobs.add_to_library || jobs.add_to_phantom || jobs.open_write ||
           jobs.copy_to_clipboard || jobs.save_to_file;
  }

  TransferRig rig_;
};

// Runs each action by itself against an off-line rig and compares the complete list of messages,
// so a second message fails the test just as a missing one does. The action text serves both as
// the trace and as the argument of NotConnectedText, which makes its wording part of what is
// checked.
TEST_F(OfflineActions, EachActionSaysAtOnceThatTheInstrumentIsNotConnected) {
  struct Case {
    const char* action;
    std::function<void()> run;
  } const cases[] = {
      {"Receive Program Bank U-2", [] { carvelle_test::CurrentSession().receiver().ShowMe(2); }},
      {"Receive Program Bank F-1",
       [] { carvelle_test::CurrentSession().receiver().ShowMe(5); }},
      {"Requesting the sample list",
       [] {
         CurrentSamples::RequestSampleNames(carvelle_test::CurrentSession().questions(),
                                            carvelle_test::CurrentSession().output());
       }},
      {"Transmit Bank",
       [] {
         BankTransmitCommands::MenuTransmitBank(carvelle_test::CurrentSession().transmit(), 2);
       }},
      {"Transmit All User Banks",
       [] {
         BankTransmitCommands::MenuTransmitAllUser(carvelle_test::CurrentSession().transmit());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // Clears the messages of the action before, since the comparison below expects a list of
    // exactly one.
    rig_.asker.Forget();
    c.run();
    EXPECT_EQ(rig_.asker.Texts(), QStringList{NotConnectedText(QString::fromLatin1(c.action))});
    EXPECT_TRUE(rig_.midi.TakeSent().empty());
  }
  // Looked at after the loop, so it covers both transmit commands: neither has opened the transmit
  // window.
  EXPECT_EQ(rig_.transmit_view.shows, 0);
  // Both bank receives ran above. A kind other than 0 left behind would mean that one of them had
  // begun to wait for a bank.
  EXPECT_EQ(carvelle_test::SessionMidi().selection.receive_kind, 0) << "no receive is marked";
  EXPECT_TRUE(NotConnectedText("Poll").contains("MIDI > MIDI Setup"));

  // Once the instrument answers a check, the same action goes ahead.
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).SetOnLine();
  rig_.asker.Forget();
  Requests().ReqDumpToLIB();
  EXPECT_TRUE(rig_.asker.Texts().isEmpty());
  EXPECT_TRUE(Requests().Jobs().add_to_library);
  EXPECT_TRUE(Requests().AnswerTimer().isActive());
  // One request gives one message, a job mark and a running timer. It also shows that the rig does
  // record what is sent, so the empty results in the loop are meaningful.
  EXPECT_EQ(rig_.midi.TakeSent().size(), 1u);
}

// The jobs that start from the instrument's current program take the
// editor's own at once: what the instrument would hold, since every edit
// goes to it while it is connected. The first of them says that the
// instrument was not asked, the others say nothing until a request has
// reached the instrument again; nothing waits for an answer.
TEST_F(OfflineActions, EditBufferJobsTakeTheEditorsProgramAtOnceAndSaySoOnce) {
  // A reference to the session's own program, not a copy, so the comparison at the end of the test
  // reads the edit buffer as the jobs have left it.
  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  (void)edit.SetData(TransferRig::EditorProgram(11, 11));
  carvelle::ReceivedDataSignals& received = carvelle_test::SessionMidi().received_data;
  QString served;  // one letter per job served, in order
  QByteArray file_dump;
  QString file_name;
  // Context object for the connections: they end when it is destroyed. It is declared after the
  // variables the lambdas capture by reference and is therefore destroyed before them.
  QObject listener;
  QObject::connect(&received, &carvelle::ReceivedDataSignals::EditBufferForLibrary, &listener,
                   [&] { served += 'L'; });
  QObject::connect(&received, &carvelle::ReceivedDataSignals::EditBufferForPhantom, &listener,
                   [&] { served += 'P'; });
  QObject::connect(&received, &carvelle::ReceivedDataSignals::EditBufferForWriteDialog, &listener,
                   [&] { served += 'W'; });
  QObject::connect(&received, &carvelle::ReceivedDataSignals::EditBufferForClipboard, &listener,
                   [&] { served += 'C'; });
  // Here the slot takes the signal's arguments, because a file needs the bytes and a name. The
  // other jobs are merely counted by their letter.
  QObject::connect(&received, &carvelle::ReceivedDataSignals::EditBufferForFile, &listener,
                   [&](const QByteArray& dump, const QString& name) {
                     served += 'S';
                     file_dump = dump;
                     file_name = name;
                   });
  struct Case {
    const char* job;
    // A pointer to the member function lets one loop body drive all five requests; the calls below
    // apply it to the session's request object.
    void (carvelle::EditBufferRequests::*request)();
    const char* done;
  } const cases[] = {
      {"L", &carvelle::EditBufferRequests::ReqDumpToLIB,
       "Add Current Program adds the program you are editing to the library."},
      {"P", &carvelle::EditBufferRequests::ReqDumpToPHAN,
       "Add Current Program adds the program you are editing to the phantom bank."},
      {"W", &carvelle::EditBufferRequests::ReqDumpToWRITE,
       "Write Program writes the program you are editing into the banks on this computer."},
      {"C", &carvelle::EditBufferRequests::ReqDumpToCOPY,
       "Copy Program copies the program you are editing."},
      {"S", &carvelle::EditBufferRequests::ReqDumpToSAVE,
       "Save Single Program saves the program you are editing."},
  };
  // Each case twice: first as the first command after a request reached
  // the instrument (told), then once more (not told again).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job);
    // A request that reaches the instrument makes the next off-line job speak again, so each case
    // begins with one. That request also leaves a library mark, a running timer and a sent
    // message. These are cleared before the instrument goes off line, or the checks after the two
    // calls would find them and fail.
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).SetOnLine();
    Requests().ReqDumpToLIB();  // reaches the instrument
    rig_.midi.TakeSent();
    Requests().AnswerTimer().stop();
    Requests().Reset();
    rig_.InstrumentOffLine();
    rig_.asker.Forget();
    served.clear();
    (Requests().*c.request)();
    (Requests().*c.request)();
    // Two calls must give two signals of the job's own kind and no other, for example "WW" for
    // Write Program. A letter from another job would show in the same string.
    EXPECT_EQ(served, QString::fromLatin1(c.job).repeated(2));
    // One text for two calls: the first call speaks and the second is silent. The whole list is
    // compared, so a repeated notice fails here.
    EXPECT_EQ(rig_.asker.Texts(), QStringList{carvelle::NotAskedText(QString::fromLatin1(c.done))});
    EXPECT_TRUE(rig_.midi.TakeSent().empty()) << "the instrument is not asked";
    EXPECT_FALSE(AnyEditBufferJob()) << "no job waits for an edit buffer";
    EXPECT_FALSE(Requests().AnswerTimer().isActive());
  }
  // Both calls of the last case stored their arguments, so these are the values of the second. The
  // dump must equal the edit buffer formatted as a program edit message, and the name is the one
  // that EditorProgram(11, 11) carries.
  EXPECT_EQ(file_dump, ProgramMessages::FormatPxProgramEdit(edit));
  EXPECT_EQ(file_name, "Ed 11 11");
  EXPECT_EQ(edit.Data(), TransferRig::EditorProgram(11, 11)) << "the edit buffer stays as it was";

  // The last thing to run was off line, yet the timer and the marks are cleared all the same, so
  // that nothing is left waiting in the session when the test ends.
  Requests().AnswerTimer().stop();
  Requests().Reset();
}

// A job asked for while the instrument answered, then asked for again after
// it dropped out, is served once by the second request: its mark goes, so
// the time-out neither reports it nor serves it again. Jobs of other kinds
// keep waiting for the answer or its time-out.
TEST_F(OfflineActions, ARequestServedAfterTheInstrumentDroppedOutNoLongerWaits) {
  carvelle::ReceivedDataSignals& received = carvelle_test::SessionMidi().received_data;
  QString served;
  QObject listener;
  QObject::connect(&received, &carvelle::ReceivedDataSignals::EditBufferForLibrary, &listener,
                   [&] { served += 'L'; });
  QObject::connect(&received, &carvelle::ReceivedDataSignals::EditBufferForWriteDialog, &listener,
                   [&] { served += 'W'; });
  QObject::connect(&received, &carvelle::ReceivedDataSignals::EditBufferForClipboard, &listener,
                   [&] { served += 'C'; });
  // The on-line requests leave marks and start the timer, then one off-line request follows. The
  // three flags tell what must still wait after it: the library mark, the write mark and the
  // timer.
  struct Case {
    const char* name;
    // A list, because a case may have several jobs waiting at once. Its length is also the number
    // of messages expected to go out while the instrument answers.
    std::vector<void (carvelle::EditBufferRequests::*)()> on_line;
    void (carvelle::EditBufferRequests::*off_line)();
    bool library_waits, write_waits, timer_runs;
  } const cases[] = {
      {"write, then write again", {&carvelle::EditBufferRequests::ReqDumpToWRITE},
       &carvelle::EditBufferRequests::ReqDumpToWRITE, false, false, false},
      {"library and write, then write",
       {&carvelle::EditBufferRequests::ReqDumpToLIB, &carvelle::EditBufferRequests::ReqDumpToWRITE},
       &carvelle::EditBufferRequests::ReqDumpToWRITE, true, false, true},
      {"write, then copy", {&carvelle::EditBufferRequests::ReqDumpToWRITE},
       &carvelle::EditBufferRequests::ReqDumpToCOPY, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).SetOnLine();
    for (const auto request : c.on_line) (Requests().*request)();
    EXPECT_EQ(rig_.midi.TakeSent().size(), c.on_line.size());
    // Without a running timer here, a later check that it has stopped would prove nothing, so the
    // test ends at once.
    ASSERT_TRUE(Requests().AnswerTimer().isActive());
    rig_.InstrumentOffLine();
    served.clear();
    (Requests().*c.off_line)();
    // One request serves one job. In the second case library and write both wait and write is
    // asked for again: one letter arrives, the write mark goes, and the library mark stays with
    // its timer. In the third case copy is served at once while the earlier write keeps waiting.
    EXPECT_EQ(served.size(), 1) << served.toStdString();
    EXPECT_EQ(Requests().Jobs().add_to_library, c.library_waits);
    EXPECT_EQ(Requests().Jobs().open_write, c.write_waits);
    EXPECT_FALSE(Requests().Jobs().copy_to_clipboard);
    // In the three cases the timer runs exactly when a mark is left: none left gives false,
    // library left gives true, write left gives true. Stopping it too early would strand the job
    // that still waits.
    EXPECT_EQ(Requests().AnswerTimer().isActive(), c.timer_runs);
    EXPECT_TRUE(rig_.midi.TakeSent().empty()) << "the instrument is not asked";
    // The second and third cases end with a job still waiting. Without this cleaning, the library
    // mark of the second case would break the third, which expects none.
    Requests().AnswerTimer().stop();
    Requests().Reset();
  }
}

// Takes two routes into the stored banks, the staged bank's SendBank and the write queue's paste.
// Neither may open its window or send anything, and both must end with a message naming the bank
// that was filled.
TEST_F(OfflineActions, BankTransfersFillTheComputersCopyAndSayTheInstrumentWasNotWritten) {
  // The bank loader's SEND: a staged bank into User 2, one slot empty.
  OutgoingBank staged(9);
  // Slot 7 of the staged bank is left without data, to check that an empty slot does not overwrite
  // the program stored at its place.
  for (int slot = 0; slot < OutgoingBank::kPrograms; ++slot) {
    if (slot != 7)
      (void)staged.programs[static_cast<size_t>(slot)].SetData(TransferRig::EditorProgram(9, slot));
  }
  // Bank numbers count from 0 through the user banks and on into the factory banks: 1 is User 2
  // here, and the paste further down uses 4 for Factory 1.
  staged.SendBank(carvelle_test::CurrentSession().transmit(), 1, true);
  EXPECT_EQ(rig_.transmit_view.shows, 0) << "no transfer window waits for Start";
  EXPECT_FALSE(carvelle_test::CurrentSession().transmit().IsOpen());
  EXPECT_EQ(rig_.asker.Texts(), QStringList{NotWrittenText("The computer's copy of Bank User 2 now holds the programs.")});
  for (int slot = 0; slot < OutgoingBank::kPrograms; ++slot) {
    SCOPED_TRACE(slot);
    // A stored program starts as EditorProgram(bank, slot). So slot 7 must still hold (1, 7),
    // while slot 8, for example, now holds (9, 8) from the staged bank.
    EXPECT_EQ(rig_.Stored(1, slot), TransferRig::EditorProgram(slot == 7 ? 1 : 9, slot));
  }
  // Bank 1 has to be among the refreshed banks, so that views show its new programs. Further
  // refreshes, or a repeated one, are accepted.
  EXPECT_NE(std::find(rig_.refreshes.banks.begin(), rig_.refreshes.banks.end(), 1), rig_.refreshes.banks.end());

  // The write queue (a paste into Factory 1): the programs land in the
  // computer's bank, and the message counts them in words.
  struct Paste {
    // Counts of one and two cover both forms of the message: the singular has no number, the
    // plural has.
    int count;
    const char* said;
  } const pastes[] = {
      {1, "The computer's copy of Bank Factory 1 now holds the program."},
      {2, "The computer's copy of Bank Factory 1 now holds the 2 programs."},
  };
  for (const Paste& paste : pastes) {
    SCOPED_TRACE(paste.count);
    rig_.asker.Forget();
    std::vector<ProgramRecord> programs(static_cast<size_t>(paste.count));
    for (int k = 0; k < paste.count; ++k)
      (void)programs[static_cast<size_t>(k)].SetData(TransferRig::EditorProgram(11, k));
    // The answer must be queued before the call, because the question is asked during the paste.
    rig_.asker.answers.push_back(carvelle::Answer::kYes);
    // The last slot is inclusive: two programs from slot 10 give 10 to 11, and one program gives
    // 10 to 10.
    carvelle_test::CurrentSession().write_queue().ExePasteToProgramBank(
        4, 10, 10 + paste.count - 1, "line 1", "line 2", programs);
    // The question before the programs are replaced: PasteOverStoredPrograms.
    ASSERT_FALSE(rig_.asker.asked.empty());
    // Takes the question out of the record, leaving the closing message alone for the comparison
    // below. The check just before makes sure there is an entry to erase.
    rig_.asker.asked.erase(rig_.asker.asked.begin());
    EXPECT_EQ(rig_.queue_view.shows, 0);
    EXPECT_FALSE(carvelle_test::CurrentSession().write_queue().IsOpen());
    EXPECT_EQ(rig_.asker.Texts(), QStringList{NotWrittenText(QString::fromLatin1(paste.said))});
    EXPECT_EQ(rig_.Stored(4, 10), TransferRig::EditorProgram(11, 0));
  }
  // Read after the second paste: slot 11 holds its second program, and slot 12, just past the
  // range, still holds the bank's own.
  EXPECT_EQ(rig_.Stored(4, 11), TransferRig::EditorProgram(11, 1));
  EXPECT_EQ(rig_.Stored(4, 12), TransferRig::EditorProgram(4, 12));

  EXPECT_TRUE(rig_.TakeWrites().empty()) << "nothing went to the instrument";
  EXPECT_TRUE(rig_.midi.TakeSent().empty());
}

// Runs the same paste twice per case, first answered No and then Yes. The Yes run starts from
// banks that the No run must have left as they were.
TEST_F(OfflineActions, PasteOverStoredProgramsAsksFirstAndNoKeepsThem) {
  struct Case {
    const char* name;
    int clipboard;  // programs on the clipboard
    int slot;       // the slot of User 3 pasted into
    const char* question;
  };
  // Slots count from 0 and the question counts from 1, so slot 4 is shown as P5. Three programs
  // from slot 126 would end at 128, past the last slot 127, so the question names just P127 and
  // P128 as the ones to be replaced.
  const Case cases[] = {
      {"one program", 1, 4, "Replace U3  P5  Ed 2 4?"},
      {"three programs, cut at the bank's end", 3, 126,
       "Replace U3  P127  Ed 2 126  . . .  U3  P128  Ed 2 127?"},
  };
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    library.clipboard.assign(static_cast<size_t>(c.clipboard), ProgramRecord());
    for (int k = 0; k < c.clipboard; ++k)
      (void)library.clipboard[static_cast<size_t>(k)].SetData(TransferRig::EditorProgram(11, k));
    // One lambda for both answers, so the queued answer is the one thing that differs between the
    // two runs. Bank 2 is User 3.
    const auto paste = [&] {
      library.CopyPasteToBank(carvelle_test::CurrentSession().write_queue(),
                              carvelle_test::CurrentSession().bank_signals(), 2, c.slot);
    };

    rig_.asker.Forget();
    rig_.asker.answers.push_back(carvelle::Answer::kNo);
    paste();
    ASSERT_EQ(rig_.asker.asked.size(), 1u) << "a No says nothing more";
    EXPECT_EQ(rig_.asker.asked[0].text, QString::fromLatin1(c.question));
    EXPECT_EQ(rig_.asker.asked[0].choices, carvelle::Choices::kYesNo);
    // The first target and the bank's last slot must be unchanged after No. In the second case
    // these two are the complete range of the paste.
    EXPECT_EQ(rig_.Stored(2, c.slot), TransferRig::EditorProgram(2, c.slot));
    EXPECT_EQ(rig_.Stored(2, 127), TransferRig::EditorProgram(2, 127));

    rig_.asker.Forget();
    rig_.asker.answers.push_back(carvelle::Answer::kYes);
    paste();
    EXPECT_EQ(rig_.asker.Texts().size(), 2) << "the question, then what was done";
    // The bound follows the cut at the bank's end: min(126 + 3, 128) is 128, so slots 126 and 127
    // are compared with clipboard programs 0 and 1, and the third has no place. For one program at
    // slot 4 just that slot is compared.
    for (int slot = c.slot; slot < std::min(c.slot + c.clipboard, 128); ++slot)
      EXPECT_EQ(rig_.Stored(2, slot), TransferRig::EditorProgram(11, slot - c.slot));
  }
  EXPECT_TRUE(rig_.midi.TakeSent().empty());
}

// Four routes write single programs into banks: exchange, replace, drag and drop, and loading a
// program file. Each is wrapped in a lambda that queues the answers it needs, so that one loop can
// check the stored programs, the message and the silence towards the instrument.
TEST_F(OfflineActions, WritesOfSingleProgramsIntoBanksFillTheComputersCopyAndSayItOnce) {
  const auto exchange = [] {
    Exchange().SetSourceA(0, 4);
    Exchange().SetSourceB(5, 9);
    Exchange().ExecuteExchange();
  };
  // A is the program that is copied and B the place it overwrites: U3 P2 goes to U4 P1, and the
  // expected result lists just the place of B as changed.
  const auto replace = [this] {
    rig_.asker.answers.push_back(carvelle::Answer::kYes);
    Exchange().SetSourceA(2, 1);
    Exchange().SetSourceB(3, 0);
    Exchange().ExecuteReplace();
  };
  // Three programs are gathered one by one and dropped together at slot 20 of bank 6. They must
  // land in the order they were added, in slots 20, 21 and 22.
  const auto drop = [this] {
    for (int k = 0; k < 3; ++k) {
      ProgramRecord program;
      (void)program.SetData(TransferRig::EditorProgram(10, k));
      carvelle_test::CurrentSession().library().DragAddProgram(program, k == 0);
    }
    rig_.asker.answers.push_back(carvelle::Answer::kOk);
    (void)carvelle_test::CurrentSession().library().DragToBankProgram(
        carvelle_test::CurrentSession().banks(),
        carvelle_test::CurrentSession().edit_buffer().undo_history(),
        carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().bank_signals(),
        carvelle_test::CurrentSession().output(), "Obj_Library", 6, 20);
  };
  // The ASSERT needs a function that returns void, which this lambda is. Its failure leaves the
  // lambda and not the test, so the checks in the loop still run.
  const auto load = [] {
    ASSERT_TRUE(FileLoading::LoadProgramSingleFile(carvelle_test::CurrentSession().banks(),
                                                   carvelle_test::CurrentSession().edit_buffer(),
                                                   carvelle_test::CurrentSession().questions(),
                                                   carvelle_test::CurrentSession().output(),
                                                   TransferRig::EditorProgram(11, 0), 7, 100,
                                                   &carvelle_test::CurrentSession().bank_signals())
                    .ok());
  };
  struct Case {
    const char* name;
    std::function<void()> run;
    const char* done;
    // Runs parallel to the programs below: programs[k] is expected at places[k], so both lists
    // must have the same length. The cases run on the same banks one after the other, which is why
    // their places do not overlap.
    std::vector<std::pair<int, int>> places;  // (bank, slot) changed
    std::vector<QByteArray> programs;        // what they hold now
  } const cases[] = {
      {"exchange", exchange, "The computer's copy of the banks now holds the exchanged programs U1  P5 and F2  P10.",
       {{0, 4}, {5, 9}}, {TransferRig::EditorProgram(5, 9), TransferRig::EditorProgram(0, 4)}},
      {"replace", replace, "The computer's copy of U4  P1 now holds the program of U3  P2.", {{3, 0}},
       {TransferRig::EditorProgram(2, 1)}},
      {"drop", drop, "The computer's copy of Bank Factory 3 now holds the 3 dropped programs.",
       {{6, 20}, {6, 21}, {6, 22}},
       {TransferRig::EditorProgram(10, 0), TransferRig::EditorProgram(10, 1), TransferRig::EditorProgram(10, 2)}},
      {"program file", load, "The computer's copy of F4  P101 now holds the loaded program.", {{7, 100}},
       {TransferRig::EditorProgram(11, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig_.asker.Forget();
    c.run();
    // One message for the whole action, after its question if it asks one.
    ASSERT_FALSE(rig_.asker.Texts().isEmpty());
    // The closing message comes last, so the check takes the end of the list and leaves room for a
    // question before it.
    EXPECT_EQ(rig_.asker.Texts().back(), NotWrittenText(QString::fromLatin1(c.done)));
    // Counts the notices about the instrument. A notice for each program written would give three
    // for the drop and two for the exchange instead of one.
    EXPECT_EQ(rig_.asker.Texts().filter(QStringLiteral("not connected")).size(), 1);
    for (size_t k = 0; k < c.places.size(); ++k) {
      EXPECT_EQ(rig_.Stored(c.places[k].first, c.places[k].second), c.programs[k]);
    }
    EXPECT_TRUE(rig_.midi.TakeSent().empty()) << "nothing went to the instrument";
  }
}

}  // namespace
