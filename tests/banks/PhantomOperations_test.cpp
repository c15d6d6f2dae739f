/*
 * Tests the phantom bank collection through the store object that the shared test session owns.
 * Each test starts from three banks whose bytes are computed from a seed, so an expected program
 * can be rebuilt and compared byte for byte. Actions go in through the store's menu and Exe calls,
 * while a scripted asker and scripted file dialogs supply the user's answers. Results are read on
 * two sides, the stored bank data and the two listings a window would show, because an action has
 * to keep both in step. The session outlives a fixture, so state that points into the fixture is
 * taken back at its end.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"
#include "services/FileChooser.h"
#include "services/PhantomRows.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "support/FileRig.h"
#include "support/ProgramBytes.h"
#include "support/ProgramDumps.h"
#include "support/SessionForTest.h"
#include "support/TransferRig.h"

namespace {

// The test session's slot exchange.
ProgramExchange::SlotExchange& Exchange() { return carvelle_test::CurrentSession().exchange(); }

using carvelle_test::TransferRig;

// Size of 128 programs of 4096 bytes, 524288 in all.
constexpr int kBank = PhantomRows::kBankBytes;

// The same seed and name give the same bytes again, which lets a test state its expected program
// without keeping a copy. The name goes in after SetData, which fills the whole record and would
// otherwise overwrite it.
QByteArray ProgramOf(int seed, const QString& name) {
  ProgramRecord program;
  (void)program.SetData(carvelle_test::PatternProgram(static_cast<uint32_t>(5000 + seed)));
  program.SetNameA(name);
  return program.Data();
}

// Programs named "<prefix> <slot>".
QByteArray BankOf(const QString& prefix, int seed) {
  QByteArray bank;
  // Seeds run on from bank to bank, so no two slots share one: slot 10 of BankOf("Lead", 1) is
  // ProgramOf(138, "Lead 10").
  for (int s = 0; s < 128; ++s)
    bank += ProgramOf(seed * 128 + s, prefix + " " + QString::number(s));
  return bank;
}

// What a slot holds once it is initialised, or when a bank is filled up behind its last real
// program.
QByteArray BasicBytes() {
  ProgramRecord basic;
  basic.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  return basic.Data();
}

// The constructor body runs after the members are built, so the rig and the dialogs exist before
// the session's store is filled and bound. Binding comes last because Populate lists the banks
// that are in the store at that moment.
class PhantomOps : public ::testing::Test {
 protected:
  PhantomOps() {
    carvelle_test::CurrentSession().file_chooser().SetFileDialogs(&dialogs_);
    store().phantom_banks = {
        {"Pads", BankOf("Pad", 0)}, {"Leads", BankOf("Lead", 1)}, {"Bass", BankOf("Bass", 2)}};
    store().phantom_shown = true;
    Bind();
  }
  // The session's chooser keeps a pointer to dialogs_, which is destroyed right after this body,
  // so the pointer is cleared here first.
  ~PhantomOps() override { carvelle_test::CurrentSession().file_chooser().SetFileDialogs(nullptr); }
  static PhantomRows& store() { return carvelle_test::CurrentSession().phantoms(); }
  static ProgramLibrary& library() { return carvelle_test::CurrentSession().library(); }
  // A window takes the lists and has them filled.
  static void Bind() {
    (void)store().BindLists();
    // Needs the bind before it: Populate lists nothing while no window holds the lists.
    store().Populate();
  }
  static const carvelle::PhantomListing& banks() { return store().bank_listing; }
  static const carvelle::PhantomListing& programs() { return store().slot_listing; }
  static void SelectBank(int bank) { store().SelectBank(bank); }
  static void SelectRows(std::initializer_list<int> rows) { store().SetSlotSelection(rows); }
  QString Name(int slot) const {
    return store().slots_on_show[static_cast<size_t>(slot)].TrimName();
  }
  // Reads the collection itself rather than the programs on show, so a change that reached only
  // the list is noticed.
  QByteArray Stored(int bank, int slot) const { return store().ProgramData(bank, slot); }
  // Returns the full path, ready to serve as a dialog answer. The file closes when the function
  // returns, so its bytes are on disk before the caller uses the path. EXPECT is used because
  // ASSERT cannot stand in a function that returns a value.
  QString Write(const QString& name, const QByteArray& bytes) const {
    QFile file(dir_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return dir_.filePath(name);
  }

  TransferRig rig_;
  carvelle_test::ScriptedFileDialogs dialogs_;
  QTemporaryDir dir_;
};

// Clearing row 2 of three leaves no row 2, and the selection goes to row 0, not to the
// neighbouring row 1. Clearing row 0 keeps row 0, which then shows the next bank. After the last
// bank goes, phantom_bank is -1 and no slot counts as selected.
TEST_F(PhantomOps, RemovingTheLastSelectedBankSelectsTheFirst) {
  SelectBank(2);
  store().MenuEditClearBank();
  ASSERT_EQ(banks().rows.size(), 2u);
  EXPECT_EQ(banks().SelectedRow(), 0);
  EXPECT_EQ(store().phantom_bank, 0);
  EXPECT_EQ(programs().rows[7][1].trimmed(), "Pad 7");

  // The middle one: the bank behind it moves up into its row.
  SelectBank(0);
  store().MenuEditClearBank();
  ASSERT_EQ(store().phantom_banks.size(), 1u);
  EXPECT_EQ(store().phantom_banks[0].name, "Leads");
  EXPECT_EQ(programs().rows[7][1].trimmed(), "Lead 7");

  store().MenuEditClearBank();
  EXPECT_TRUE(store().phantom_banks.empty());
  EXPECT_TRUE(banks().rows.empty());
  EXPECT_EQ(store().phantom_bank, -1);
  EXPECT_TRUE(store().GetSelected().empty());
}

TEST_F(PhantomOps, RangeTextsNameTheFirstAndLastPrograms) {
  struct Case {
    int from, to;
    const char* text;
  };
  // Numbers in the text count from 1, so slot 4 reads "5". One slot, two neighbours and a longer
  // run each have their own wording. A backward range keeps its order, and ends outside the bank
  // are pulled in: -3 becomes slot 0 and 200 becomes slot 127.
  for (const Case& c : std::vector<Case>{{4, 4, "5  Pad 4"},
                                         {4, 5, "5  Pad 4 and 6  Pad 5"},
                                         {4, 9, "5  Pad 4... to 10  Pad 9"},
                                         {9, 4, "10  Pad 9... to 5  Pad 4"},
                                         {-3, 200, "1  Pad 0... to 128  Pad 127"}}) {
    EXPECT_EQ(store().StringPhantomRange(c.from, c.to), c.text) << c.from << " " << c.to;
  }
}

TEST_F(PhantomOps, DropsAskOnceAndStopAtTheLastSlot) {
  // Five library programs onto slot 125: three fit.
  SelectRows({125});
  // DragAddProgram makes the five entries first; the loop below then gives each its own bytes, so
  // the programs can be told apart after the drop.
  for (int i = 0; i < 5; ++i) library().DragAddProgram(ProgramRecord(), false);
  for (int i = 0; i < 5; ++i)
    (void)library().dragged[static_cast<size_t>(i)].SetData(
        ProgramOf(900 + i, "Drop " + QString::number(i)));
  rig_.asker.answers = {carvelle::Answer::kYes};
  store().ExeDragToPhantom("Obj_Library");
  // The question covers only the slots that will change, 125 to 127, shown as 126 to 128. "Drop 3"
  // and "Drop 4" have no slot left and are not stored.
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Replace: 126 Pad 125...  ...128 Pad 127?"});
  EXPECT_EQ(Stored(0, 125), ProgramOf(900, "Drop 0"));
  EXPECT_EQ(Stored(0, 127), ProgramOf(902, "Drop 2"));
  EXPECT_EQ(programs().rows[127][1].trimmed(), "Drop 2");
  // A completed drop empties the drag list, in contrast to the refused one below.
  EXPECT_EQ(library().DragCount(), 0);

  // One instrument-bank program onto slot 9; No keeps everything.
  SelectRows({9});
  // A drop from "Obj_Bank" takes its source from the exchange pair, here bank 1, slot 4, and not
  // from a list the test filled.
  Exchange().pair().exchange_bank_a = 1;
  Exchange().pair().exchange_slot_a = 4;
  rig_.asker.Forget();
  rig_.asker.answers = {carvelle::Answer::kNo};
  store().ExeDragToPhantom("Obj_Bank");
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Replace: 010 Pad 9?"});
  EXPECT_EQ(Stored(0, 9), ProgramOf(9, "Pad 9"));
  EXPECT_EQ(library().DragCount(), 1) << "a refused drop keeps the drag list";
  rig_.asker.answers = {carvelle::Answer::kYes};
  store().ExeDragToPhantom("Obj_Bank");
  EXPECT_EQ(Stored(0, 9), TransferRig::EditorProgram(1, 4));

  // Without a selected slot the user is told.
  SelectRows({});
  // An empty selection gives the drop no target, so a notice appears in place of the replace
  // question.
  rig_.asker.Forget();
  store().ExeDragToPhantom("Obj_Program");
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Select destination."});
}

TEST_F(PhantomOps, PasteAndInitialiseLeaveOneRunOfRowsSelected) {
  SelectBank(1);
  SelectRows({10, 11, 12, 13});
  store().ExeCopyFromPhantom();
  ASSERT_EQ(library().CopyCount(), 4);
  SelectBank(0);
  SelectRows({2});
  store().ExePasteToPhantom();
  // Slots 10 to 13 of "Leads" land on 2 to 5, a shift of 8: slot 2 receives "Lead 10", seed 128 +
  // 8 + 2 = 138. Slot 6, just behind the run, must stay as it was.
  for (int s = 2; s <= 5; ++s)
    EXPECT_EQ(Stored(0, s), ProgramOf(128 + 8 + s, "Lead " + QString::number(s + 8)));
  EXPECT_EQ(Stored(0, 6), ProgramOf(6, "Pad 6"));
  EXPECT_EQ(programs().selected, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_TRUE(rig_.asker.Texts().isEmpty());

  // Scattered rows are each initialised in place, but the selection left behind is a run of the
  // same length from the first row: 1, 4, 9 becomes 1, 2, 3. Slot 2 is therefore selected although
  // it still holds the pasted "Lead 10".
  SelectRows({1, 4, 9});
  store().ExeInitializePhantom();
  for (int s : {1, 4, 9}) EXPECT_EQ(Stored(0, s), BasicBytes()) << s;
  EXPECT_EQ(Stored(0, 2), ProgramOf(128 + 10, "Lead 10"));
  EXPECT_EQ(programs().selected, (std::vector<int>{1, 2, 3}));

  // Neither works in the factory view.
  store().phantom_shown = false;
  // The collection must stay untouched while the factory banks show, even with a slot selected and
  // programs still on the copy list.
  SelectRows({20});
  store().ExePasteToPhantom();
  store().ExeInitializePhantom();
  EXPECT_EQ(Stored(0, 20), ProgramOf(20, "Pad 20"));
}

TEST_F(PhantomOps, ContextMenuTextsInBothViews) {
  using Items = std::vector<std::pair<QString, int>>;
  // Each item pairs a text with the number of its action, and the separator has 0. No paste item
  // appears until something has been copied.
  SelectRows({3, 4, 5, 6});
  EXPECT_EQ(store().ProgramMenuItems(), (Items{{"Add Current Program ", 5},
                                               {"Copy: 4  Pad 3... to 7  Pad 6", 1},
                                               {"-", 0},
                                               {"Initialize: 4  Pad 3... to 7  Pad 6", 4}}));
  store().ExeCopyFromPhantom();
  SelectRows({8});
  EXPECT_EQ(store().ProgramMenuItems(), (Items{{"Add Current Program ", 5},
                                               {"Copy Pad 8", 1},
                                               {"Paste Pad 3...Pad 6", 2},
                                               {"-", 0},
                                               {"Initialize Pad 8", 4}}));
  // Only copying is offered here, since it leaves the collection alone. The text still says "Pad
  // 8" because switching the flag by itself does not reload the programs on show.
  store().phantom_shown = false;
  EXPECT_EQ(store().ProgramMenuItems(), (Items{{"Copy Pad 8", 1}}));
  SelectRows({});
  EXPECT_TRUE(store().ProgramMenuItems().empty());
}

TEST_F(PhantomOps, TopOffspringFillBanksOf128) {
  struct Case {
    int kids;
    std::vector<int> taken;  // offspring in each new bank
  };
  // Even no offspring give one bank, made up of basic programs. 129 spill a single program into a
  // second bank, and 300 fill two banks and 44 slots of a third.
  for (const Case& c : std::vector<Case>{
           {0, {0}}, {5, {5}}, {128, {128}}, {129, {128, 1}}, {300, {128, 128, 44}}}) {
    SCOPED_TRACE(c.kids);
    store().phantom_banks.clear();
    Bind();
    carvelle_test::CurrentSession().offspring().top.assign(static_cast<size_t>(c.kids),
                                                           ProgramRecord());
    for (int i = 0; i < c.kids; ++i)
      (void)carvelle_test::CurrentSession().offspring().top[static_cast<size_t>(i)].SetData(
          ProgramOf(i, "Kid"));
    // The count is a separate value from the size of the vector, so both are set.
    carvelle_test::CurrentSession().offspring().top_count = c.kids;
    store().MenuLoadFromGeneticsTopOffSpring();
    ASSERT_EQ(store().phantom_banks.size(), c.taken.size());
    int kid = 0;
    for (size_t b = 0; b < c.taken.size(); ++b) {
      EXPECT_EQ(store().phantom_banks[b].name,
                "Top Offspring " + QByteArray::number(static_cast<int>(b) + 1));
      const int taken = c.taken[b];
      // Checks the last offspring of each bank. With 300, the third bank starts at kid 256 and its
      // slot 43 must hold seed 299; the shared name "Kid" does not matter, as the bytes differ.
      if (taken > 0) {
        EXPECT_EQ(store().ProgramData(static_cast<int>(b), taken - 1),
                  ProgramOf(kid + taken - 1, "Kid"));
      }
      // The first slot behind the offspring already holds the basic program; a full bank has no
      // such slot.
      if (taken < 128) {
        EXPECT_EQ(store().ProgramData(static_cast<int>(b), taken), BasicBytes());
      }
      kid += taken;
    }
    EXPECT_EQ(banks().SelectedRow(), static_cast<int>(c.taken.size()) - 1)
        << "the last new bank is shown";
  }
}

// The shown bank, 1, and the target bank, 4, are separate: programs and name come from the first,
// while the address in each dump and the "F1" in the suggested name come from the second.
TEST_F(PhantomOps, ExportWritesTheShownBankAsDumpsAddressedToTheChosenBank) {
  SelectBank(1);
  const QString path = dir_.filePath("out.syx");
  dialogs_.answers = {path};
  store().MenuExportBank(carvelle_test::CurrentSession().file_chooser(), 4);
  ASSERT_EQ(dialogs_.saved.size(), 1u);
  EXPECT_EQ(dialogs_.saved[0].suggested_name, "Leads (F1)");
  const QByteArray file = carvelle_test::FileRig::ReadFile(path);
  ASSERT_EQ(file.size(), PhantomRows::kSysexBankBytes);
  // Each program takes 4690 bytes in the file, so dump k starts at k * 4690. The fifth byte is the
  // target bank and the sixth the slot.
  for (int k : {0, 5, 127}) {
    EXPECT_EQ(file.mid(k * 4690, 6), QByteArray::fromHex("F001300204") + char(k)) << k;
  }
  // Read back, the file gives the same programs.
  ASSERT_TRUE(store().LoadBankFromBytes(file, "out.syx").ok());
  EXPECT_EQ(store().phantom_banks.back().data, store().phantom_banks[1].data);

  // An empty collection suggests the plain bank name.
  store().phantom_banks.clear();
  EXPECT_EQ(store().ExportName(0), "Zizirar I Bank U1");
  // The factory list's highlighted title counts only while the factory
  // banks show.
  EXPECT_EQ(store().ExportName(0, "Strings"), "Zizirar I Bank U1");
  store().phantom_shown = false;
  EXPECT_EQ(store().ExportName(0, "Strings"), "Strings");
  EXPECT_EQ(store().ExportName(0), "Zizirar I Bank U1");
}

TEST_F(PhantomOps, RenameAsksForTheDialogAndShowsTheNameItLeaves) {
  SelectBank(1);
  SelectRows({7});
  QObject dialog;
  QList<int> asked;
  // The handler plays the dialog: it runs inside the signal and changes the program on show, and
  // MenuEditRename then carries that name into the list and the bank. Using a local object as
  // context ends the connection with the test, though the store lives on.
  QObject::connect(&store(), &PhantomRows::RenameRequested, &dialog, [&](int slot) {
    asked << slot;
    store().slots_on_show[static_cast<size_t>(slot)].SetNameA("Renamed");
  });
  store().MenuEditRename();
  EXPECT_EQ(asked, QList<int>{7});
  EXPECT_EQ(programs().rows[7][1].trimmed(), "Renamed");
  ProgramRecord stored;
  ASSERT_TRUE(stored.SetData(Stored(1, 7)));
  EXPECT_EQ(stored.TrimName(), "Renamed");
}

TEST_F(PhantomOps, ImportTakesWholeBanksAndCheckedDumpsOnly) {
  const QByteArray raw = BankOf("Raw", 7);
  QByteArray dumps;
  // The numbers given to the dumps are out of file order, k = 1 gets 7 and k = 19 gets 5. The
  // import must still equal raw, so a program's slot follows from its position in the file.
  for (int k = 0; k < 128; ++k) {
    dumps += carvelle_test::ProgramDumpOf(raw.mid(k * 4096, 4096), 3, (k * 7) % 128);
  }
  ASSERT_EQ(dumps.size(), PhantomRows::kSysexBankBytes);
  QByteArray damaged = dumps;
  // Offset 37519 is the last byte of the dump at index 7, which the message counts as 8. The file
  // keeps its correct length, so only a check of each dump can refuse it.
  damaged[7 * 4690 + 4689] = 0x00;  // message 8 loses its end byte
  struct Case {
    const char* file;
    QByteArray bytes;
    const char* message;  // nullptr: taken
  };
  // Two lengths are accepted: 524288 bytes of plain programs or 600320 bytes of dumps. One byte
  // too many is refused just like a far too short file.
  const std::vector<Case> cases = {
      {"Pads.phtx_b", raw, nullptr},
      {"Dumps.syx", dumps, nullptr},
      {"Damaged.syx", damaged, "message 8"},
      {"Long.syx", dumps + "x", "600321 bytes"},
      {"Short.syx", raw.left(100), "100 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const size_t before = store().phantom_banks.size();
    rig_.asker.Forget();
    dialogs_.answers = {Write(c.file, c.bytes)};
    store().MenuLoadBankFromFromFile(carvelle_test::CurrentSession().file_chooser());
    // A refused file adds no bank and gives exactly one message, which names both the reason and
    // the file.
    if (c.message) {
      EXPECT_EQ(store().phantom_banks.size(), before);
      ASSERT_EQ(rig_.asker.Texts().size(), 1);
      EXPECT_TRUE(rig_.asker.Texts()[0].contains(c.message)) << rig_.asker.Texts()[0].toStdString();
      EXPECT_TRUE(rig_.asker.Texts()[0].contains(c.file)) << rig_.asker.Texts()[0].toStdString();
      continue;
    }
    ASSERT_EQ(store().phantom_banks.size(), before + 1);
    EXPECT_EQ(store().phantom_banks.back().name, c.file);
    EXPECT_EQ(store().phantom_banks.back().data, raw);
  }
  store().phantom_shown = false;
  dialogs_.answers = {Write("Pads.phtx_b", raw)};
  store().MenuLoadBankFromFromFile(carvelle_test::CurrentSession().file_chooser());
  EXPECT_EQ(dialogs_.opened.size(), cases.size()) << "no dialog in the factory view";
}

TEST_F(PhantomOps, NewCollectionKeepsTheOldOneUnlessItWasSavedOrDropped) {
  // Box answers: 0 Cancel, 1 Yes, 2 No.
  rig_.asker.answers = {carvelle::Answer::kCancel};
  store().MenuEditNewCollection(carvelle_test::CurrentSession().file_chooser());
  EXPECT_EQ(store().phantom_banks.size(), 3u);

  rig_.asker.answers = {carvelle::Answer::kOk};
  // An empty path means the user closed the save dialog, and that must keep the collection just as
  // Cancel does.
  dialogs_.answers = {""};  // the save dialog cancelled
  store().MenuEditNewCollection(carvelle_test::CurrentSession().file_chooser());
  EXPECT_EQ(store().phantom_banks.size(), 3u);

  const QString saved = dir_.filePath("saved.phtx_banks");
  rig_.asker.answers = {carvelle::Answer::kOk};
  dialogs_.answers = {saved};
  store().phantom_shown = false;  // also from the factory view
  store().MenuEditNewCollection(carvelle_test::CurrentSession().file_chooser());
  ASSERT_EQ(store().phantom_banks.size(), 1u);
  EXPECT_EQ(store().phantom_banks[0].name, "INITIAL PROGRAMS");
  // Besides the three banks, each name takes its length plus two bytes: Pads 6, Leads 7, Bass 6.
  // Another 10 bytes are counted once for the file.
  EXPECT_EQ(carvelle_test::FileRig::ReadFile(saved).size(), 3 * kBank + 10 + 6 + 7 + 6);

  rig_.asker.answers = {carvelle::Answer::kNo};
  // A second bank is added so that the fall back to one shows the collection was really replaced.
  store().phantom_banks.push_back({"Extra", BankOf("X", 3)});
  store().MenuEditNewCollection(carvelle_test::CurrentSession().file_chooser());
  EXPECT_EQ(store().phantom_banks.size(), 1u);
  // The two saves are the cancelled one and the completed one above.
  EXPECT_EQ(dialogs_.saved.size(), 2u) << "No asks for no file";
}

TEST_F(PhantomOps, StoringAsksUnlessTheSlotHoldsTheBasicProgram) {
  SelectRows({4});
  // ExeAddCurrentProg takes its destination from phantom_slot, so this is set along with the
  // selection.
  store().phantom_slot = 4;
  store().SetProgramData(0, 4, BasicBytes());
  (void)carvelle_test::CurrentSession().edit_buffer().program().SetData(ProgramOf(77, "Edit"));
  EXPECT_TRUE(store().ExeAddCurrentProg("Fresh", 2, true));
  EXPECT_TRUE(rig_.asker.Texts().isEmpty());
  // Compared with the edit buffer as it is after the call, because storing first puts the new name
  // and category into the buffer.
  EXPECT_EQ(Stored(0, 4), carvelle_test::CurrentSession().edit_buffer().program().Data());

  // An edited program that still bears the basic program's name is asked for.
  ProgramRecord edited;
  edited.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  // Changes the content but not the name, so a test by name alone would overwrite this program
  // without asking.
  edited.SetCat(5);
  store().SetProgramData(0, 4, edited.Data());
  rig_.asker.answers = {carvelle::Answer::kNo};
  EXPECT_FALSE(store().ExeAddCurrentProg("Fresh", 2, true));
  EXPECT_EQ(rig_.asker.Texts().size(), 1);
  EXPECT_EQ(Stored(0, 4), edited.Data());
}

TEST_F(PhantomOps, AddOnBanksTakeNoDumpAndFactoryBanksShowWithoutTouchingTheCollection) {
  // Bank 9 is the Add-on bank A2. The refusal comes before the transmit view is shown at all.
  store().WriteShownBankToBank(carvelle_test::CurrentSession().transmit(),
                               carvelle_test::CurrentSession().staging(), 9);
  ASSERT_EQ(rig_.asker.Texts().size(), 1);
  EXPECT_TRUE(rig_.asker.Texts()[0].contains("Programs cannot be dumped into Bank A-2;"));
  EXPECT_EQ(rig_.transmit_view.shows, 0);

  const QByteArray before = store().phantom_banks[0].data;
  store().phantom_shown = false;
  store().ChangeFactoryList(2);
  const QByteArray factory = carvelle_test::CurrentSession().phantoms().FactoryBank(2);
  ASSERT_EQ(factory.size(), kBank);
  EXPECT_EQ(programs().rows.size(), 128u);
  EXPECT_EQ(programs().rows[0][0], "001");
  EXPECT_EQ(store().CollectPhantomBank(), factory);
  EXPECT_EQ(store().phantom_slot, 0);
  EXPECT_EQ(store().phantom_banks[0].data, before);

  {
    // While the change origin is kShown, a list change is not taken as the user's choice and loads
    // nothing. The scope ends before the next call, so -1 is ignored on its own account. The final
    // check covers both: factory bank 2 is still on show.
    const carvelle::ChangeOriginScope shown(&carvelle_test::CurrentSession().edit_buffer(),
                                            carvelle::ChangeOrigin::kShown);
    store().ChangeFactoryList(0);
  }
  store().ChangeFactoryList(-1);
  EXPECT_EQ(store().CollectPhantomBank(), factory);
}

TEST_F(PhantomOps, InstrumentBanksAndRenamesKeepTheirNames) {
  store().MenuLoadFromProgramBank(0);
  EXPECT_EQ(store().phantom_banks.back().name, "Zizirar I Bank U1");
  EXPECT_EQ(store().phantom_banks.back().data.mid(3 * 4096, 4096),
            TransferRig::EditorProgram(0, 3));
  store().MenuLoadFromProgramBank(9);
  EXPECT_EQ(store().phantom_banks.back().name, "Zizirar I Bank A2");  // an Add-on bank is named too

  // A bank name edited in place, line ends dropped.
  store().ExeRenamePhantomBank(1, "New\r\nName");
  EXPECT_EQ(store().phantom_banks[1].name, "NewName");
  EXPECT_EQ(banks().rows[1][1], "New\r\nName") << "the list keeps what was typed";
  // A program name edited in place goes into the bank.
  SelectBank(0);
  // The row belongs to the bank on show, so bank 0 is selected first and the result is then read
  // from slot 3 of that bank.
  store().ExeRenamePhantomRow(3, "Renamed");
  ProgramRecord renamed;
  (void)renamed.SetData(Stored(0, 3));
  EXPECT_EQ(renamed.TrimName(), "Renamed");
}

}  // namespace
