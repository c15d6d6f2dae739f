// The MIDI receive path, from raw packets on the instrument's input to the
// edit buffer and the banks. The first byte sets the packet size (bits 1..7,
// plus one) and the mode (bit 0); the rest is the byte stream.
//
// In SysEx mode the stream's channel-message bytes (80..EF) are taken out,
// so nothing but SysEx, system and real-time messages arrive. Invariant
// there: the edit buffer and every bank slot hold either what they held
// before or the independent unpacking of a well-formed dump of the stream,
// so a message that is no well-formed dump changes no byte of them.
// In raw mode channel messages (NRPNs among them) pass too, and the queue of
// received parameters is drained; the sanitizers are the check there.
#include <cstring>

#include "FuzzSupport.h"
#include "IndependentUnpack.h"
#include "SessionForTest.h"
#include "midi/MidiConnection.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "services/MidiSetupTimers.h"
#include "support/MidiTestRig.h"
#include "support/ProgramBytes.h"
#include "support/SimulatedInstrument.h"

namespace {

constexpr int kStoredBanks = 12;
constexpr int kStoredPrograms = 128;

// What the edit buffer and the banks hold before each input.
QByteArray g_edit_before;
std::vector<QByteArray> g_slots_before;

QByteArray Data(const ProgramRecord& p) {
  return QByteArray(reinterpret_cast<const char*>(p.data_bytes.data()),
                    static_cast<qsizetype>(p.data_bytes.size()));
}

bool Same(const ProgramRecord& p, const QByteArray& bytes) {
  return std::memcmp(p.data_bytes.data(), bytes.constData(), p.data_bytes.size()) == 0;
}

// The edit buffer holds a pattern, so that a dump of zeros shows too.
void Prepare() {
  (void)carvelle_test::CurrentSession().edit_buffer().program().SetData(
      carvelle_test::PatternProgram(3));
  MidiSetupTimers::ConnectReceivers(carvelle_test::SessionMidi(),
                                    carvelle_test::CurrentSession().edit_buffer(),
                                    carvelle_test::CurrentSession().edit_buffer_requests(),
                                    carvelle_test::CurrentSession().exchange());
}

// The well-formed dumps of a stream free of channel messages, read apart
// from the program's splitter: F0 opens, F7 closes, real-time bytes pass,
// any other status byte breaks the message.
std::vector<QByteArray> DumpsIn(const QByteArray& stream) {
  std::vector<QByteArray> dumps;
  QByteArray message;
  bool open = false;
  for (const char c : stream) {
    const uint8_t b = static_cast<uint8_t>(c);
    if (b >= 0xF8) continue;
    if (open && b < 0x80) {
      message += c;
      continue;
    }
    if (open && b == 0xF7) {
      message += c;
      const QByteArray program = carvelle_fuzz::IndependentUnpack(message);
      if (!program.isEmpty()) dumps.push_back(program);
    }
    open = b == 0xF0;
    message = open ? QByteArray(1, c) : QByteArray();
  }
  return dumps;
}

bool OneOf(const ProgramRecord& p, const QByteArray& before, const std::vector<QByteArray>& dumps) {
  if (Same(p, before)) return true;
  for (const QByteArray& d : dumps) {
    if (Same(p, d)) return true;
  }
  return false;
}

std::vector<QByteArray> Packets(const QByteArray& stream, int size) {
  std::vector<QByteArray> packets;
  for (qsizetype at = 0; at < stream.size(); at += size) packets.push_back(stream.mid(at, size));
  return packets;
}

}  // namespace

namespace carvelle_fuzz {

void Setup() {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  carvelle_test::MidiTestRig rig;
  Prepare();
  g_edit_before = Data(carvelle_test::CurrentSession().edit_buffer().program());
  for (int b = 0; b < kStoredBanks; ++b) {
    for (int p = 0; p < kStoredPrograms; ++p)
      g_slots_before.push_back(Data(carvelle_test::CurrentSession().banks()[b][p]));
  }
}

std::vector<QByteArray> Seeds() {
  using carvelle_test::SimulatedInstrument;
  carvelle_test::MidiTestRig rig;
  const SimulatedInstrument instrument(&rig.service(), carvelle_test::MidiTestRig::kInstrumentPort);
  SimulatedInstrument::Program p = SimulatedInstrument::PatternProgram(2, 17);
  const QByteArray edit = SimulatedInstrument::EditBufferDump(p);
  const QByteArray program = SimulatedInstrument::ProgramDump(2, 17, p);
  const QByteArray nrpn = carvelle_test::Hex("B0 63 03 62 04 06 00 26 40 B0 63 00 62 05 06 00 26 7F");
  const QByteArray clock = carvelle_test::Hex("FA F8 F8 F8 FC");
  std::vector<QByteArray> seeds;
  // mode byte: packet size - 1 in bits 1..7, SysEx mode in bit 0
  seeds.push_back(QByteArray(1, char((63 << 1) | 1)) + edit);
  seeds.push_back(QByteArray(1, char((6 << 1) | 1)) + program + clock);
  seeds.push_back(QByteArray(1, char((0 << 1) | 1)) + instrument.GlobalsDump());
  seeds.push_back(QByteArray(1, char((127 << 1) | 1)) + instrument.SampleNamesDump());
  seeds.push_back(QByteArray(1, char(2 << 1)) + nrpn + edit.left(100) + nrpn);
  seeds.push_back(QByteArray(1, char(9 << 1)) + nrpn + program);
  return seeds;
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int packet_size = (data[0] >> 1) + 1;
  const bool sysex_mode = data[0] & 1;
  QByteArray stream = carvelle_fuzz::Bytes(data + 1, size - 1);
  if (sysex_mode) {
    stream.removeIf([](char c) {
      const uint8_t b = static_cast<uint8_t>(c);
      return b >= 0x80 && b < 0xF0;
    });
  }

  carvelle_test::MidiTestRig rig;
  Prepare();
  rig.Receive(Packets(stream, packet_size));
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).ParameterQueueTimerAction();
  if (!sysex_mode) return 0;

  const std::vector<QByteArray> dumps = DumpsIn(stream);
  carvelle_fuzz::Check(
      OneOf(carvelle_test::CurrentSession().edit_buffer().program(), g_edit_before, dumps),
      "the edit buffer changed without a well-formed dump");
  for (int b = 0; b < kStoredBanks; ++b) {
    for (int p = 0; p < kStoredPrograms; ++p) {
      carvelle_fuzz::Check(
          OneOf(carvelle_test::CurrentSession().banks()[b][p],
                g_slots_before[static_cast<size_t>(b * kStoredPrograms + p)], dumps),
          "a bank slot changed without a well-formed dump");
    }
  }
  return 0;
}
