/*
 * Checks how an edit buffer reports changes and how it is tied to its program and undo history.
 * Listeners connected to its signals collect what is announced, and the tests compare the
 * collected lists. A scope object sets the origin that goes out with an announcement and puts the
 * former one back when it ends. The announcer link belongs to one record: copying a record leaves
 * the link behind, and assigning over a record keeps the link it has.
 */
#include "model/EditBuffer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "model/ProgramRecord.h"

using carvelle::ChangeOrigin;
using carvelle::ChangeOriginScope;
using carvelle::EditBuffer;

TEST(EditBuffer, ChangesCarryTheOriginInForceAndScopesNestAndUnwind) {
  EditBuffer buffer;
  std::vector<ChangeOrigin> origins;
  QObject::connect(&buffer, &EditBuffer::ParameterChanged,
                   [&origins](int, int, ChangeOrigin origin) { origins.push_back(origin); });
  buffer.AnnounceParameter(1, 1);
  {
    const ChangeOriginScope received(&buffer, ChangeOrigin::kInstrument);
    buffer.AnnounceParameter(1, 2);
    {
      const ChangeOriginScope shown(&buffer, ChangeOrigin::kShown);
      buffer.AnnounceParameter(1, 3);
    }
    // The inner scope's end does not end the outer one.
    buffer.AnnounceParameter(1, 4);
    EXPECT_TRUE(buffer.FollowingOutsideChange());
  }
  // The throw ends the scope by unwinding, so the announcement of 5 below must carry kEditor
  // again.
  EXPECT_THROW(
      {
        const ChangeOriginScope shown(&buffer, ChangeOrigin::kShown);
        throw std::runtime_error("a view failed");
      },
      std::runtime_error);
  buffer.AnnounceParameter(1, 5);
  EXPECT_EQ(origins, (std::vector<ChangeOrigin>{ChangeOrigin::kEditor, ChangeOrigin::kInstrument,
                                                ChangeOrigin::kShown, ChangeOrigin::kInstrument,
                                                ChangeOrigin::kEditor}));
  EXPECT_FALSE(buffer.FollowingOutsideChange());
  // Without a buffer a scope changes nothing and nothing follows outside.
  const ChangeOriginScope none(nullptr, ChangeOrigin::kInstrument);
  EXPECT_FALSE(carvelle::FollowingOutsideChange(nullptr));
}

TEST(EditBuffer, OnlyTheRecordItWasSetOnAnnouncesCopiesNever) {
  EditBuffer buffer;
  ProgramRecord edit;
  edit.SetChanges(&buffer);
  const ProgramRecord copy = edit;
  EXPECT_EQ(copy.Changes(), nullptr);
  ProgramRecord assigned;
  assigned = edit;
  EXPECT_EQ(assigned.Changes(), nullptr);
  // Loading or resetting the record keeps its announcer.
  edit = ProgramRecord();
  // The source has no announcer of its own, and that null must not be carried over into edit.
  edit.CopyFrom(copy);
  EXPECT_EQ(edit.Changes(), &buffer);
}

TEST(EditBuffer, OwnsItsProgramWhichAnnouncesThroughItAndWhichItsUndoHistoryStepsOver) {
  EditBuffer buffer;
  ProgramRecord& program = buffer.program();
  EXPECT_EQ(program.Changes(), &buffer);
  // Fills the program with ones, so that an undo of the 9 written below can be told by the 1 that
  // returns.
  ASSERT_TRUE(program.SetData(QByteArray(carvelle::kProgramSize, '\1')));
  std::vector<QByteArray> sent;
  // Connected after the first fill. The assignment and the fill in the second pass run with it
  // connected and must add nothing, or the final count would exceed 2.
  QObject::connect(&buffer, &EditBuffer::ProgramReplaced,
                   [&sent](const QByteArray& dump, ChangeOrigin) { sent.push_back(dump); });
  for (const bool renewed : {false, true}) {
    SCOPED_TRACE(renewed ? "after a renew" : "as made");
    if (renewed) {
      // A renew of the history and a program assigned keep both links.
      buffer.undo_history().Constructor();
      program = ProgramRecord();
      ASSERT_TRUE(program.SetData(QByteArray(carvelle::kProgramSize, '\1')));
      EXPECT_EQ(program.Changes(), &buffer);
    }
    // The undo step has to be added before the byte changes, as it is the earlier value that the
    // undo brings back.
    buffer.undo_history().AddMParams(carvelle::EditCommand::kRename);
    program.data_bytes[0] = 9;
    buffer.undo_history().FunctionUndo();
    EXPECT_EQ(program.data_bytes[0], 1);
  }
  EXPECT_EQ(sent.size(), 2u);  // each undo sends the program back as one dump
}
