// The instrument's global-parameters dump, as GlobalSettings::MainDump
// takes it. Invariants: the values after the header, without the closing
// F7 and at most 101 of them, land in values in order; the rest keep
// their values; the editor's channel stays a channel.
#include <algorithm>

#include "FuzzSupport.h"
#include "model/MidiOutput.h"
#include "services/GlobalSettings.h"
#include "services/GlobalSettingsSignals.h"

namespace carvelle_fuzz {

void Setup() {}

std::vector<QByteArray> Seeds() {
  QByteArray forty = QByteArray::fromHex("F001300F");
  for (int i = 0; i < 40; ++i) forty.append(static_cast<char>(i));
  return {forty + QByteArray::fromHex("F7"), QByteArray::fromHex("F001300FF7"),
          QByteArray::fromHex("F001300F") + QByteArray(120, '\x05') + QByteArray::fromHex("F7")};
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray bytes = carvelle_fuzz::Bytes(data, size);
  GlobalSettings::ReceivedValues received;
  received.values.fill(-1);
  carvelle::GlobalSettingsSignals globals;  // heard by nobody
  // Keeps the channel the dump makes the editor follow, and sends nothing.
  struct ChannelOnly : carvelle::MidiOutput {
    void SetSendChannel(int to) override { channel = to; }
    int SendChannel() const override { return channel; }
    int channel = 0;
  } output;
  GlobalSettings::MainDump(received, globals, output, bytes);
  qsizetype end = bytes.size();
  if (end > 4 && static_cast<uint8_t>(bytes[end - 1]) == 0xF7) --end;
  const qsizetype count = end > 4 ? std::min<qsizetype>(end - 4, 101) : 0;
  for (qsizetype i = 0; i < 101; ++i) {
    const int expected = i < count ? static_cast<uint8_t>(bytes[4 + i]) : -1;
    Check(received.values[static_cast<size_t>(i)] == expected, "a value out of place");
  }
  const int channel = output.SendChannel();
  Check(channel >= 0 && channel <= 15, "the channel is no channel");
  return 0;
}
