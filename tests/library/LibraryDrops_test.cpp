/*
 * Drops dragged library programs onto bank slots and checks the question asked, the slots written,
 * the dumps sent to the instrument and what is left in the drag list. Drag fills the list,
 * DragToBankProgram asks and then writes, and Dumps counts what reached the MIDI output. Its
 * returned text is empty unless the drop is refused with a message, so a No or a foreign kind of
 * drag also gives an empty text. The banks and library belong to the session, so changes made by
 * one case are still there in the next.
 */
#include <gtest/gtest.h>

#include "model/ProgramBanks.h"
#include "services/MidiSetupTimers.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"
#include "support/MidiTestRig.h"
#include "support/ProgramBytes.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"

namespace {

using carvelle_test::MidiTestRig;

ProgramRecord Named(const QString& name, uint32_t seed) {
  ProgramRecord p;
  (void)p.SetData(carvelle_test::PatternProgram(seed));
  p.SetNameA(name);
  return p;
}

class DropOnBankSlots : public ::testing::Test {
 protected:
  DropOnBankSlots() {
    // Known names in the banks used below let the tests predict the question's text and notice a
    // slot that was overwritten.
    for (int bank : {0, 2, 9}) {
      for (int slot = 0; slot < 128; ++slot) {
        carvelle_test::CurrentSession().banks()[bank][slot] =
            Named(QString("Old %1").arg(slot), 1000 + slot);
      }
    }
    asker.standing = carvelle::Answer::kOk;
    // Comes before TakeSent, so anything sent while going on line is not counted as a dump.
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).SetOnLine();  // the drops write into the instrument
    rig_.TakeSent();
  }
  // Program dumps sent since the last call (the transport slices them).
  int Dumps() {
    // The slices are joined first, then F0 bytes are counted. Each SysEx message starts with one
    // F0, and its data bytes stay below 80 hex, so the count equals the number of messages however
    // they were cut.
    QByteArray sent;
    for (const QByteArray& packet : rig_.TakeSent()) sent += packet;
    return static_cast<int>(sent.count(char(0xF0)));
  }
  void Drag(int count) {
    // Only the first program restarts the list; the others are appended.
    for (int k = 0; k < count; ++k) lib.DragAddProgram(Named(QString("D%1").arg(k), k + 1), k == 0);
  }

  MidiTestRig rig_;
  ProgramLibrary& lib = carvelle_test::CurrentSession().library();
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
};

TEST_F(DropOnBankSlots, YesWritesFromTheSlotUpTo127AndEmptiesTheDragList) {
  struct Case {
    const char* name;
    int count, slot;
    const char* question;
    // Programs that fit from the slot to 127. Four dropped at 126 fill 126 and 127 and the other
    // two are dropped, so 2 dumps go out. The question counts slots from 1, hence P127 for slot
    // 126.
    int written;
  } const cases[] = {
      {"four at 126", 4, 126, "Replace: U1  P127 Old 126...  ...U1  P128 Old 127?", 2},
      {"three at 127", 3, 127, "Replace: U1  P128 Old 127...  ...U1  P128 Old 127?", 1},
      {"one at 0", 1, 0, "Replace: U1  P1 Old 0?", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drag(c.count);
    asker.Forget();
    EXPECT_EQ(
        lib.DragToBankProgram(carvelle_test::CurrentSession().banks(),
                              carvelle_test::CurrentSession().edit_buffer().undo_history(),
                              carvelle_test::CurrentSession().questions(),
                              carvelle_test::CurrentSession().bank_signals(),
                              carvelle_test::CurrentSession().output(), "Obj_Library", 0, c.slot),
        "");
    EXPECT_EQ(asker.asked, (std::vector<carvelle::Question>{{c.question, carvelle::Choices::kOkNo}}));
    EXPECT_EQ(Dumps(), c.written);
    EXPECT_EQ(carvelle_test::CurrentSession().banks()[0][c.slot].TrimName(), "D0");
    EXPECT_EQ(lib.DragCount(), 0);
    // Puts the old names back for the next case: the first one overwrites slot 127, which the
    // second expects to find as "Old 127". Only the names are restored, not the other bytes.
    for (int slot = c.slot; slot < 128; ++slot) {
      carvelle_test::CurrentSession().banks()[0][slot].SetNameA(QString("Old %1").arg(slot));
    }
  }
}

TEST_F(DropOnBankSlots, RefusedDropsWriteNothingAndKeepTheDragList) {
  Drag(2);
  struct Case {
    const char* name;
    const char* kind;
    int bank;
    // asked means the replace question appears; refused means a text comes back instead. The first
    // two cases do neither and end silently.
    bool asked, refused;
  } const cases[] = {
      {"bank drag", "Obj_Bank", 0, false, false},
      {"other kind", "text", 0, false, false},
      {"answer No", "Obj_Program", 2, true, false},
      {"Add-on bank", "Obj_Program", 9, false, true},
  };
  asker.standing = carvelle::Answer::kNo;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asker.Forget();
    EXPECT_EQ(lib.DragToBankProgram(carvelle_test::CurrentSession().banks(),
                                    carvelle_test::CurrentSession().edit_buffer().undo_history(),
                                    carvelle_test::CurrentSession().questions(),
                                    carvelle_test::CurrentSession().bank_signals(),
                                    carvelle_test::CurrentSession().output(), c.kind, c.bank, 5)
                  .isEmpty(),
              !c.refused);
    EXPECT_EQ(asker.asked.size(), c.asked ? 1u : 0u);
    EXPECT_EQ(Dumps(), 0);
    EXPECT_EQ(carvelle_test::CurrentSession().banks()[c.bank][5].TrimName(), "Old 5");
    // Kept by every case, which is why one Drag(2) before the loop serves them all.
    EXPECT_EQ(lib.DragCount(), 2);
  }
}

}  // namespace
