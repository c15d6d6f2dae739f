/*
 * Checks which edit buffer announcements are passed on as MIDI. The sender is connected to a
 * buffer once; then a parameter and a whole program are announced under each change origin, and
 * the rig is read for NRPNs and SysEx dumps. The editor's turn comes first, so the later empty
 * results also show that nothing is left over or sent late.
 */
#include "midi/EditBufferSends.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/EditBuffer.h"
#include "model/ProgramRecord.h"
#include "services/ProgramMessages.h"
#include "support/EditBufferRig.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"

using carvelle::ChangeOrigin;
using carvelle::ChangeOriginScope;
using carvelle::EditBuffer;
using Nrpns = std::vector<std::pair<int, int>>;

// Only the editor's changes reach the instrument, once each and with the
// bytes announced.
TEST(EditBufferSends, OnlyTheEditorsChangesGoToTheInstrument) {
  carvelle_test::EditBufferRig rig;
  EditBuffer buffer;
  carvelle::SendEditBufferChanges(carvelle_test::SessionMidi(), buffer);
  ProgramRecord program;
  ASSERT_TRUE(program.SetData(carvelle_test::PatternProgram(7)));
  const QByteArray dump = ProgramMessages::FormatPxProgramEdit(program);
  for (const ChangeOrigin origin :
       {ChangeOrigin::kEditor, ChangeOrigin::kInstrument, ChangeOrigin::kShown}) {
    SCOPED_TRACE(static_cast<int>(origin));
    const bool sent = origin == ChangeOrigin::kEditor;
    {
      // AnnounceParameter takes its origin from this scope, while AnnounceProgram is given its
      // origin as an argument and runs after the scope has ended.
      const ChangeOriginScope scope(&buffer, origin);
      buffer.AnnounceParameter(2100, 77);
    }
    buffer.AnnounceProgram(dump, origin);
    EXPECT_EQ(rig.SentNrpns(), (sent ? Nrpns{{2100, 77}} : Nrpns{}));
    EXPECT_EQ(rig.SentSysex(), (sent ? std::vector<QByteArray>{dump} : std::vector<QByteArray>{}));
  }
}
