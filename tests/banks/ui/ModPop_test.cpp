// The shared program commands: tools, named commands, program actions and
// the category pop-up.
#include <gtest/gtest.h>

#include "banks/ui/ModPop.h"
#include "midi/Key_Piano_Module.h"
#include "model/Declaration_Module.h"
#include "model/App.h"
#include "model/MenuItem.h"
#include "model/Program_Module.h"
#include "model/QSnapShots.h"
#include "model/Ulm_Zip.h"
#include "model/ZZZZZ.h"
#include "support/EditBufferRig.h"
#include "support/FileRig.h"
#include "support/ProgramBytes.h"

using carvelle_test::EditBufferRig;
using carvelle_test::EditDumpOf;
using carvelle_test::FileRig;
using carvelle_test::Hex;
using carvelle_test::PatternProgram;

namespace {

// Returns a reference, so each check reads the edit buffer as it is at that moment.
PX_program& Edit() { return Declaration_Module::EVL_EDIT; }

// Stands in for the pop-up menu: it records the captions offered and returns the scripted choice
// unchanged, with -1 meaning that nothing was picked.
struct ChoosingPresenter : carvelle::MenuPresenter {
  int choice = -1;
  std::vector<QString> captions;
  QPoint PointerPosition() const override { return {}; }
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    captions.clear();
    for (const carvelle::MenuItem* item : root.Items()) captions.push_back(item->caption());
    return choice;
  }
};

class ModPopTest : public ::testing::Test {
 protected:
  // Snapshots and the command links live in static state, so both are cleared before and after
  // each test to keep one test from feeding the next.
  void SetUp() override {
    QSnapShots::Reset();
    ModPop::Reset();
  }
  void TearDown() override {
    QSnapShots::Reset();
    ModPop::Reset();
    // A presenter local to a test body is already destroyed when this runs, so the installed
    // pointer must not outlive the test.
    carvelle::InstallMenuPresenter(nullptr);
  }
  EditBufferRig rig;
};

TEST_F(ModPopTest, ToolsAndNamedCommands) {
  std::vector<QString> opened;
  ModPop::Links links;
  // The links log into one list, which checks the order of the calls as well as their targets.
  links.organize_edit = [&](int view) { opened.push_back(QString("view %1").arg(view)); };
  links.show_snapshots = [&] { opened.push_back("snapshots"); };
  ModPop::SetLinks(links);

  ModPop::AccessPRO(800, 0, 0);
  ASSERT_EQ(QSnapShots::SnapPrgCount, 1);
  EXPECT_EQ(QSnapShots::SnapPrg[0].getData(), Edit().getData());
  // The named command takes a snapshot just as tool 800 does, hence the count of two.
  ModPop::EditorsListMenu("Snap");
  EXPECT_EQ(QSnapShots::SnapPrgCount, 2);
  ModPop::AccessPRO(506, 0, 0);
  ModPop::AccessPRO(505, 0, 0);
  ModPop::AccessPRO(503, 0, 0);
  ModPop::AccessPRO(502, 0, 0);  // no such tool
  ModPop::EditorsListMenu("Global");
  ModPop::EditorsListMenu("Voice");
  ModPop::EditorsListMenu("voice");  // names are compared exactly
  // Seven calls leave five entries, in call order: 506 opens the snapshots, 505, 503, Global and
  // Voice open views 3, 4, 6 and 2, while 502 and the lower-case name add nothing.
  EXPECT_EQ(opened, (std::vector<QString>{"snapshots", "view 3", "view 4", "view 6", "view 2"}));
  EXPECT_TRUE(rig.SentSysex().empty());

  ModPop::EditorsListMenu("Receive");
  ModPop::EditorsListMenu("Send");
  const auto sent = rig.SentSysex();
  ASSERT_EQ(sent.size(), 2u);
  // Receive sends a short request to the instrument; Send transmits the edit buffer as a dump.
  EXPECT_EQ(sent[0], Hex("F0 01 30 06 F7"));
  EXPECT_EQ(sent[1], ZZZZZ::Format_PX_Program_Edit(Edit()));
}

TEST_F(ModPopTest, ProgramActionsReplaceTheEditBuffer) {
  Declaration_Module::PX_PROG[5][5].SetData(carvelle_test::PatternProgram(55));
  Program_Module::Cur_SBn = 5;
  Program_Module::Cur_SPr = 5;
  ModPop::ProgramListMenu(11, 0, 0);  // the bank and slot passed are not read
  EXPECT_EQ(Edit().getData(), carvelle_test::PatternProgram(55));
  ModPop::ProgramListMenu(8, 0, 0);
  EXPECT_EQ(Edit().trimName(), "Basic Program");
  ModPop::ProgramListMenu(13, 0, 0);  // an action of no one: nothing
  const auto sent = rig.SentSysex();
  // One dump each for actions 11 and 8, none for 13. The second must unpack to what the edit
  // buffer holds now, the basic program.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Ulm_Zip::UnPackData(sent[1]), Edit().getData());
  // The fixture does not reset the selected bank and slot, so the test puts them back itself.
  Program_Module::Cur_SBn = 0;
  Program_Module::Cur_SPr = 0;
}

TEST_F(ModPopTest, CategoryPopUpOffersThirtyNames) {
  ChoosingPresenter presenter;
  carvelle::InstallMenuPresenter(&presenter);
  // The names are numbered from 0, so 29 picks the last of the thirty.
  presenter.choice = 29;
  EXPECT_EQ(ModPop::SetCategory(), 29);
  EXPECT_EQ(presenter.captions.size(), 30u);
  presenter.choice = -1;
  EXPECT_EQ(ModPop::SetCategory(), -1);
}

TEST_F(ModPopTest, SilenceAndTheToggleKeys) {
  Key_Piano_Module::Set_Silence();
  std::vector<QByteArray> expected;
  // Silence means controller 123 (hex 7B), all notes off, on each of the sixteen channels. The
  // first byte is patched per channel: channel index 3 gives B3.
  for (int channel = 0; channel < 16; ++channel) {
    expected.push_back(Hex("B0 7B 00"));
    expected.back()[0] = static_cast<char>(0xB0 + channel);
  }
  EXPECT_EQ(rig.SentControls(), expected);

  int arp_a = 0, undos = 0;
  App::MenuLinks links;
  // Counts calls for layer 0 alone, so the total of 1 below also proves which layer the "7" key
  // toggles.
  links.arp_on_off = [&](int layer) { arp_a += layer == 0 ? 1 : 0; };
  links.undo = [&] { ++undos; };
  App::SetMenuLinks(links);
  EXPECT_TRUE(Key_Piano_Module::isShortcut("7", false));
  // Undo keys only where asked for: elsewhere Command-z plays the "z" note.
  EXPECT_TRUE(Key_Piano_Module::isShortcut("z", false, true));
  // Both "z" presses count as shortcuts, yet the undo link runs only once for the two of them.
  EXPECT_TRUE(Key_Piano_Module::isShortcut("z", true, true));
  EXPECT_FALSE(Key_Piano_Module::isShortcut("q", true));
  EXPECT_EQ(arp_a, 1);
  EXPECT_EQ(undos, 1);
  // The links capture this test's local counters by reference and must be dropped before those go
  // out of scope.
  App::SetMenuLinks(App::MenuLinks());
}

TEST(ModPopFiles, ProgramFileActionsAndSaveAll) {
  FileRig files;
  EditBufferRig rig;
  Declaration_Module::PX_PROG[1][3].SetData(PatternProgram(13));
  Declaration_Module::PX_PROG[9][3].SetData(PatternProgram(93));

  // 5: the raw program, then its edit-buffer dump; a cancel of the first
  // still brings the second.
  files.dialogs.answers = {files.Path("raw.phtx_p"), files.Path("dump.phtx_p"), "",
                           files.Path("second.phtx_p")};
  // Each call opens two save dialogs and uses up two answers: the first call writes raw.phtx_p and
  // dump.phtx_p, the second meets the empty answer and then writes second.phtx_p.
  ModPop::ProgramListMenu(5, 1, 3);
  ModPop::ProgramListMenu(5, 1, 3);
  EXPECT_EQ(files.dialogs.saved.size(), 4u);
  EXPECT_EQ(FileRig::ReadFile(files.Path("raw.phtx_p")), PatternProgram(13));
  EXPECT_EQ(FileRig::ReadFile(files.Path("dump.phtx_p")), EditDumpOf(PatternProgram(13)));
  EXPECT_EQ(FileRig::ReadFile(files.Path("second.phtx_p")), EditDumpOf(PatternProgram(13)));
  EXPECT_TRUE(rig.SentSysex().empty());

  // 6: into a slot and the instrument's slot; an Add-on slot is refused.
  const QString file = files.WriteFile("in.phtx_p", PatternProgram(44));
  files.dialogs.answers = {file, file};
  ModPop::ProgramListMenu(6, 1, 3);
  EXPECT_EQ(Declaration_Module::PX_PROG[1][3].getData(), PatternProgram(44));
  // Reading the sent messages also empties the record, so the check after the refused bank 9 sees
  // only what came later.
  const auto written = rig.SentSysex();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(Ulm_Zip::UnPackData(written[0]), PatternProgram(44));
  ModPop::ProgramListMenu(6, 9, 3);
  EXPECT_EQ(Declaration_Module::PX_PROG[9][3].getData(), PatternProgram(93));
  EXPECT_TRUE(rig.SentSysex().empty());
  // The one message shown is the refusal for bank 9; loading into bank 1 asks nothing.
  EXPECT_EQ(files.asker.asked.size(), 1u);

  // 15: into the edit buffer, which goes to the instrument.
  files.dialogs.answers = {file};
  ModPop::ProgramListMenu(15, 0, 0);
  EXPECT_EQ(Edit().getData(), PatternProgram(44));
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{EditDumpOf(PatternProgram(44))});

  // "Save All": the User banks as one all-data file.
  for (int bank = 0; bank < 4; ++bank) FileRig::FillBank(bank, 1000 * static_cast<uint32_t>(bank));
  files.dialogs.answers = {files.Path("all.phtx_2")};
  ModPop::EditorsListMenu("Save All");
  const QByteArray all = FileRig::ReadFile(files.Path("all.phtx_2"));
  // Four banks of 128 programs at 4096 bytes make 2097152; the other 26 bytes include the 13-byte
  // header checked next.
  ASSERT_EQ(all.size(), 2097178);
  EXPECT_TRUE(all.startsWith("PX______Data>"));
  // Programs follow the header in bank order, so index 130 is 128 + 2: bank 1, slot 2. That bank
  // was filled from seed 1000, which gives pattern 1002.
  EXPECT_EQ(all.mid(13 + 130 * 4096, 4096), PatternProgram(1002));  // U-2, slot 2
}

}  // namespace
