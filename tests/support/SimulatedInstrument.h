#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "midi/MidiStreamSplitter.h"
#include "platform/LoopbackMidiService.h"

namespace carvelle_test {

// A Zizirar I on the loopback service: it listens on the output port of its
// name and answers on the input port of the same name. It keeps a memory of
// 12 banks of 128 programs, an edit buffer, global settings and a sample
// list; it answers program (05), edit-buffer (06), globals (0E) and
// sample-names (68) requests with well-formed dumps, stores the dumps it is
// sent, and records the NRPNs and program changes it receives. It can be
// told to stay silent, hold its answers until released, damage them, or
// cut them into packets of odd sizes.
class SimulatedInstrument {
 public:
  static constexpr int kBanks = 12;
  static constexpr int kPrograms = 128;
  static constexpr int kProgramSize = 4096;
  static constexpr int kGlobalCount = 33;

  using Program = std::array<uint8_t, kProgramSize>;

  enum class Damage {
    kNone,
    kTruncated,      // the dump loses bytes in the middle
    kOverlong,       // the dump carries extra bytes
    kForeignHeader,  // another maker's header
    kHighBitBody,    // a body byte of 0x80, which ends the message early
    kNoEnd,          // the closing F7 is missing
    kWrongSlot,      // a program dump for another slot than asked
  };

  SimulatedInstrument(carvelle::LoopbackMidiService* service, const QString& port_name);
  ~SimulatedInstrument();
  SimulatedInstrument(const SimulatedInstrument&) = delete;
  SimulatedInstrument& operator=(const SimulatedInstrument&) = delete;

  // A program whose every byte is set from (bank, program) so that any two
  // slots differ, with a readable name at byte 418.
  static Program PatternProgram(int bank, int program);
  // Whole dumps as the instrument sends them.
  static QByteArray ProgramDump(int bank, int program, const Program& bytes);
  static QByteArray EditBufferDump(const Program& bytes);
  QByteArray GlobalsDump() const;
  QByteArray SampleNamesDump() const;

  // ---- Behaviour ----
  void SetSilent(bool silent) { silent_ = silent; }
  // Answers are held until ReleaseHeld().
  void SetLate(bool late) { late_ = late; }
  // Damages every answer until set back to kNone.
  void SetDamage(Damage damage) { damage_ = damage; }
  // Cuts answers into packets of these sizes, repeated; empty = one packet.
  void SetPacketSizes(std::vector<int> sizes) { packet_sizes_ = std::move(sizes); }
  // Sends the held answers now (they arrive on the next delivery).
  void ReleaseHeld();
  // Sends raw bytes to the editor as one packet, as if the instrument did.
  void SendRaw(const QByteArray& packet);

  // ---- Memory ----
  Program& Stored(int bank, int program) { return banks_[static_cast<size_t>(bank * kPrograms + program)]; }
  Program& EditBuffer() { return edit_buffer_; }
  std::array<uint8_t, kGlobalCount>& Globals() { return globals_; }

  // ---- What it received ----
  const std::vector<std::pair<int, int>>& Nrpns() const { return nrpns_; }
  // (bank from CC 32 last received, program) for every program change.
  const std::vector<std::pair<int, int>>& ProgramChanges() const { return program_changes_; }
  // Every complete SysEx message, in order.
  const std::vector<QByteArray>& SysexReceived() const { return sysex_; }
  int RequestsReceived() const { return requests_; }
  void ClearReceived();

 private:
  void OnPacket(const QByteArray& packet);
  void OnMessage(std::span<const uint8_t> message);
  void Answer(QByteArray message, bool is_program_dump);

  carvelle::LoopbackMidiService* service_;
  QString port_;
  carvelle::MidiStreamSplitter splitter_;
  std::vector<Program> banks_;
  Program edit_buffer_{};
  std::array<uint8_t, kGlobalCount> globals_{};
  bool silent_ = false;
  bool late_ = false;
  Damage damage_ = Damage::kNone;
  std::vector<int> packet_sizes_;
  std::deque<QByteArray> held_;
  int cc_[128] = {};
  int bank_select_ = 0;
  std::vector<std::pair<int, int>> nrpns_;
  std::vector<std::pair<int, int>> program_changes_;
  std::vector<QByteArray> sysex_;
  int requests_ = 0;
};

}  // namespace carvelle_test
