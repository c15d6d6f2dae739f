// Moving layers and groups between programs, templates into programs, and
// group copy and paste: which bytes move, and which must not.
#include <gtest/gtest.h>

#include <set>

#include "model/EditBuffer.h"
#include "model/LayerImage.h"
#include "model/MenuItem.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "support/EditBufferRig.h"
#include "support/ProgramBytes.h"
#include "support/ScriptedMenus.h"
#include "support/SessionForTest.h"

using carvelle_test::EditBufferRig;
using carvelle_test::PatternProgram;

namespace {

ProgramRecord& Edit() { return carvelle_test::CurrentSession().edit_buffer().program(); }
// The group clipboard the group menus copy into, the session's.
GroupClipboard& Clipboard() {
  return carvelle_test::CurrentSession().edit_buffer().group_clipboard();
}

// A source whose every byte differs from the edit buffer's bytes at the
// same place in either layer, so that every written byte shows.
ProgramRecord Opposite() {
  // Build this after the rig and before the change under test, since it reads the edit buffer as
  // it stands. Each value is the smallest that differs from both layers: with 0 in layer A and 1
  // in layer B it is 2. At most two values are ruled out, so the search ends by 2.
  ProgramRecord source;
  QByteArray bytes(4096, '\0');
  for (int n = 0; n < 2048; ++n) {
    uint8_t v = 0;
    while (v == Edit().data_bytes[n] || v == Edit().data_bytes[n + 2048]) ++v;
    // Both source layers get the same value, so a written byte shows whichever layer it came from
    // and whichever it went to.
    bytes[n] = bytes[n + 2048] = static_cast<char>(v);
  }
  EXPECT_TRUE(source.SetData(bytes));
  return source;
}

// Gives the offsets, 0 to 4095, where the edit buffer now differs from the earlier copy. A write
// of an equal value would not show, which is why most tests take their source from Opposite().
std::set<int> Changed(const QByteArray& before) {
  std::set<int> changed;
  for (int i = 0; i < 4096; ++i) {
    // QByteArray holds plain char, which may be signed. Without the cast a stored 0xFF could
    // compare as -1 against 255 and be reported as a change.
    if (Edit().data_bytes[i] != static_cast<uint8_t>(before[i])) changed.insert(i);
  }
  return changed;
}

// Bytes in one set but not the other, for a readable failure.
std::string Difference(const std::set<int>& a, const std::set<int>& b) {
  // Called with the changed set first and the expected set second, so "+n" is a byte written by
  // mistake and "-n" one that was left out. An empty string means the sets are equal.
  std::string out;
  for (int n : a) if (!b.count(n)) out += " +" + std::to_string(n);
  for (int n : b) if (!a.count(n)) out += " -" + std::to_string(n);
  return out;
}

// Both ends are included: Range(418, 437) has 20 members.
std::set<int> Range(int first, int last) {
  std::set<int> s;
  for (int i = first; i <= last; ++i) s.insert(i);
  return s;
}

// The set is taken by value, so the caller's own set stays whole. Erasing an offset that is not in
// it does nothing.
std::set<int> Minus(std::set<int> s, std::initializer_list<int> out) {
  for (int i : out) s.erase(i);
  return s;
}

}  // namespace

TEST(LayerTransfer, WholeLayersSkipTheirFilteredBytes) {
  struct Case {
    const char* name;
    std::function<void(const ProgramRecord&)> run;
    std::set<int> written;
  };
  std::set<int> name_a = Range(418, 437);
  // Into layer A the filter leaves out 407, 409, 413 and the 20 name bytes, so 2048 - 3 - 20 =
  // 2025 bytes are written.
  std::set<int> layer_a_filtered = Minus(Range(0, 2047), {407, 409, 413});
  for (int n : name_a) layer_a_filtered.erase(n);
  // An import skips two bytes of the layer, the filter three, and for layer A the name too. Layer
  // B offsets are the same ones plus 2048, so 407, 409 and 413 become 2455, 2457 and 2461. Layer B
  // has no exempt name: 2048 + 418 and the bytes after it are written.
  const Case cases[] = {
      {"import into A",
       [](const ProgramRecord& s) { Edit().ImportLayer(0, s.ExportLayer(1), false); },
       Minus(Range(0, 2047), {407, 409})},
      {"import into B",
       [](const ProgramRecord& s) { Edit().ImportLayerFromProgram(1, 0, s, false); },
       Minus(Range(2048, 4095), {2455, 2457})},
      {"layer filter into A", [](const ProgramRecord& s) { Edit().SetLayerFrom(0, 1, s); },
       layer_a_filtered},
      {"layer filter into B", [](const ProgramRecord& s) { Edit().SetLayerFrom(1, 0, s); },
       Minus(Range(2048, 4095), {2455, 2457, 2461})},
      {"template layer into A",
       [](const ProgramRecord& s) {
         LayerImage v;
         v.SetData(s.ExportLayer(0));
         Edit().SetLayerFromTemplate(0, v);
       },
       layer_a_filtered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBufferRig rig;
    // Has to follow the rig, because the values are chosen against the buffer the rig has set up.
    const ProgramRecord source = Opposite();
    const QByteArray before = Edit().Data();
    c.run(source);
    EXPECT_EQ(Difference(Changed(before), c.written), "");
    // These transfers only change the buffer. With false as the last argument an import sends
    // nothing; the paste test below passes true and gets a message and an undo step.
    EXPECT_TRUE(rig.SentSysex().empty());
  }
}

TEST(LayerTransfer, LayerFilterCountsMatchTheLayerRules) {
  EditBufferRig rig;
  const ProgramRecord source = Opposite();
  const QByteArray before = Edit().Data();
  Edit().SetLayerFrom(0, 0, source);
  EXPECT_EQ(Changed(before).size(), 2025u);
  // Puts the first transfer's bytes back, so that the second count starts from the same program.
  Edit().SetData(before);
  Edit().SetLayerFrom(1, 1, source);
  // Layer B loses three bytes and no name: 2048 - 3 = 2045.
  EXPECT_EQ(Changed(before).size(), 2045u);
}

TEST(LayerTransfer, CopyThenPasteSendsOneUndoStepAndEmptyClipboardDoesNothing) {
  EditBufferRig rig;
  const QByteArray before = Edit().Data();
  // Paste before any copy: the clipboard has no image.
  EXPECT_FALSE(carvelle_test::CurrentSession().edit_buffer().layer_clipboard().HasData());
  // With an empty image the import stops before it records or sends, even though the last argument
  // asks for both.
  Edit().ImportLayer(0, carvelle_test::CurrentSession().edit_buffer().layer_clipboard().Data(),
                     true);
  EXPECT_EQ(Edit().Data(), before);
  EXPECT_TRUE(rig.SentSysex().empty());
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 0);

  Edit().CopyLayer(1);
  // Offset 2100 lies in layer B, at 52 within the layer. The paste must undo this edit, which it
  // can do only if the clipboard holds its own copy of the bytes.
  Edit().data_bytes[2100] ^= 0xFF;  // later edits do not reach the clipboard
  Edit().ImportLayer(1, carvelle_test::CurrentSession().edit_buffer().layer_clipboard().Data(),
                     true);
  EXPECT_EQ(Edit().Data(), before);
  const auto sent = rig.SentSysex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 4688);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 1);
  // The leading space is part of the description.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().DescriptionOf(0),
            QStringLiteral(" Import Layer"));
}

TEST(GroupTransfer, GroupsMoveTheirOwnBytes) {
  struct Case {
    const char* name;
    int layer, source_layer, group;
    std::set<int> written;
  };
  // Four windows of nine bytes, starting twelve apart at 252, 264, 276 and 288. The three bytes
  // after each of the first three windows, such as 261 to 263, must stay as they were.
  std::set<int> lfos;
  for (int n : Range(252, 260)) lfos.insert(n);
  for (int n : Range(264, 272)) lfos.insert(n);
  for (int n : Range(276, 284)) lfos.insert(n);
  for (int n : Range(288, 296)) lfos.insert(n);
  // The numbers are destination layer, source layer and group. Filter into B is 172 to 177 and 202
  // to 209 moved up by 2048, 14 bytes in all. A group number that is not known writes nothing.
  const Case cases[] = {
      {"sequencer area from B into A", 0, 1, 25, Range(439, 2047)},
      {"all four LFOs", 0, 0, 104, lfos},
      {"filter into B", 1, 0, 4, [] {
         std::set<int> s = Range(2220, 2225);
         for (int n : Range(2250, 2257)) s.insert(n);
         return s;
       }()},
      // These groups hold program-wide bytes above 406: they go layer A to
      // layer A; the other bytes follow the layers.
      {"A-B mode into B", 1, 1, 19, {407, 408}},
      {"miscellaneous into B", 1, 0, 20, {2048 + 371, 2048 + 372, 2048 + 373, 409, 2048 + 411, 2048 + 414, 2048 + 415}},
      {"no such group", 0, 0, 60, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBufferRig rig;
    const ProgramRecord source = Opposite();
    const QByteArray before = Edit().Data();
    Edit().SetGroupFrom(c.layer, c.source_layer, c.group, source);
    EXPECT_EQ(Difference(Changed(before), c.written), "");
    if (c.group == 25) {
      // 2487 is 2048 + 439, the same place in the source's layer B.
      EXPECT_EQ(Edit().data_bytes[439], source.data_bytes[2487]);
    }
  }
}

TEST(GroupTransfer, GetLayerFromKeepsTheSequencer) {
  EditBufferRig rig;
  const ProgramRecord source = Opposite();
  const QByteArray before = Edit().Data();
  // A null source is allowed and leaves the program as it is.
  Edit().GetLayerFrom(nullptr);
  EXPECT_EQ(Edit().Data(), before);
  Edit().GetLayerFrom(&source);
  // 398 and 439 are given with their layer B partners, 2446 and 2487, because the call works on
  // both layers at once.
  const std::set<int> kept = {398, 2446, 439, 1206, 2487};
  for (int n : kept) EXPECT_EQ(Edit().data_bytes[n], static_cast<uint8_t>(before[n])) << n;
  // Unlike SetLayerFrom, this call does bring over byte 407 and the name that starts at 418.
  EXPECT_EQ(Edit().data_bytes[407], source.data_bytes[407]);
  EXPECT_EQ(Edit().data_bytes[418], source.data_bytes[418]);
}

TEST(TemplateTransfer, GroupsWriteTheirWindows) {
  // A case passes only if exactly count bytes changed; must and must_not then pin the edges of the
  // windows without listing each offset.
  struct Case {
    const char* name;
    int layer;
    std::vector<int> groups;
    size_t count;
    std::set<int> must;      // written
    std::set<int> must_not;  // untouched
  };
  // The groups do not cover the same bytes here as in SetGroupFrom: 409 goes with group 19 instead
  // of 20, and groups 25 and 104, which move bytes between programs, write nothing from a
  // template. The poly sequencer count is 386 and 387 plus 439 to 2047, so 2 + 1609 = 1611.
  const Case cases[] = {
      {"filter into B", 1, {4}, 14, {2220, 2225, 2250, 2257}, {172, 2226}},
      {"A-B mode into B writes layer A", 1, {19}, 3, {407, 408, 409}, {2455, 2456, 2457}},
      {"miscellaneous", 0, {20}, 3, {371, 372, 373}, {409, 411, 414, 415}},
      {"poly sequencer template", 0, {15, 17}, 1611, {386, 387, 439, 2047}, {388, 398}},
      {"instrument 1 copies its whole range", 0, {1}, 65, {0, 2, 24, 32, 64}, {65}},
      {"oscillators with their levels and rates", 0, {3}, 20, {137, 150, 143, 156, 140, 153}, {169}},
      {"pseudo-groups write nothing", 0, {0, 24, 25, 104}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBufferRig rig;
    const ProgramRecord source = Opposite();
    LayerImage voice;
    ASSERT_TRUE(voice.SetData(source.ExportLayer(0)));
    const QByteArray before = Edit().Data();
    // The groups of a case are applied one after the other, and the count is for all of them
    // together.
    for (int g : c.groups) Edit().SetGroupFromTemplate(c.layer, g, voice);
    const std::set<int> changed = Changed(before);
    EXPECT_EQ(changed.size(), c.count);
    for (int n : c.must) EXPECT_TRUE(changed.count(n)) << n;
    for (int n : c.must_not) EXPECT_FALSE(changed.count(n)) << n;
  }
}

TEST(GroupCopyPaste, InstrumentCopyFillsEitherInstrumentOfEitherLayer) {
  EditBufferRig rig;
  const QByteArray before = Edit().Data();
  Edit().CopyGroup(carvelle_test::CurrentSession().parameters(), Clipboard(), 0, 1);
  // Copied from instrument 1 of layer A and pasted to instrument 2 of layer B. An instrument spans
  // 65 bytes, so offset 0 lands at 2048 + 65 = 2113.
  Edit().GroupPaste(carvelle_test::CurrentSession().parameters(), Clipboard(), 1, 2);
  const std::set<int> changed = Changed(before);
  // This is an upper bound, not an exact count, because a pasted byte that equals the one already
  // there does not show as a change.
  EXPECT_LE(changed.size(), 29u);
  EXPECT_EQ(Edit().data_bytes[2113], Edit().data_bytes[0]);
  EXPECT_EQ(Edit().data_bytes[2048 + 65 + 58], Edit().data_bytes[58]);
  EXPECT_EQ(Edit().data_bytes[2048 + 65 + 7], Edit().data_bytes[7]);
  // Offset 7 is pasted but its neighbour 8 is not, so the paste goes by parameter and does not
  // copy the range as one block.
  EXPECT_EQ(Edit().data_bytes[2048 + 65 + 8],
            static_cast<uint8_t>(before[2048 + 65 + 8]));  // low byte stays
  for (int n : changed) EXPECT_TRUE(n >= 2113 && n <= 2171) << n;
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().DescriptionOf(0),
            QStringLiteral("Paste INSTRUMENT"));
  EXPECT_EQ(rig.SentSysex().size(), 1u);
}

TEST(GroupCopyPaste, PasteRestoresTheCopiedValuesAndNothingElse) {
  EditBufferRig rig;
  Edit().CopyGroup(carvelle_test::CurrentSession().parameters(), Clipboard(), 1, 17);
  const QByteArray copied = Edit().Data();
  // XOR with a non-zero value changes each of these 768 bytes, so one that the paste left out
  // could not pass unnoticed.
  for (int n = 2048 + 439; n <= 2048 + 1206; ++n) Edit().data_bytes[n] ^= 0x55;
  Edit().data_bytes[2446] ^= 0x55;  // the sequencer switch is no part of the copy
  QByteArray expected = copied;
  // The expected program is the copied one except for the switch, which must keep its disturbed
  // value through the paste.
  expected[2446] = static_cast<char>(Edit().data_bytes[2446]);
  Edit().GroupPaste(carvelle_test::CurrentSession().parameters(), Clipboard(), 1, 17);
  EXPECT_EQ(Edit().Data(), expected);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().DescriptionOf(0),
            QStringLiteral("Paste SEQUENCER"));
}

TEST(GroupCopyPaste, EmptySlotsAndForeignGroupsDoNothing) {
  EditBufferRig rig;
  const QByteArray before = Edit().Data();
  // Only the slot of group 8 is filled. The pastes of 9 and 3 therefore find nothing, and group 25
  // cannot be copied at all, so its paste finds nothing either.
  Edit().CopyGroup(carvelle_test::CurrentSession().parameters(), Clipboard(), 0, 8);
  Edit().GroupPaste(carvelle_test::CurrentSession().parameters(), Clipboard(), 0,
                    9);  // effect 2 has a slot of its own
  Edit().GroupPaste(carvelle_test::CurrentSession().parameters(), Clipboard(), 0, 3);
  Edit().CopyGroup(carvelle_test::CurrentSession().parameters(), Clipboard(), 0, 25);
  Edit().GroupPaste(carvelle_test::CurrentSession().parameters(), Clipboard(), 0, 25);
  EXPECT_EQ(Edit().Data(), before);
  EXPECT_TRUE(rig.SentSysex().empty());
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 0);
  EXPECT_FALSE(Edit().GroupFilterCopyOK(19));
  EXPECT_FALSE(Edit().GroupFilterCopyOK(24));
  EXPECT_TRUE(Edit().GroupFilterCopyOK(1));
}

TEST(GroupCopyPaste, ContextMenuOffersCopyPasteAndSync) {
  EditBufferRig rig;
  carvelle_test::ScriptedMenus chooser;
  // The session is given the address of a local object, which is why the last line of the test
  // sets the presenter back to null.
  carvelle_test::CurrentSession().questions().SetMenuPresenter(&chooser);
  Edit().PopUpGroupMenu(0, 24, 5, 5);
  EXPECT_EQ(chooser.shown, 0);  // the display group has no menu

  Edit().PopUpGroupMenu(0, 3, 5, 5);
  auto items = chooser.last.Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->caption(), QStringLiteral("Copy OSCILLATORS"));
  EXPECT_EQ(items[1]->caption(), QStringLiteral("Paste OSCILLATORS"));
  // Nothing has been copied for this group yet, so Paste is shown but disabled.
  EXPECT_FALSE(items[1]->enabled());
  EXPECT_EQ(items[2]->caption(), QStringLiteral("Sync Layer Parameters"));
  EXPECT_FALSE(items[2]->checked());

  const QByteArray copied = Edit().Data();
  // The prefix makes the chooser pick the entry whose caption begins with it. It stays in force
  // until it is changed.
  chooser.prefix = QStringLiteral("Copy");
  Edit().PopUpGroupMenu(0, 3, 5, 5);
  Edit().data_bytes[135] ^= 0xFF;
  chooser.prefix = QStringLiteral("Paste");
  Edit().PopUpGroupMenu(0, 3, 5, 5);
  EXPECT_EQ(Edit().Data(), copied);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().DescriptionOf(0),
            QStringLiteral("Paste OSCILLATORS"));
  // Only the paste sends; the copy before it adds no message.
  EXPECT_EQ(rig.SentSysex().size(), 1u);

  chooser.prefix = QStringLiteral("Sync");
  Edit().PopUpGroupMenu(1, 1, 5, 5);
  EXPECT_TRUE(carvelle_test::CurrentSession().edit_buffer().sync_switches().layers_linked);
  EXPECT_EQ(chooser.last.Items()[1]->caption(), QStringLiteral("Paste INSTRUMENT"));
  // The prefix is still "Sync", so this menu is shown with the switch on, and choosing the entry
  // turns it off again. The check mark tells the state before the choice, the switch the state
  // after it.
  Edit().PopUpGroupMenu(1, 1, 5, 5);
  EXPECT_TRUE(chooser.last.Items()[2]->checked());
  EXPECT_FALSE(carvelle_test::CurrentSession().edit_buffer().sync_switches().layers_linked);
  carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
}
