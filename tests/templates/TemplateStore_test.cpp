// Template lists: the file format and the library file, sending a record
// into a layer of the edit buffer, and the list's editing.

#include "services/TemplateStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <array>
#include <set>

#include "io/FolderFiles.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "support/EditBufferRig.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"
#include "support/StoredBanks.h"

namespace {

using carvelle::TemplateStore;

// A 2048-byte record whose bytes depend on `seed`.
QByteArray Record(uint32_t seed) { return carvelle_test::PatternProgram(seed).left(2048); }

// Record i gets seed 100 + i, so a test can tell from the bytes alone which record stands where.
TemplateStore Store(int code, int records = 0) {
  TemplateStore store;
  store.InitializeMe(code);
  for (int i = 0; i < records; ++i) store.SeqTempAdd(Record(100 + i));
  return store;
}

// Copies the bytes in list order, so that comparing two results checks count, order and content at
// once.
std::vector<QByteArray> Records(const TemplateStore& store) {
  std::vector<QByteArray> v;
  for (const LayerImage& r : store.template_list) v.push_back(r.Data());
  return v;
}

// Removes every library file (and anything set aside) from the data folder.
void RemoveLibraryFiles() {
  // The pattern has no ending, so it also takes names such as "pxfltlib.ini.damaged".
  QDir folder(FolderFiles::PreferFolder());
  for (const QString& name : folder.entryList({"px*"}, QDir::Files)) folder.remove(name);
}

// Clears the folder before a test as well as after it, so that a file left by an interrupted run
// cannot be loaded as a library.
class TemplateFiles : public ::testing::Test {
 protected:
  void SetUp() override { RemoveLibraryFiles(); }
  void TearDown() override { RemoveLibraryFiles(); }
};

// A file is a 13-byte start tag, the records of 2048 bytes and a 13-byte end tag: one record gives
// 13 + 2048 + 13 = 2074, and 128 give 26 + 262144 = 262170.
TEST_F(TemplateFiles, ListsRoundTripByteForByteAndHaveTheExpectedSize) {
  const struct {
    int code, records;
    qsizetype size;
  } cases[] = {{TemplateStore::kPoly, 1, 2074}, {TemplateStore::kInstrument, 128, 262170},
               {TemplateStore::kFx, 3, 26 + 3 * 2048}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const TemplateStore store = Store(c.code, c.records);
    const QByteArray file = store.SaveTemplates();
    ASSERT_EQ(file.size(), c.size);
    EXPECT_TRUE(file.startsWith(store.GetFileHeaderStart()));
    EXPECT_TRUE(file.endsWith(store.GetFileHeaderEnd()));

    // The two records already in the list show that a load replaces them: were it to append, the
    // comparison below would fail.
    TemplateStore back = Store(c.code, 2);
    ASSERT_TRUE(back.LoadTemplates(file).ok());
    EXPECT_EQ(Records(back), Records(store));
  }
}

TEST_F(TemplateFiles, TheLibraryComesBackAfterARestartAndAClearedListStaysCleared) {
  const TemplateStore before = Store(TemplateStore::kArp, 5);
  ASSERT_TRUE(before.SaveDataFile().ok());
  const QByteArray written = FolderFiles::LoadPrefer("pxarplib.ini");
  EXPECT_EQ(written, before.SaveTemplates());

  // A second store plays the restarted program: it gets its records from the file alone.
  TemplateStore after = Store(TemplateStore::kArp);
  ASSERT_TRUE(after.LoadDataFile().ok());
  EXPECT_EQ(Records(after), Records(before));
  EXPECT_EQ(after.SaveTemplates(), written);

  // Clear All, quit, start again: the list stays empty.
  after.PopMenuEdit(TemplateStore::kEditClearAll, -1);
  ASSERT_TRUE(after.SaveDataFile().ok());
  // A cleared list is written as the two tags with nothing between them, rather than by leaving
  // the old file in place.
  EXPECT_EQ(FolderFiles::LoadPrefer("pxarplib.ini"), QByteArray("PX__ArpTempl><PX__ArpTempl"));
  TemplateStore again = Store(TemplateStore::kArp);
  EXPECT_TRUE(again.LoadDataFile().ok());
  EXPECT_EQ(again.Count(), 0);
  // A missing library file is an empty list, without complaint.
  EXPECT_TRUE(Store(TemplateStore::kFilter).LoadDataFile().ok());
}

TEST_F(TemplateFiles, DamagedOrForeignFilesAreRefusedAndTheListKept) {
  const QByteArray good = Store(TemplateStore::kPoly, 2).SaveTemplates();
  QByteArray named = good;  // a record named like the end tag
  // The 13 skips the start tag, and 418 is where the name lies in the first record. Thirteen bytes
  // replace thirteen, so the file keeps its 4122 bytes, and a loader that took the first end tag
  // it met would cut the record short.
  named.replace(13 + 418, 13, "<PX__SeqPTmpl");
  QByteArray long_body = good;
  // Goes in between the second record and the end tag. Both tags stay intact and only the body's
  // length is wrong: 4096 + 100 = 4196, no multiple of 2048.
  long_body.insert(13 + 4096, QByteArray(100, 'x'));
  const struct {
    const char* what;
    QByteArray file;
    bool ok;
    // The store holds three records beforehand, so 2 means the file's records took their place and
    // 3 that the list was kept. A file of tags only is accepted, yet it leaves a filled list as it
    // is.
    int records;  // after the load
  } cases[] = {
      {"whole", good, true, 2},
      {"end tag inside a name", named, true, 2},
      {"tags only", QByteArray("PX__SeqPTmpl><PX__SeqPTmpl"), true, 3},
      {"cut in the end tag", good.left(good.size() - 1), false, 3},
      {"cut inside a record", good.left(13 + 3000), false, 3},
      {"cut in the start tag", good.left(7), false, 3},
      {"100 bytes over", long_body, false, 3},
      {"arpeggiator file", Store(TemplateStore::kArp, 2).SaveTemplates(), false, 3},
      {"wrong start tag", QByteArray("PX__SeqPTmpX>") + good.mid(13), false, 3},
      {"bytes after the end tag", good + "\n", false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TemplateStore store = Store(TemplateStore::kPoly, 3);
    const auto before = Records(store);
    const carvelle::Status status = store.LoadTemplates(c.file, "my.phtx_sqp");
    EXPECT_EQ(status.ok(), c.ok) << status.reason().toStdString();
    EXPECT_EQ(store.Count(), c.records);
    if (!c.ok) {
      // The count alone would not show a refused load that had already overwritten some records.
      EXPECT_EQ(Records(store), before);
      EXPECT_TRUE(status.reason().contains("my.phtx_sqp"));
    }
  }
  // The message carries the numbers.
  TemplateStore store = Store(TemplateStore::kPoly);
  // 4196 is the length of the body between the tags, not that of the whole file.
  EXPECT_TRUE(store.LoadTemplates(long_body, "x").reason().contains("4196"));
}

TEST_F(TemplateFiles, AnUnreadableLibraryFileIsSetAsideAndNotOverwritten) {
  // Cuts the file 939 bytes into its second record (3000 - 13 - 2048), so the first record is
  // whole but the end tag is gone.
  const QByteArray damaged = Store(TemplateStore::kFilter, 2).SaveTemplates().left(3000);
  ASSERT_TRUE(FolderFiles::SavePrefer("pxfltlib.ini", damaged).ok());
  TemplateStore store = Store(TemplateStore::kFilter);
  const carvelle::Status loaded = store.LoadDataFile();
  EXPECT_FALSE(loaded.ok());
  EXPECT_TRUE(loaded.reason().contains("pxfltlib.ini"));
  // The whole first record is not rescued: a damaged file yields no records at all.
  EXPECT_EQ(store.Count(), 0);
  EXPECT_EQ(FolderFiles::LoadPrefer("pxfltlib.ini.damaged"), damaged);

  // Adds both layers of the edit buffer, which makes the two records counted in the file size
  // below.
  store.AddCurrent(carvelle_test::CurrentSession().edit_buffer().program());
  EXPECT_TRUE(store.SaveDataFile().ok());
  // The save after a failed load goes to the library's usual name, so the damaged bytes must still
  // be there for the user to recover.
  EXPECT_EQ(FolderFiles::LoadPrefer("pxfltlib.ini.damaged"), damaged);
  EXPECT_EQ(FolderFiles::LoadPrefer("pxfltlib.ini").size(), 26 + 2 * 2048);
}

TEST_F(TemplateFiles, AFailedLibraryWriteIsReported) {
  // Four records need 26 + 8192 = 8218 bytes, about twice the limit, so the write cannot complete.
  // The outcome comes back as text, where "ok" stands for a save that reported no error.
  const QString result = carvelle_test::RunWithFileSizeLimit(4096, [] {
    const carvelle::Status saved = Store(TemplateStore::kLayer, 4).SaveDataFile();
    return saved.ok() ? QStringLiteral("ok") : saved.reason();
  });
  EXPECT_NE(result, "ok");
  EXPECT_TRUE(result.startsWith("Layer Templates: ")) << result.toStdString();
}

class TemplateSending : public ::testing::Test {
 protected:
  carvelle_test::EditBufferRig rig;
};

// Reads the group from the session's parameter table, so the expected bytes below follow the table
// rather than a copied list.
int GroupOf(int n) {
  return carvelle_test::CurrentSession()
      .parameters()
      .param_defs[static_cast<size_t>(n)]
      .group_index;
}

// Sends the same record as each kind into each layer, then compares all 4096 bytes of the program:
// those in the kind's set must come from the record, the others must be as they were. The sets
// hold offsets within one layer, 0 to 2047.
TEST_F(TemplateSending, EachKindWritesItsBytesIntoTheTargetLayerAndSendsOneDump) {
  std::set<int> poly{386, 387}, arp{386, 387}, filter, fx, instrument, layer_a, layer_b;
  for (int n = 439; n <= 2047; ++n) poly.insert(n);
  // The range only bounds the search: an offset in it that belongs to another group stays out of
  // the set and must not change. The filter and effect sets are built the same way.
  for (int n = 388; n <= 400; ++n) if (GroupOf(n) == 16) arp.insert(n);
  for (int n = 170; n <= 213; ++n) if (GroupOf(n) == 4) filter.insert(n);
  for (int n = 180; n <= 200; ++n) if (GroupOf(n) == 8 || GroupOf(n) == 9) fx.insert(n);
  for (int n = 0; n <= 134; ++n) instrument.insert(n);
  for (int n = 0; n < 2048; ++n) {
    // These three offsets are in neither layer's set, so even a whole layer's template must leave
    // them alone.
    if (n == 407 || n == 409 || n == 413) continue;
    layer_b.insert(n);
    // Offsets 418 to 437, where the name lies, are expected to change in layer B but to keep their
    // old bytes in layer A.
    if (n < 418 || n > 437) layer_a.insert(n);
  }
  // An empty set would let the comparison pass for a template that writes nothing.
  ASSERT_FALSE(filter.empty());
  ASSERT_FALSE(fx.empty());
  // Each kind into layer A and into layer B (`bytes` per layer).
  const struct {
    int code;
    std::array<const std::set<int>*, 2> bytes;
    const char* undo;
  } kinds[] = {
      {TemplateStore::kPoly, {&poly, &poly}, "Sequencer Change"},
      {TemplateStore::kArp, {&arp, &arp}, "Arp Change"},
      {TemplateStore::kFilter, {&filter, &filter}, "Filter Change"},
      {TemplateStore::kFx, {&fx, &fx}, "Effect Change"},
      {TemplateStore::kLayer, {&layer_a, &layer_b}, "Layer Change"},
      {TemplateStore::kInstrument, {&instrument, &instrument}, "Instrument Change"},
  };
  struct Case {
    int code;
    int layer;
    const std::set<int>* bytes;
    const char* undo;
  };
  std::vector<Case> cases;
  for (const auto& k : kinds) {
    // Six kinds into two layers make twelve cases, and only the layer kind has a different set for
    // each layer.
    for (int layer : {0, 1}) cases.push_back({k.code, layer, k.bytes[static_cast<size_t>(layer)], k.undo});
  }
  const QByteArray record = Record(77);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " to layer " << c.layer);
    const QByteArray start = carvelle_test::PatternProgram(1);
    // Puts the whole program back for each case, so that bytes written by the case before cannot
    // pass for this one's.
    ASSERT_TRUE(carvelle_test::CurrentSession().edit_buffer().program().SetData(start));
    // Reads off what was sent so far and drops it, so that the counts below cover this case's send
    // alone.
    rig.SentSysex();
    rig.SentNrpns();
    const int undo_before =
        carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount();

    TemplateStore store = Store(c.code);
    store.SeqTempAdd(record);
    store.target_layer = c.layer;
    ASSERT_TRUE(store.SendTemplate(carvelle_test::CurrentSession().edit_buffer().program(), 0));

    const QByteArray now = carvelle_test::CurrentSession().edit_buffer().program().Data();
    const int offset = c.layer == 0 ? 0 : 2048;
    for (int n = 0; n < 4096; ++n) {
      // Turns a program offset into a layer offset. For layer B, n = 2434 gives k = 386, which the
      // sequencer kind writes, while n = 386 gives k = -1662 and must keep its old byte.
      const int k = n - offset;
      const bool written = k >= 0 && k < 2048 && c.bytes->count(k) > 0;
      ASSERT_EQ(now[n], written ? record[k] : start[n]) << "byte " << n;
    }
    const auto sysex = rig.SentSysex();
    ASSERT_EQ(sysex.size(), 1u);
    EXPECT_EQ(sysex[0].size(), 4688);
    // The change travels as the one dump; parameter messages beside it would send the same values
    // twice.
    EXPECT_TRUE(rig.SentNrpns().empty());
    EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(),
              undo_before + 1);
    // The newest undo entry is the last one, at the count less one.
    EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().DescriptionOf(
                  carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount() - 1),
              QString::fromLatin1(c.undo));
  }
}

TEST_F(TemplateSending, NothingIsSentWithoutAValidSelectionOrAShownList) {
  TemplateStore store = Store(TemplateStore::kFilter, 2);
  const QByteArray before = carvelle_test::CurrentSession().edit_buffer().program().Data();
  // With two records only rows 0 and 1 exist: -1 stands for no selection, and 2 is the first row
  // past the end.
  for (int row : {-1, 2, 5})
    EXPECT_FALSE(store.SendTemplate(carvelle_test::CurrentSession().edit_buffer().program(), row));
  // Row 0 is valid, so the list not being shown is the only ground for refusal here.
  EXPECT_FALSE(store.SendTemplate(carvelle_test::CurrentSession().edit_buffer().program(), 0,
                                  /*shown=*/false));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), before);
  EXPECT_TRUE(rig.SentSysex().empty());
}

class TemplateEditing : public ::testing::Test {
 protected:
  carvelle_test::EditBufferRig rig;
};

TEST_F(TemplateEditing, AddAppendsBothLayersOfTheEditBuffer) {
  TemplateStore store = Store(TemplateStore::kFilter, 3);
  store.AddCurrent(carvelle_test::CurrentSession().edit_buffer().program());
  // Three records plus one for each layer: layer A lands at index 3 and layer B at index 4, behind
  // those already there.
  ASSERT_EQ(store.Count(), 5);
  EXPECT_EQ(store.template_list[3].Data(),
            carvelle_test::CurrentSession().edit_buffer().program().ExportLayer(0));
  EXPECT_EQ(store.template_list[4].Data(),
            carvelle_test::CurrentSession().edit_buffer().program().ExportLayer(1));
  EXPECT_EQ(store.template_list[3].Name(),
            carvelle_test::CurrentSession().edit_buffer().program().Name());
}

TEST_F(TemplateEditing, BankLoadsAppendEveryLayerInProgramOrder) {
  // Fills the first and last bank this test loads, each program from a seed of its own: bank 0
  // uses 1 to 128 and bank 7 uses 7001 to 7128. A record taken from the wrong program would
  // therefore show.
  for (int bank : {0, 7}) {
    for (int p = 0; p < 128; ++p) {
      ASSERT_TRUE(carvelle_test::CurrentSession().banks()[bank][p].SetData(
          carvelle_test::PatternProgram(1000 * bank + p + 1)));
    }
  }
  // Taken after the banks are filled, so that the check at the end shows whether loading changed a
  // stored program.
  const QByteArray banks = carvelle_test::StoredBanksHash();
  TemplateStore store = Store(TemplateStore::kPoly, 10);
  EXPECT_TRUE(store.PopMenuLoad(carvelle_test::CurrentSession().banks(), 2));  // From Bank User 1
  // Ten records were there and 128 programs add two layers each. Layer l of program p lands at 10
  // + 2p + l, so layer B of program 127 is at 265.
  ASSERT_EQ(store.Count(), 266);
  EXPECT_EQ(store.template_list[10].Data(),
            carvelle_test::CurrentSession().banks()[0][0].ExportLayer(0));
  EXPECT_EQ(store.template_list[11].Data(),
            carvelle_test::CurrentSession().banks()[0][0].ExportLayer(1));
  EXPECT_EQ(store.template_list[265].Data(),
            carvelle_test::CurrentSession().banks()[0][127].ExportLayer(1));
  store.PopMenuLoad(carvelle_test::CurrentSession().banks(), 2);
  // Loading the same bank again appends its 256 layers once more: duplicates are kept.
  EXPECT_EQ(store.Count(), 522);
  // The entry is the bank's index plus 2, so entry 9 reads bank 7, whose first layer follows the
  // 522 records present.
  store.PopMenuLoad(carvelle_test::CurrentSession().banks(), 9);  // From Bank Factory 4
  EXPECT_EQ(store.template_list[522].Data(),
            carvelle_test::CurrentSession().banks()[7][0].ExportLayer(0));
  for (int separator : {1, 10})
    EXPECT_FALSE(store.PopMenuLoad(carvelle_test::CurrentSession().banks(), separator));
  // Only entry 9 added its 256 layers; the separators added nothing.
  EXPECT_EQ(store.Count(), 522 + 256);
  EXPECT_EQ(carvelle_test::StoredBanksHash(), banks);
}

TEST_F(TemplateEditing, ActiveSequencersLoadTheLayersWhoseSequenceHoldsANote) {
  // Starts from all-zero programs, so that only the bytes set below can make a layer count as
  // active.
  for (auto& bank : carvelle_test::CurrentSession().banks()) {
    for (ProgramRecord& p : bank) p.data_bytes.fill(0);
  }
  auto& a = carvelle_test::CurrentSession()
                .banks()[1][5]
                .data_bytes;  // layer B: 3 steps, a note on track 2
  // 2048 moves to layer B and 503 is where the sequence begins; the 0x80 marks the first three
  // steps.
  for (int step = 0; step < 3; ++step) a[2048 + 503 + step] = 0x80;
  // Index 2 is the last of the three marked steps, so this note is still inside the sequence.
  a[2048 + 503 + 256 + 2] = 0x40;
  auto& rest =
      carvelle_test::CurrentSession().banks()[6][0].data_bytes;  // a velocity outside the sequence
  rest[503] = 0x80;
  // Only index 0 is marked in this program, so the 0x40 at index 1 lies past the end of the
  // sequence and must not make the layer active.
  rest[503 + 1] = 0x40;
  // 0xC0 holds the 0x80 and the 0x40 in one byte, placed in a bank that the load must pass over.
  carvelle_test::CurrentSession().banks()[9][0].data_bytes[503] =
      0xC0;  // add-on banks are not read

  TemplateStore arp = Store(TemplateStore::kArp);
  // The same banks and the same entry are refused for an arpeggiator list, so the entry depends on
  // the kind of list.
  EXPECT_FALSE(arp.PopMenuLoad(carvelle_test::CurrentSession().banks(), 11));
  TemplateStore poly = Store(TemplateStore::kPoly);
  EXPECT_TRUE(poly.PopMenuLoad(carvelle_test::CurrentSession().banks(), 11));
  // The single record is layer B of program 5 in bank 1; the silent layer A of that program is
  // left out too.
  ASSERT_EQ(poly.Count(), 1);
  EXPECT_EQ(poly.template_list[0].Data(),
            carvelle_test::CurrentSession().banks()[1][5].ExportLayer(1));
}

TEST_F(TemplateEditing, CopyPasteDeleteAndClear) {
  // Each step: EDIT entry, selected row; then the records by seed offset.
  struct Step {
    // The entries are 0 copy, 1 paste, 3 delete and 5 clear all; 2 and 4 are separators. Row -1
    // means that no row is selected.
    int entry, row;
    bool changed;
    // Offset i stands for the record with seed 100 + i, so {0, 2, 1} is seeds 100, 102 and 101 in
    // that order.
    std::vector<int> after;
  };
  // The first two cases show that the clipboard holds its own copy: a record can be pasted after
  // it was deleted, or after the whole list was cleared and with no row selected. A copy that
  // fails leaves the clipboard empty, so the paste after it changes nothing.
  const struct {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"copy, delete, paste", {{0, 1, true, {0, 1, 2}}, {3, 1, true, {0, 2}}, {1, 1, true, {0, 2, 1}}}},
      {"copy, clear, paste", {{0, 2, true, {0, 1, 2}}, {5, 2, true, {}}, {1, -1, true, {2}}}},
      {"paste before any copy", {{1, 0, false, {0, 1, 2}}}},
      {"copy without a selection", {{0, -1, false, {0, 1, 2}}, {1, -1, false, {0, 1, 2}}}},
      {"delete the last twice", {{3, 2, true, {0, 1}}, {3, 2, false, {0, 1}}, {0, 2, false, {0, 1}}}},
      {"separators", {{2, 0, false, {0, 1, 2}}, {4, 0, false, {0, 1, 2}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TemplateStore store = Store(TemplateStore::kFx, 3);
    // The steps of a case share one store, so each works on the list and clipboard the step before
    // left. After the last of three records is deleted, row 2 no longer exists, and a second
    // delete there is refused.
    for (const Step& s : c.steps) {
      EXPECT_EQ(store.PopMenuEdit(s.entry, s.row), s.changed) << "entry " << s.entry;
      std::vector<QByteArray> want;
      for (int i : s.after) want.push_back(Record(100 + i));
      EXPECT_EQ(Records(store), want) << "entry " << s.entry;
    }
  }
  // Each list has its own clipboard.
  TemplateStore arp = Store(TemplateStore::kArp, 1);
  TemplateStore filter = Store(TemplateStore::kFilter, 1);
  arp.PopMenuEdit(TemplateStore::kEditCopy, 0);
  // The filter list holds a record and row 0 is valid, so the paste can fail only because the copy
  // went to the arpeggiator list's clipboard.
  EXPECT_FALSE(filter.PopMenuEdit(TemplateStore::kEditPaste, 0));
}

}  // namespace
