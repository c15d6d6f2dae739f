// The patch maker's rules: marks, copies into the edit buffer, the list,
// the delayed dump and the two buttons that take the result further.

#include "services/PatchMakerRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "format/ProgramFormat.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "services/ProgramLibrary.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"

namespace {

using carvelle::PatchMakerRules;
using carvelle::kLayerSize;
using carvelle::kProgramSize;

// Gives each test an edit buffer and a source program whose bytes reveal their origin: 01 was
// never touched, 0A came from the source's layer A and 0B from its layer B. The programs live in
// the shared session, so SetUp must write them again for each test.
class PatchMakerRulesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Records the announcements in the order they arrive; tests that care only about the pick
    // clear the list after their clicks.
    QObject::connect(&rules, &PatchMakerRules::SelectorChanged,
                     [this](int column, int index) { announced.emplace_back(column, index); });
    // The edit buffer all 01; the source program's layer A all 0A, layer B
    // all 0B, with names and categories of their own.
    edit_before = QByteArray(kProgramSize, char(0x01));
    ASSERT_TRUE(carvelle_test::CurrentSession().edit_buffer().program().SetData(edit_before));
    QByteArray source(kProgramSize, char(0x0A));
    source.replace(kLayerSize, kLayerSize, QByteArray(kLayerSize, char(0x0B)));
    ASSERT_TRUE(carvelle_test::CurrentSession().banks()[2][5].SetData(source));
    // The result is dropped on purpose: messages sent during setup must not be counted among a
    // test's own.
    rig.SentSysex();
  }
  // Returns an int so that a failed comparison prints a number and not a character. Layer B starts
  // at kLayerSize.
  static int Edit(int n) {
    return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(
        n)];
  }
  // A click on a selector: it flips its own mark, then tells the rules.
  void Click(int column, int index) {
    // SetMarked takes the new state, so the click has to read the old one first and pass its
    // opposite.
    rules.SetMarked(column, index, !rules.At(column, index).marked);
  }
  std::vector<bool> Marks(int column) const {
    std::vector<bool> m;
    for (int i = 0; i < PatchMakerRules::kSelectors; ++i) m.push_back(rules.At(column, i).marked);
    return m;
  }
  std::pair<int, int> Names(int column, int index) const {
    return {rules.At(column, index).bank, rules.At(column, index).program};
  }
  // The send delay was started (over) since the last look.
  bool Armed() {
    // Reading has a side effect: the timer is stopped, so the next call is true only if something
    // started it again in between. Stopping it does not clear SendPending().
    const bool armed = rules.SendTimer().isActive();
    rules.SendTimer().stop();
    return armed;
  }

  carvelle_test::EditBufferRig rig;
  PatchMakerRules rules{carvelle_test::CurrentSession().banks(),
                        carvelle_test::CurrentSession().edit_buffer()};
  std::vector<std::pair<int, int>> announced;  // (column, index) of SelectorChanged
  QByteArray edit_before;
  // Row 1 is the prepared source program; row 0 is a neighbour used where nothing should be
  // copied. The valid rows are 0 and 1.
  const std::vector<PatchMakerRules::Entry> list{{2, 4}, {2, 5}};
};

TEST_F(PatchMakerRulesTest, WholeLayerMarkAndGroupMarksExcludeEachOther) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> clicks;  // (column, index)
    std::vector<int> marked_a;
    std::vector<int> marked_b;
  } cases[] = {
      {"groups gather", {{0, 3}, {0, 17}}, {3, 17}, {}},
      {"a group unmarks the whole layer", {{0, 0}, {0, 5}}, {5}, {}},
      {"the whole layer unmarks every group", {{0, 3}, {0, 18}, {0, 19}, {0, 0}}, {0}, {}},
      {"unmarking the whole layer unmarks groups too", {{0, 0}, {0, 0}}, {}, {}},
      {"columns are independent", {{1, 0}, {0, 4}, {1, 0}, {1, 2}}, {4}, {2}},
      {"a second click unmarks a group", {{1, 7}, {1, 7}}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One rules object serves all cases, so the marks of the case before are taken off first.
    for (int column = 0; column < 2; ++column) {
      for (int i = 0; i < PatchMakerRules::kSelectors; ++i) rules.SetMarked(column, i, false);
    }
    for (const auto& [column, index] : c.clicks) Click(column, index);
    for (int column = 0; column < 2; ++column) {
      std::vector<bool> expected(PatchMakerRules::kSelectors, false);
      for (int i : column == 0 ? c.marked_a : c.marked_b) expected[static_cast<size_t>(i)] = true;
      EXPECT_EQ(Marks(column), expected) << "column " << column;
    }
  }
  EXPECT_FALSE(rules.SendTimer().isActive());  // marking sends nothing
  EXPECT_FALSE(rules.SendPending());
  EXPECT_EQ(
      QByteArray(reinterpret_cast<const char*>(
                     carvelle_test::CurrentSession().edit_buffer().program().data_bytes.data()),
                 kProgramSize),
      edit_before);
}

TEST_F(PatchMakerRulesTest, APickCopiesTheMarkedPartsOfOneLayerAndArmsOneSend) {
  Click(0, 3);   // OSCILLATORS into A
  Click(0, 17);  // SEQUENCER into A
  Click(1, 0);   // the whole layer into B
  // The clicks may have announced selectors themselves; from here on only what the pick announces
  // is compared.
  announced.clear();
  // The first argument is the layer to copy from, not the one to copy into. The target follows
  // from the column of each mark, so the source's layer B lands in both A and B here.
  rules.SetPatchLayer(1, 1, list);  // lower half of (2, 5): its layer B

  EXPECT_EQ(rules.from_current_layer, 1);
  // Armed() stops the timer but leaves its interval and single-shot setting, which are read next.
  EXPECT_TRUE(Armed());
  EXPECT_EQ(rules.SendTimer().interval(), 200);
  EXPECT_TRUE(rules.SendTimer().isSingleShot());
  for (int n = 0; n < kLayerSize; ++n) {
    // The bound on n comes first, so the parameter table is asked only for bytes up to 406. Bytes
    // 407 to 438 belong to neither marked group and must still be 01.
    const bool oscillator = n <= 406 && carvelle_test::CurrentSession()
                                                .parameters()
                                                .param_defs[static_cast<size_t>(n)]
                                                .group_index == 3;
    const bool sequencer = n >= 439;
    // The conditional binds last: either group being true expects 0x0B.
    ASSERT_EQ(Edit(n), oscillator || sequencer ? 0x0B : 0x01) << "layer A byte " << n;
    // The whole layer into B keeps A/B mode (407), 409 and the category.
    const bool kept = n == 407 || n == 409 || n == carvelle::kCategoryByte;
    ASSERT_EQ(Edit(kLayerSize + n), kept ? 0x01 : 0x0B) << "layer B byte " << n;
  }
  // The B column's group selectors follow for display, unmarked; A's
  // others stay. Each selector that changed is announced once.
  EXPECT_EQ(Names(1, 12), std::make_pair(2, 5));
  EXPECT_FALSE(rules.At(1, 12).marked);
  EXPECT_EQ(Names(0, 3), std::make_pair(2, 5));
  EXPECT_EQ(Names(0, 4), std::make_pair(0, 0));
  // Two marked groups in A, the whole-layer selector of B, then B's remaining selectors. Both
  // lists are sorted because the order of announcements is not part of the rule, while a duplicate
  // would still fail.
  std::vector<std::pair<int, int>> expected = {{0, 3}, {0, 17}, {1, 0}};
  for (int i = 1; i < PatchMakerRules::kSelectors; ++i) expected.emplace_back(1, i);
  std::sort(announced.begin(), announced.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(announced, expected);
}

TEST_F(PatchMakerRulesTest, PicksThatCopyNothing) {
  // Even without a mark the pick is remembered as the source layer for later wheel steps, and the
  // send is started.
  rules.SetPatchLayer(1, 0, list);  // nothing marked: only the layer and the send
  EXPECT_EQ(rules.from_current_layer, 1);
  EXPECT_TRUE(Armed());
  EXPECT_TRUE(announced.empty());
  Click(0, 0);
  // Rows just outside the list on both sides. They ask for layer 0, so from_current_layer would
  // drop from 1 to 0 if a refused pick were still remembered.
  for (int row : {-1, 2}) rules.SetPatchLayer(0, row, list);
  rules.SetPatchLayer(1, 0, {});
  EXPECT_EQ(rules.from_current_layer, 1);
  // Covers the three refused picks together, since the call above had already stopped the timer.
  EXPECT_FALSE(Armed());
  EXPECT_EQ(Names(0, 0), std::make_pair(0, 0));
  EXPECT_EQ(
      QByteArray(reinterpret_cast<const char*>(
                     carvelle_test::CurrentSession().edit_buffer().program().data_bytes.data()),
                 kProgramSize),
      edit_before);
}

TEST_F(PatchMakerRulesTest, WheelStepsCopyFromTheLastPickedLayerAndTheBurstSendsOnce) {
  // Column 0, selector 5, then bank 2 and program 5. With no layer picked yet the source is layer
  // A, so the cutoff byte becomes 0x0A.
  rules.Pick(0, 5, 2, 5, true);  // LOWPASS FILTER, from layer A before any pick
  const int cutoff = 172;
  EXPECT_EQ(Edit(cutoff), 0x0A);
  EXPECT_TRUE(Armed());
  // Nothing is marked, so this copies no byte; it only switches the source to layer B, which the
  // wheel steps below then use.
  rules.SetPatchLayer(1, 0, list);
  EXPECT_TRUE(Armed());
  for (int step = 0; step < 10; ++step) {
    rules.Pick(0, 5, 2, 5, true);
    // The timer was stopped by the look before, so a true answer means this very step started it
    // again.
    EXPECT_TRUE(Armed()) << "each step starts the delay over, step " << step;
  }
  EXPECT_EQ(Edit(cutoff), 0x0B);
  EXPECT_TRUE(rules.SendPending());
  EXPECT_TRUE(rig.SentSysex().empty());  // nothing goes out before the delay

  // Armed() had stopped the delay, so it is started by hand to show that the flush ends it.
  rules.SendTimer().start();
  rules.FlushSend();
  EXPECT_FALSE(rules.SendTimer().isActive()) << "a flush stops the delay";
  // A second flush finds nothing pending, and one message remains the total for eleven picks and
  // the layer change.
  rules.FlushSend();
  const auto sent = rig.SentSysex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 4688);
  EXPECT_FALSE(rules.SendPending());
}

TEST_F(PatchMakerRulesTest, WriteSendsWhatWasBuiltBeforeAskingForIt) {
  rules.Pick(1, 5, 2, 5, true);
  // The pending copy goes out at once, without waiting for the 200 ms delay. The order matters:
  // asked first, the instrument could answer with a program that lacks the last copy.
  rules.Write(carvelle_test::CurrentSession().edit_buffer_requests());
  const auto sent = rig.SentSysex();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].size(), 4688);        // the edit buffer, as built
  EXPECT_EQ(uint8_t(sent[1][3]), 0x06);  // then the edit-buffer request
}

TEST_F(PatchMakerRulesTest, AddToLibraryFilesUnderTheProgramsCategory) {
  const struct {
    // 30 is still filed under its own number; 31 and 200 fall back to category 0.
    int category, filed;
  } cases[] = {{7, 7}, {30, 30}, {31, 0}, {200, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    carvelle_test::CurrentSession().edit_buffer().program().data_bytes[carvelle::kCategoryByte] =
        static_cast<uint8_t>(c.category);
    // The library belongs to the session and may already hold programs, so growth is measured
    // against the size before. That size is also the index of the program just added.
    const int before = carvelle_test::CurrentSession().library().CategorySize(c.filed);
    ASSERT_TRUE(rules.AddToLibrary(carvelle_test::CurrentSession().library()));
    ASSERT_EQ(carvelle_test::CurrentSession().library().CategorySize(c.filed), before + 1);
    // The filed program's own category is corrected to 0 where it was out of range, while the edit
    // buffer keeps 31 or 200.
    EXPECT_EQ(carvelle_test::CurrentSession().library().GetCat(c.filed, before), c.filed);
    EXPECT_EQ(Edit(carvelle::kCategoryByte), c.category);  // the edit buffer keeps its byte
  }
  EXPECT_TRUE(rig.SentSysex().empty());
}

TEST_F(PatchMakerRulesTest, ListsOfABankOrACategory) {
  // Clears the category in three banks so that only the programs planted next can carry 12 there.
  for (int slot = 0; slot < 128; ++slot) {
    for (int bank : {3, 6, 9})
      carvelle_test::CurrentSession().banks()[bank][slot].data_bytes[carvelle::kCategoryByte] = 0;
  }
  carvelle_test::CurrentSession().banks()[6][9].data_bytes[carvelle::kCategoryByte] = 12;
  carvelle_test::CurrentSession().banks()[3][100].data_bytes[carvelle::kCategoryByte] = 12;
  carvelle_test::CurrentSession().banks()[9][1].data_bytes[carvelle::kCategoryByte] =
      12;  // add-on banks are not searched

  const ProgramLibrary& library = carvelle_test::CurrentSession().library();
  const auto bank =
      PatchMakerRules::PopulateList(carvelle_test::CurrentSession().banks(), library, 0);
  // Checked before use, because an invalid choice returns no list.
  ASSERT_TRUE(bank);
  EXPECT_EQ(bank->label, "Bank User 1:");
  ASSERT_EQ(bank->entries.size(), 128u);
  // An entry is a pair of bank and program, both counted from zero.
  EXPECT_EQ(bank->entries[127], std::make_pair(0, 127));
  EXPECT_EQ(PatchMakerRules::PopulateList(carvelle_test::CurrentSession().banks(), library, 11, 12)
                ->label,
            "Bank Add-on 4:")
      << "a bank ignores the category";

  const auto category = PatchMakerRules::PopulateList(carvelle_test::CurrentSession().banks(),
                                                      library, PatchMakerRules::kByCategory, 12);
  ASSERT_TRUE(category);
  EXPECT_EQ(category->label, "Category " + library.category_names[12] + ":");
  // Other banks keep whatever categories the session gave them, so only entries from the three
  // prepared banks are compared. Those must come by bank and then by program, without the one in
  // bank 9.
  std::vector<PatchMakerRules::Entry> twelve;
  for (const auto& e : category->entries) {
    if (e.first == 3 || e.first == 6 || e.first == 9) twelve.push_back(e);
  }
  EXPECT_EQ(twelve, (std::vector<PatchMakerRules::Entry>{{3, 100}, {6, 9}}));

  // A category list needs a category: -1 and leaving the argument out both give none. A valid
  // category doesn't rescue bank 12 either, the first number past the last bank.
  EXPECT_FALSE(PatchMakerRules::PopulateList(carvelle_test::CurrentSession().banks(), library,
                                             PatchMakerRules::kByCategory, -1));
  EXPECT_FALSE(PatchMakerRules::PopulateList(carvelle_test::CurrentSession().banks(), library,
                                             PatchMakerRules::kByCategory));
  EXPECT_FALSE(
      PatchMakerRules::PopulateList(carvelle_test::CurrentSession().banks(), library, 12, 3));
  EXPECT_FALSE(PatchMakerRules::PopulateList(carvelle_test::CurrentSession().banks(), library, -1));
}

TEST_F(PatchMakerRulesTest, ListCaptions) {
  ProgramRecord& p = carvelle_test::CurrentSession().banks()[2][5];
  QByteArray data = p.Data();
  // Exactly 20 bytes replace 20, so the data keeps its length and SetData accepts it.
  data.replace(carvelle::kNameOffset, 20, QByteArray("  Warm Pad          "));
  data.replace(kLayerSize + carvelle::kNameOffset, 20, QByteArray(" Bell B             "));
  ASSERT_TRUE(p.SetData(data));
  const struct {
    int row, column;
    QString text;
  } cases[] = {{0, 0, "1"}, {41, 0, "42"}, {0, 1, "A:"}, {0, 2, "B:"},
               {0, 3, "Warm Pad"}, {0, 4, " Bell B             "}, {0, 5, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(
        PatchMakerRules::Caption(carvelle_test::CurrentSession().banks(), c.row, c.column, {2, 5}),
        c.text)
        << c.row << "," << c.column;
  }
  // Bank 12 does not exist, and the caption is empty instead of a read past the banks.
  EXPECT_EQ(PatchMakerRules::Caption(carvelle_test::CurrentSession().banks(), 0, 3, {12, 0}), "");
}

}  // namespace
