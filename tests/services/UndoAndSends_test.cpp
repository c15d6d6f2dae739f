// Whole-program sends of the edit buffer and the undo history behind them.
#include <gtest/gtest.h>

#include "format/SevenBitPacking.h"
#include "model/EditBuffer.h"
#include "model/ProgramDisplay.h"
#include "model/ProgramParameters.h"
#include "model/UndoCaptions.h"
#include "services/ProgramMessages.h"
#include "support/EditBufferRig.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"
#include "support/TransferRig.h"

using carvelle::EditCommand;
using carvelle_test::EditBufferRig;
using carvelle_test::PatternProgram;

namespace {

ProgramRecord& Edit() { return carvelle_test::CurrentSession().edit_buffer().program(); }
UndoHistory& Undo() { return carvelle_test::CurrentSession().edit_buffer().undo_history(); }

// The Edit menu's captions as the undo history announces them.
struct Captions : QObject {
  // Only announced captions get in here. The starting texts are local defaults, so a test that
  // still sees them knows that no caption was sent. Passing this as the context ends the
  // connections when the object goes.
  Captions() {
    const carvelle::UndoCaptions& captions = carvelle_test::CurrentSession().undo_captions();
    connect(&captions, &carvelle::UndoCaptions::UndoCaptionChanged, this,
            [this](const QString& c) { undo = c; });
    connect(&captions, &carvelle::UndoCaptions::RedoCaptionChanged, this,
            [this](const QString& c) { redo = c; });
  }
  QString undo = "Undo", redo = "Redo";
};

ProgramRecord Loaded(uint32_t seed) {
  ProgramRecord p;
  EXPECT_TRUE(p.SetData(PatternProgram(seed)));
  return p;
}

}  // namespace

TEST(Sends, SendEditProgramSendsTheArgumentAndCopiesOnlyWhenAsked) {
  EditBufferRig rig;
  Captions captions;
  const QByteArray own = Edit().Data();
  const ProgramRecord other = Loaded(9);

  // With false the argument is sent and the edit buffer keeps its own program.
  Edit().SendEditProgram(other, false);
  auto sent = rig.SentSysex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], ProgramMessages::FormatPxProgramEdit(other));
  EXPECT_EQ(Edit().Data(), own);
  // With a trailing space this is the caption of a history that has been reset. One that has
  // merely run out reads "Can't Undo" without the space, so the two texts must not be merged.
  EXPECT_EQ(captions.undo, QStringLiteral("Can't Undo "));
  EXPECT_TRUE(rig.log.isEmpty());

  Edit().SendEditProgram(other, true);
  EXPECT_EQ(Edit().Data(), other.Data());
  EXPECT_EQ(rig.log, QStringList{"Voice_Display"});
  // Reading the sent messages also empties the record, so this counts only the second send.
  EXPECT_EQ(rig.SentSysex().size(), 1u);
  EXPECT_TRUE(rig.SentNrpns().empty());

  // The edit buffer sent as itself stays as it is.
  Edit().SendEditProgram(Edit(), true);
  EXPECT_EQ(Edit().Data(), other.Data());
}

TEST(Sends, NothingGoesOutForAProgramThatWasNeverLoaded) {
  EditBufferRig rig;
  const QByteArray own = Edit().Data();
  // The copy is asked for, but a program without data is turned down before anything is copied or
  // sent.
  Edit().SendEditProgram(ProgramRecord(), true);
  EXPECT_EQ(Edit().Data(), own);
  EXPECT_TRUE(rig.SentSysex().empty());
  ProgramMessages::SendWriteProgram(carvelle_test::CurrentSession().banks(),
                                    carvelle_test::CurrentSession().edit_buffer().undo_history(),
                                    carvelle_test::CurrentSession().output(), ProgramRecord(), 0, 0,
                                    &carvelle_test::CurrentSession().bank_signals());
  EXPECT_TRUE(rig.SentSysex().empty());
  // The write is refused as a whole, so the slot does not become a loaded program either.
  EXPECT_FALSE(carvelle_test::CurrentSession().banks()[0][0].OK());
}

TEST(Sends, BulkEditRecordsTheProgramBeforeTheChangeAndSendsTheProgramAfter) {
  EditBufferRig rig;
  // A plain send records no undo step; only the message goes out.
  Edit().SendEdit();
  EXPECT_EQ(Undo().UndoCount(), 0);
  EXPECT_EQ(rig.SentSysex().size(), 1u);
  const QByteArray before = Edit().Data();
  // BulkEdit saves the program, runs the function and then sends the result. Saving after the
  // function had run would leave undo nothing to go back to.
  Edit().BulkEdit(EditCommand::kTemplate, QStringLiteral("Filter Change"),
                  [] { Edit().data_bytes[300] ^= 0x55; });
  const QByteArray after = Edit().Data();
  ASSERT_NE(after, before);
  EXPECT_EQ(Undo().UndoCount(), 1);
  EXPECT_EQ(Undo().DescriptionOf(0), QStringLiteral("Filter Change"));
  const auto sent = rig.SentSysex();
  ASSERT_EQ(sent.size(), 1u);
  // Unpacking the message gives back the 4096 bytes, which shows that it was built after the
  // change and not from the saved program.
  EXPECT_EQ(SevenBitPacking::UnPackData(sent[0]), after);
  Undo().FunctionUndo();
  EXPECT_EQ(Edit().Data(), before);
  Undo().FunctionRedo();
  EXPECT_EQ(Edit().Data(), after);
}

TEST(Sends, SendUndoRefusesABlockOfTheWrongSize) {
  EditBufferRig rig;
  const QByteArray own = Edit().Data();
  // One byte short of a program. The block is dropped whole, with no partial copy and no message.
  Edit().SendUndo(QByteArray(4095, '\0'));
  EXPECT_EQ(Edit().Data(), own);
  EXPECT_TRUE(rig.SentSysex().empty());
}

TEST(Sends, WriteProgramStoresAnIndependentCopyAndSendsTheSlotDump) {
  EditBufferRig rig;
  carvelle_test::BankRefreshes lists;
  ProgramRecord program = Loaded(11);
  // Bank 7, program 127 is a valid slot at the upper end of both ranges. The next two calls go one
  // past it, first in the bank and then in the program.
  ProgramMessages::SendWriteProgram(carvelle_test::CurrentSession().banks(),
                                    carvelle_test::CurrentSession().edit_buffer().undo_history(),
                                    carvelle_test::CurrentSession().output(), program, 7, 127,
                                    &carvelle_test::CurrentSession().bank_signals());
  ProgramMessages::SendWriteProgram(carvelle_test::CurrentSession().banks(),
                                    carvelle_test::CurrentSession().edit_buffer().undo_history(),
                                    carvelle_test::CurrentSession().output(), program, 8, 0,
                                    &carvelle_test::CurrentSession().bank_signals());
  ProgramMessages::SendWriteProgram(carvelle_test::CurrentSession().banks(),
                                    carvelle_test::CurrentSession().edit_buffer().undo_history(),
                                    carvelle_test::CurrentSession().output(), program, 0, 128,
                                    &carvelle_test::CurrentSession().bank_signals());
  // Without a signals object the program is still sent, but no bank refresh is announced.
  ProgramMessages::SendWriteProgram(carvelle_test::CurrentSession().banks(),
                                    carvelle_test::CurrentSession().edit_buffer().undo_history(),
                                    carvelle_test::CurrentSession().output(), program, 3, 5,
                                    nullptr);
  const auto sent = rig.SentSysex();
  // Four calls, two messages: the calls for bank 8 and for program 128 send nothing.
  ASSERT_EQ(sent.size(), 2u);
  // Two bytes longer than the edit buffer dump of 4688. Bytes 4 and 5 hold the bank and the
  // program, here 07 and 7F, which is 127.
  EXPECT_EQ(sent[0].size(), 4690);
  EXPECT_EQ(sent[0].mid(4, 2), QByteArray::fromHex("077F"));
  EXPECT_EQ(sent[1].mid(4, 2), QByteArray::fromHex("0305"));
  // Bank 3 was written too, but with no signals object, so 7 is the only refresh.
  EXPECT_EQ(lists.banks, std::vector<int>{7});
  // Changing the caller's program afterwards must not reach the bank, which has to hold its own
  // copy.
  program.data_bytes[0] ^= 0xFF;
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[7][127].Data(), PatternProgram(11));
  EXPECT_FALSE(carvelle_test::CurrentSession().banks()[8][0].OK());
}

TEST(UndoHistory, RunsOfOneParameterAreOneStep) {
  EditBufferRig rig;
  Captions captions;
  // Repeated changes of one parameter, as when a control is dragged, join into one step as long as
  // no other step comes between them.
  for (int v = 0; v < 50; ++v) Undo().AddParam(carvelle_test::CurrentSession().parameters(), 172);
  EXPECT_EQ(Undo().UndoCount(), 1);
  Undo().AddParam(carvelle_test::CurrentSession().parameters(), 173);
  // Parameter 172 again, but 173 was recorded in between, so this starts a third step.
  Undo().AddParam(carvelle_test::CurrentSession().parameters(), 172);
  EXPECT_EQ(Undo().UndoCount(), 3);
  EXPECT_EQ(captions.undo,
            QStringLiteral("Undo ") +
                carvelle_test::CurrentSession().parameters().param_defs[172].caption_text);
  // AddOnce joins a repeat of the same call, while AddMParams records a step each time even with
  // equal text: 3 + 1 + 2 = 6.
  Undo().AddOnce(14, EditCommand::kEnvelope);
  Undo().AddOnce(14, EditCommand::kEnvelope);
  Undo().AddMParams(EditCommand::kSequencerFunction, QStringLiteral("riffs"));
  Undo().AddMParams(EditCommand::kSequencerFunction, QStringLiteral("riffs"));
  EXPECT_EQ(Undo().UndoCount(), 6);
}

TEST(UndoHistory, UndoAndRedoRestoreAndSendWholePrograms) {
  EditBufferRig rig;
  Captions captions;
  const QByteArray first = Edit().Data();
  // A step is recorded before the edit it names and holds the program as it was then. So "one"
  // holds first, "two" holds second and "three" holds third.
  Undo().AddMParams(EditCommand::kSequencerFunction, QStringLiteral("one"));
  Edit().data_bytes[1] = 1;
  const QByteArray second = Edit().Data();
  Undo().AddMParams(EditCommand::kSequencerFunction, QStringLiteral("two"));
  Edit().data_bytes[2] = 2;
  const QByteArray third = Edit().Data();
  Undo().AddMParams(EditCommand::kSequencerFunction, QStringLiteral("three"));
  Edit().data_bytes[3] = 3;
  const QByteArray now = Edit().Data();

  // Undoing "three" brings back the program saved with it and keeps the current one for redo. The
  // undo caption moves on to the step below.
  Undo().FunctionUndo();
  EXPECT_EQ(Edit().Data(), third);
  EXPECT_EQ(captions.undo, QStringLiteral("Undo two"));
  EXPECT_EQ(captions.redo, QStringLiteral("Redo three"));
  auto sent = rig.SentSysex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(SevenBitPacking::UnPackData(sent[0]), third);
  // Undo sends the whole program as one dump and no single parameter changes.
  EXPECT_TRUE(rig.SentNrpns().empty());

  Undo().FunctionRedo();
  EXPECT_EQ(Edit().Data(), now);
  EXPECT_EQ(captions.undo, QStringLiteral("Undo three"));
  EXPECT_EQ(captions.redo, QStringLiteral("Can't Redo"));
  Undo().FunctionUndo();
  EXPECT_EQ(Edit().Data(), third);
  // Two more undos, of "two" and then "one", reach the program from before the first step.
  Undo().FunctionUndo();
  Undo().FunctionUndo();
  EXPECT_EQ(Edit().Data(), first);
  EXPECT_EQ(captions.undo, QStringLiteral("Can't Undo"));  // nothing left to undo
  EXPECT_EQ(captions.redo, QStringLiteral("Redo one"));
  // Drops the messages of the undos above, so that the next check sees only what the extra undo
  // sends.
  rig.SentSysex();
  Undo().FunctionUndo();  // nothing left
  EXPECT_EQ(Edit().Data(), first);
  EXPECT_TRUE(rig.SentSysex().empty());

  // A new step drops the redo stack.
  Undo().AddMParams(EditCommand::kSequencerFunction, QStringLiteral("new"));
  // "one", "two" and "three" were all waiting for redo. They were based on a program that the new
  // step has left behind.
  EXPECT_EQ(Undo().RedoCount(), 0);
  EXPECT_EQ(captions.redo, QStringLiteral("Can't Redo"));
  (void)second;
}

TEST(UndoHistory, TheOldestTenStepsGoWhenTheHistoryIsFull) {
  EditBufferRig rig;
  // Step i is recorded after byte 0 is set to i, so the byte in a saved program tells which step
  // it belongs to.
  for (int i = 0; i < 101; ++i) {
    Edit().data_bytes[0] = static_cast<uint8_t>(i);
    Undo().AddMParams(EditCommand::kSequencerFunction, QString::number(i));
  }
  // 101 steps still fit; trimming starts with the next one.
  EXPECT_EQ(Undo().UndoCount(), 101);
  Undo().AddMParams(EditCommand::kSequencerFunction, QStringLiteral("101"));
  // Ten old steps go and one new one comes in: 101 - 10 + 1 = 92. Steps "0" to "9" are lost, so
  // index 0 is now "10".
  EXPECT_EQ(Undo().UndoCount(), 92);
  EXPECT_EQ(Undo().DescriptionOf(0), QStringLiteral("10"));
  EXPECT_EQ(Undo().DescriptionOf(91), QStringLiteral("101"));
  for (int i = 0; i < 3; ++i) Undo().FunctionUndo();
  // Step "101" was recorded with byte 0 still at 100, so the three undos bring back 100, 100 and
  // 99.
  EXPECT_EQ(Edit().data_bytes[0], 99);
}

TEST(UndoHistory, ResetTotalMarksOnceAndKeepsTheSteps) {
  EditBufferRig rig;
  Captions captions;
  Undo().AddMParams(EditCommand::kSequencerFunction, QStringLiteral("a"));
  Undo().ResetTotal();
  EXPECT_EQ(captions.undo, QStringLiteral("Can't Undo "));
  EXPECT_EQ(captions.redo, QStringLiteral("Can't Redo "));
  // Emptied by hand, so that any further announcement would show. The second reset must stay
  // silent.
  captions.undo.clear();
  Undo().ResetTotal();
  EXPECT_TRUE(captions.undo.isEmpty());
  // The reset only marks the history; the recorded step is still there.
  EXPECT_EQ(Undo().UndoCount(), 1);

  // While the menu reads "Can't Undo " the command keeps to it; the next
  // recorded step makes the history usable again.
  const QByteArray loaded = Edit().Data();
  // The marked history refuses to undo although it holds a step, so the loaded program stays and
  // nothing is sent.
  Undo().FunctionUndo();
  EXPECT_EQ(Edit().Data(), loaded);
  EXPECT_TRUE(rig.SentSysex().empty());
  Undo().AddMParams(EditCommand::kSequencerFunction, QStringLiteral("b"));
  // Adding one is sure to change the byte, as the cast wraps 255 to 0.
  Edit().data_bytes[7] = static_cast<uint8_t>(Edit().data_bytes[7] + 1);
  Undo().FunctionUndo();
  EXPECT_EQ(Edit().Data(), loaded);
  EXPECT_EQ(rig.SentSysex().size(), 1u);
  // Step "a" from before the reset is within reach again once "b" has been undone.
  EXPECT_EQ(captions.undo, QStringLiteral("Undo a"));
}

TEST(Sends, TestDataShowsTheReferenceBesideTheProgramsDump) {
  EditBufferRig rig;
  std::vector<QByteArray> shown;  // the blocks the comparison shows, in order
  // Serves as the context of the connection. It is declared after shown and so destroyed before
  // it, which ends the connection while the vector the lambda writes to still exists.
  const QObject compare;
  QObject::connect(&carvelle_test::CurrentSession().edit_buffer().display(),
                   &carvelle::ProgramDisplay::DumpChecked, &compare,
                   [&shown](const QByteArray& reference, const QByteArray& dump) {
                     shown.push_back(reference);
                     shown.push_back(dump);
                   });
  ProgramRecord p;
  const QByteArray reference = QByteArray::fromHex("F0013003F7");
  // TestData loads the given bytes into the program, then announces the reference unchanged
  // together with the dump it builds from that program.
  p.TestData(carvelle_test::CurrentSession().edit_buffer().display(), PatternProgram(12),
             reference);
  EXPECT_EQ(p.Data(), PatternProgram(12));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], reference);
  EXPECT_EQ(shown[1], ProgramMessages::FormatPxProgramEdit(p));
  // The dump is built for comparison only and does not go out.
  EXPECT_TRUE(rig.SentSysex().empty());
}
