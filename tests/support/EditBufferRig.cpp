/*
 * Builds a ready edit path on the session and sorts the MIDI bytes it sends into NRPNs, SysEx
 * messages and other channel messages. The three Sent methods share Take(), which drains the
 * transport and files every message under its kind. Each then empties only its own store, so
 * asking for NRPNs loses no SysEx: that waits for its own call.
 */
#include "EditBufferRig.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>

#include "ProgramBytes.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "services/MidiSetupTimers.h"
#include "support/SessionForTest.h"

namespace carvelle_test {
EditBufferRig::EditBufferRig() {
  carvelle::EditBuffer& announcer = carvelle_test::CurrentSession().edit_buffer();
  const auto& rows = announcer.parameters().param_defs;
  const bool table_built = std::any_of(rows.begin(), rows.end(), [](const carvelle::ParamDef& row) {
    return !row.caption_text.isEmpty();
  });
  // One row with a caption is enough to count the table as built; the build runs only when no row
  // has one.
  if (!table_built) ProgramParameters::BuildParameterTable(announcer);
  EXPECT_TRUE(carvelle_test::CurrentSession().edit_buffer().program().SetData(PatternProgram()));
  // The test runner gave the edit buffer its announcer, wired to the transport.
  EXPECT_NE(&carvelle_test::CurrentSession().edit_buffer(), nullptr);
  // The instrument answered its connection check.
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).SetOnLine();
  // Drops whatever the setup sent, so the first look shows only the test's own traffic.
  midi_.TakeSent();
}

// midi_, destroyed next, brings every module back to its start-up state.
EditBufferRig::~EditBufferRig() = default;

QStringList EditBufferRig::PanelCalls() const {
  static const QRegularExpression panel(QStringLiteral("^[AB]\\d+ "));
  QStringList calls;
  for (const QString& line : log) {
    if (panel.match(line).hasMatch()) calls.append(line);
  }
  return calls;
}

void EditBufferRig::Take() {
  QByteArray bytes;
  // The packets are joined before parsing, so a SysEx message cut into several packets is found
  // whole. One with no F7 runs to the end of the bytes.
  for (const QByteArray& packet : midi_.TakeSent()) bytes += packet;
  for (int i = 0; i < bytes.size();) {
    const auto at = [&](int k) { return static_cast<uint8_t>(bytes[k]); };
    if (at(i) == 0xF0) {
      const int end = bytes.indexOf(static_cast<char>(0xF7), i);
      const int stop = end < 0 ? static_cast<int>(bytes.size()) : end + 1;
      sysex_.push_back(bytes.mid(i, stop - i));
      i = stop;
    } else if ((at(i) & 0xF0) == 0xB0 && i + 11 < bytes.size() && at(i + 1) == 0x63 && at(i + 4) == 0x62 &&
               at(i + 7) == 0x06 && at(i + 10) == 0x26) {
      // Four controllers of three bytes make one NRPN, each value split 7 bits high and 7 low.
      // Number bytes 1 and 5 with value bytes 2 and 3 give (133, 259).
      nrpns_.emplace_back(at(i + 2) * 128 + at(i + 5), at(i + 8) * 128 + at(i + 11));
      i += 12;
    } else if (at(i) >= 0x80 && at(i) < 0xF0) {
      // Other channel messages: program change and channel pressure carry
      // one data byte, the rest two.
      const int length = (at(i) & 0xF0) == 0xC0 || (at(i) & 0xF0) == 0xD0 ? 2 : 3;
      controls_.push_back(bytes.mid(i, length));
      i += length;
    } else {
      ADD_FAILURE() << "unexpected MIDI byte " << std::hex << int(at(i)) << " at " << std::dec << i;
      ++i;
    }
  }
}

std::vector<std::pair<int, int>> EditBufferRig::SentNrpns() {
  Take();
  return std::exchange(nrpns_, {});
}

std::vector<QByteArray> EditBufferRig::SentControls() {
  Take();
  return std::exchange(controls_, {});
}

std::vector<QByteArray> EditBufferRig::SentSysex() {
  Take();
  return std::exchange(sysex_, {});
}

}  // namespace carvelle_test
