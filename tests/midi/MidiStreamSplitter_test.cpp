/*
 * Feeds packets of MIDI bytes to a splitter and compares the whole messages it hands to a callback
 * with an expected list. State carries over between Feed calls, so the packets of one stream must
 * go to the same splitter in order. A table covers complete and broken streams, and a second test
 * drives one SysEx past the size limit.
 */
#include "midi/MidiStreamSplitter.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <vector>

#include "support/MidiTestRig.h"

namespace {

using carvelle_test::Hex;

std::vector<QByteArray> Split(carvelle::MidiStreamSplitter& splitter, const std::vector<const char*>& packets) {
  std::vector<QByteArray> out;
  for (const char* p : packets) {
    const QByteArray bytes = Hex(p);
    // Each message is copied out of the callback's span, so the results do not depend on how long
    // the splitter keeps those bytes.
    splitter.Feed(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())),
                  [&out](std::span<const uint8_t> m) {
                    out.emplace_back(reinterpret_cast<const char*>(m.data()), static_cast<qsizetype>(m.size()));
                  });
  }
  return out;
}

TEST(MidiStreamSplitter, CutsPacketsIntoWholeMessages) {
  struct Case {
    const char* name;
    std::vector<const char*> packets;
    std::vector<const char*> messages;
  };
  // Messages are listed in the order they are completed. In F0 01 F8 02 F7 the clock byte F8 comes
  // out first, since the SysEx is whole only at F7, and it is left out of the SysEx.
  const Case cases[] = {
      {"bank select and program change in one packet", {"B0 20 02 C0 05"}, {"B0 20 02", "C0 05"}},
      {"running status", {"B0 63 20 62 5C 06 00 26 01"}, {"B0 63 20", "B0 62 5C", "B0 06 00", "B0 26 01"}},
      {"running status across packets", {"90 3C", "40 3E", "00"}, {"90 3C 40", "90 3E 00"}},
      {"clock between status and data", {"90 F8 3C 40"}, {"F8", "90 3C 40"}},
      {"clock inside sysex", {"F0 01 F8 02 F7"}, {"F8", "F0 01 02 F7"}},
      {"sysex over three packets", {"F0 01 30", "0F 01 02", "03 F7"}, {"F0 01 30 0F 01 02 03 F7"}},
      {"sysex then note in one packet", {"F0 7E F7 91 40 7F"}, {"F0 7E F7", "91 40 7F"}},
      {"data with no status is dropped", {"01 02 03 C1 04"}, {"C1 04"}},
      {"a new status drops a cut message", {"B0 63", "C0 07"}, {"C0 07"}},
      {"a status byte aborts a sysex", {"F0 01 30 02", "90 3C 40"}, {"90 3C 40"}},
      {"a stray end byte is dropped", {"F7 F7 C2 01"}, {"C2 01"}},
      {"system common stops running status", {"90 3C 40 F3 01 3C 40"}, {"90 3C 40", "F3 01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle::MidiStreamSplitter splitter;
    std::vector<QByteArray> expected;
    for (const char* m : c.messages) expected.push_back(Hex(m));
    EXPECT_EQ(Split(splitter, c.packets), expected);
  }
}

TEST(MidiStreamSplitter, OverlongSysexIsDroppedAndTheStreamRecovers) {
  carvelle::MidiStreamSplitter splitter;
  std::vector<QByteArray> out;
  auto collect = [&out](std::span<const uint8_t> m) {
    out.emplace_back(reinterpret_cast<const char*>(m.data()), static_cast<qsizetype>(m.size()));
  };
  const uint8_t start[] = {0xF0};
  splitter.Feed(start, collect);
  // With F0 in front this makes kMaxSysex + 11 bytes and no end byte yet, so the limit is passed
  // before F7 arrives.
  const std::vector<uint8_t> body(carvelle::MidiStreamSplitter::kMaxSysex + 10, 0x11);
  splitter.Feed(body, collect);
  const uint8_t tail[] = {0xF7, 0xC0, 0x05};
  splitter.Feed(tail, collect);
  EXPECT_EQ(out, std::vector<QByteArray>{Hex("C0 05")});
  EXPECT_FALSE(splitter.InSysex());
  // The count must pass the limit itself, so it takes in the bytes gathered before the overflow
  // too.
  EXPECT_GT(splitter.DroppedBytes(), carvelle::MidiStreamSplitter::kMaxSysex);
}

}  // namespace
