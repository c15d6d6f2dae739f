// Received NRPNs and program changes reach the edit buffer through the
// ordinary single-parameter change, limited to each parameter's range, and
// nothing is echoed back.
#include "services/EditBufferTarget.h"

#include <gtest/gtest.h>

#include "model/EditorMemory.h"
#include "model/ProgramParameters.h"
#include "services/MidiSetupTimers.h"
#include "support/EditBufferRig.h"
#include "support/ProgramBytes.h"

using carvelle_test::EditBufferRig;

namespace {

ProgramRecord& Edit() { return EditorMemory::State().edit_buffer; }

}  // namespace

TEST(EditBufferTarget, ReceivedChangesAreAppliedLimitedAndNotEchoed) {
  struct Case {
    const char* name;
    int nrpn, value;
    int byte, stored;
  };
  // Layer B starts 2048 above layer A. A 16-bit value is stored high byte first: 999 = 3 * 256 +
  // 231, so byte 7 gets 3 and byte 8 gets 231. The received 16383 is limited to 999 before it is
  // split, and a cutoff of 16000 ends at 164.
  const Case cases[] = {
      {"cutoff of layer A", 172, 90, 172, 90},
      {"cutoff above its range", 172, 16000, 172, 164},
      {"16-bit START of layer B", 2048 + 7, 999, 2048 + 7, 3},
      {"16-bit value above 999", 7, 16383, 8, 231},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBufferRig rig;
    carvelle::ConnectEditBuffer();
    MidiSetupTimers::Get().FirePar(c.nrpn, c.value);
    EXPECT_EQ(Edit().DATA[c.byte], c.stored);
    EXPECT_TRUE(rig.SentNrpns().empty());
    // Takes out the target again, so that it does not stay set beyond this case.
    MidiSetupTimers::Get().SetReceivedChangeTarget(nullptr);
  }
}

TEST(EditBufferTarget, SwitchesAndProgramChangesFollowTheInstrument) {
  EditBufferRig rig;
  carvelle::EditBufferTarget link;
  link.SetSequencerOnOff(0, true);
  EXPECT_EQ(Edit().sequencer_state, 1);
  link.SetCurrentLayer(1);
  EXPECT_EQ(Edit().edited_layer, 1);
  link.SetUnisonMaximum(16);
  // The maximum goes into the shared parameter table, in the definition of parameter 124.
  EXPECT_EQ(ProgramParameters::Table().param_defs[124].Max, 16);
  EXPECT_TRUE(rig.SentNrpns().empty());

  const QByteArray before = Edit().getData();
  link.LoadStoredProgram(3, 7);  // never filled: the edit buffer stays
  EXPECT_EQ(Edit().getData(), before);
  ASSERT_TRUE(EditorMemory::State().stored_banks[3][7].SetData(carvelle_test::PatternProgram(33)));
  link.LoadStoredProgram(3, 7);
  EXPECT_EQ(Edit().getData(), carvelle_test::PatternProgram(33));
  EXPECT_TRUE(rig.SentSysex().empty());
  // The buffer holds the program loaded just before, so a load from this bank that changed
  // anything would show.
  link.LoadStoredProgram(12, 0);
  EXPECT_EQ(Edit().getData(), carvelle_test::PatternProgram(33));
}
