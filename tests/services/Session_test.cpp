#include "services/Session.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <utility>
#include <vector>

#include "io/ResourceFiles.h"
#include "model/BasicProgramA.h"
#include "model/EditBuffer.h"
#include "model/ParameterEdit.h"
#include "model/ProgramRecord.h"
#include "resources/DefaultResources.h"
#include "services/ProgramMessages.h"
#include "support/EditBufferRig.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"

using carvelle::ChangeOrigin;
using carvelle::ChangeOriginScope;
using carvelle::Session;
using Nrpns = std::vector<std::pair<int, int>>;

namespace {

ProgramRecord& Edit() { return carvelle_test::CurrentSession().edit_buffer().program(); }

// An editor's change of parameter 100 through the model's edit path.
void EditParameter(int value) {
  ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 100, 0, 100,
                                 value, true);
}

}  // namespace

// The model announces through the newest Session's edit buffer, whose
// editor changes reach that Session's transport once each; shown values
// stay home. When the Session goes, the one before it takes the program
// back.
TEST(Session, OwnsTheEditBufferWhoseEditorChangesReachTheTransport) {
  carvelle_test::EditBufferRig outer_rig;
  carvelle::EditBuffer* const before = Edit().Changes();
  ASSERT_EQ(before, &carvelle_test::CurrentSession().edit_buffer());
  {
    carvelle_test::SessionForTest made;
    Session& session = made.session();
    carvelle_test::EditBufferRig rig;
    ASSERT_EQ(Edit().Changes(), &session.edit_buffer());
    EditParameter(9);
    EXPECT_EQ(rig.SentNrpns(), (Nrpns{{100, 9}}));
    {
      const ChangeOriginScope shown(&session.edit_buffer(), ChangeOrigin::kShown);
      EditParameter(10);
    }
    EXPECT_EQ(rig.SentNrpns(), Nrpns{});
    ProgramRecord program;
    ASSERT_TRUE(program.SetData(carvelle_test::PatternProgram(3)));
    Edit().SendEditProgram(program, true);
    EXPECT_EQ(rig.SentSysex(),
              std::vector<QByteArray>{ProgramMessages::FormatPxProgramEdit(program)});
  }
  EXPECT_EQ(outer_rig.SentNrpns(), Nrpns{});
  EXPECT_EQ(outer_rig.SentSysex(), std::vector<QByteArray>{});
  EXPECT_EQ(Edit().Changes(), before);
  EditParameter(11);
  EXPECT_EQ(outer_rig.SentNrpns(), (Nrpns{{100, 11}}));
}

// Each Session has its own edit buffer, origin, connections and module
// state: a change announced through one is sent once, whatever the other
// does, and the built-in data the inner one handed in goes with it.
TEST(Session, TwoSessionsShareNoState) {
  QTemporaryDir empty;  // no data files: every accessor falls back
  const auto use_no_data_files = [&empty] {
    carvelle::ResourceFiles::Reset(carvelle_test::SessionIo().resource_files);
    carvelle::ResourceFiles::SetSourceFolderForTesting(carvelle_test::SessionIo().resource_files,
                                                       empty.path());
  };
  constexpr auto kMarker = [] { return QByteArray(carvelle::kProgramSize, '\x11'); };
  carvelle::ResourceFiles::BuiltInData marked;
  marked.basic_program = kMarker;
  Session& outer = carvelle_test::CurrentSession();
  use_no_data_files();
  carvelle_test::EditBufferRig outer_rig;
  {
    carvelle_test::SessionForTest made(marked);
    Session& inner = made.session();
    use_no_data_files();
    carvelle_test::EditBufferRig rig;
    EXPECT_NE(&inner.edit_buffer(), &outer.edit_buffer());
    const ChangeOriginScope from_instrument(&outer.edit_buffer(), ChangeOrigin::kInstrument);
    EXPECT_FALSE(inner.edit_buffer().FollowingOutsideChange());
    EditParameter(20);
    EXPECT_EQ(rig.SentNrpns(), (Nrpns{{100, 20}}));
    inner.edit_buffer().AnnounceParameter(101, 21);
    EXPECT_EQ(rig.SentNrpns(), (Nrpns{{101, 21}}));
    EXPECT_EQ(BasicProgramA(carvelle_test::SessionIo().resource_files), kMarker());
  }
  EXPECT_EQ(outer_rig.SentNrpns(), Nrpns{});
  EXPECT_EQ(Edit().Changes(), &outer.edit_buffer());
  EXPECT_FALSE(outer.edit_buffer().FollowingOutsideChange());
  EditParameter(22);
  EXPECT_EQ(outer_rig.SentNrpns(), (Nrpns{{100, 22}}));
  carvelle::ResourceFiles::Release(carvelle_test::SessionIo().resource_files,
                                   QStringLiteral("BasicProgramA.dat"));
  EXPECT_EQ(BasicProgramA(carvelle_test::SessionIo().resource_files),
            carvelle::DefaultResources::BasicProgram());
  carvelle::ResourceFiles::Reset(carvelle_test::SessionIo().resource_files);
}

// The file and MIDI state that code not handed its Session reaches is the
// newest Session's own: an inner Session's takes over and hands back, and
// renewing brings it back to its start-up state where it stands.
TEST(Session, ItsFileAndMidiStateAreTheCurrentOnes) {
  Session& outer = carvelle_test::CurrentSession();
  EXPECT_EQ(&carvelle_test::SessionIo(), &outer.io());
  EXPECT_EQ(&carvelle_test::SessionMidi(), &outer.midi());
  carvelle_test::SessionMidi().keyboard.midi_channel = 7;
  {
    carvelle_test::SessionForTest made;
    Session& inner = made.session();
    EXPECT_EQ(&carvelle_test::SessionIo(), &inner.io());
    EXPECT_EQ(&carvelle_test::SessionMidi(), &inner.midi());
    EXPECT_NE(carvelle_test::SessionMidi().keyboard.midi_channel, 7);
    carvelle_test::SessionMidi().keyboard.midi_channel = 3;
    inner.RenewForTesting();
    EXPECT_EQ(&carvelle_test::SessionMidi(), &inner.midi());
    EXPECT_NE(carvelle_test::SessionMidi().keyboard.midi_channel, 3);
  }
  EXPECT_EQ(&carvelle_test::SessionIo(), &outer.io());
  EXPECT_EQ(&carvelle_test::SessionMidi(), &outer.midi());
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_channel, 7);
}

// The windows that answer install their asker again when they are made; a
// renew must not leave one from a closed window that could open a box.
TEST(Session, RenewForgetsTheAsker) {
  Session& session = carvelle_test::CurrentSession();
  int asked = 0;
  session.questions().SetAsker(
      [&](const carvelle::Question&) { return ++asked, carvelle::Answer::kOk; });
  session.RenewForTesting();
  EXPECT_EQ(session.questions().Ask({"Replace?", carvelle::Choices::kCancelOk}),
            carvelle::Answer::kCancel);
  EXPECT_EQ(session.questions().Ask({"Delete?", carvelle::Choices::kYesNo}), carvelle::Answer::kNo);
  EXPECT_EQ(asked, 0);
}

// A test that renews its session must not inherit a paste from the one
// before: both clipboards of the edit buffer and the global settings last
// received come back empty, as at a fresh start.
TEST(Session, RenewLeavesNothingToPasteAndNoReceivedGlobals) {
  Session& session = carvelle_test::CurrentSession();
  carvelle::EditBuffer& buffer = session.edit_buffer();
  ASSERT_TRUE(buffer.program().SetData(carvelle_test::PatternProgram(7)));
  buffer.program().CopyLayer(1);
  ASSERT_TRUE(buffer.layer_clipboard().HasData());
  buffer.group_clipboard()[5].emplace().MakeCopy({1, 2, 3});
  session.received_global_settings().values[0] = 9;

  session.RenewForTesting();

  EXPECT_FALSE(buffer.layer_clipboard().HasData());
  for (const std::optional<CopiedGroup>& group : buffer.group_clipboard())
    EXPECT_FALSE(group.has_value());
  EXPECT_EQ(session.received_global_settings().values, GlobalSettings::ReceivedValues().values);
}
