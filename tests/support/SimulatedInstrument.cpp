/*
 * Plays the instrument at the far end of a loopback MIDI port, with stored programs, an edit
 * buffer and globals. Incoming packets go through OnPacket and the splitter to OnMessage, which
 * records them, updates the stored state or builds a reply. Replies pass through Answer, which can
 * drop, hold, damage or split them before they are injected into the port. The service must
 * outlive this object, because the destructor disconnects from it.
 */
#include "SimulatedInstrument.h"

#include <cstring>

#include "format/SevenBitPacking.h"

namespace carvelle_test {

namespace {

QByteArray Header(uint8_t number) {
  QByteArray m = QByteArray::fromHex("F00130");
  m.append(static_cast<char>(number));
  return m;
}

QByteArray Packed(const SimulatedInstrument::Program& bytes) {
  return SevenBitPacking::PackData(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                      static_cast<qsizetype>(bytes.size())));
}

// A dump that does not unpack to exactly kProgramSize bytes yields a program of zeros, not a
// partial copy.
SimulatedInstrument::Program Unpacked(const QByteArray& dump) {
  SimulatedInstrument::Program program{};
  const QByteArray bytes = SevenBitPacking::UnPackData(dump);
  if (bytes.size() == SimulatedInstrument::kProgramSize) std::memcpy(program.data(), bytes.constData(), program.size());
  return program;
}

}  // namespace

SimulatedInstrument::SimulatedInstrument(carvelle::LoopbackMidiService* service, const QString& port_name)
    : service_(service), port_(port_name), banks_(kBanks * kPrograms) {
  for (int b = 0; b < kBanks; ++b) {
    for (int p = 0; p < kPrograms; ++p) Stored(b, p) = PatternProgram(b, p);
  }
  edit_buffer_ = PatternProgram(11, 127);
  for (int i = 0; i < kGlobalCount; ++i) globals_[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 17);
  globals_[2] = 1;  // MIDI channel 1
  // Connecting comes last, so no packet can arrive before the programs and globals are filled.
  service_->ConnectPeer(port_, [this](const QByteArray& packet) { OnPacket(packet); });
}

SimulatedInstrument::~SimulatedInstrument() { service_->DisconnectPeer(port_); }

SimulatedInstrument::Program SimulatedInstrument::PatternProgram(int bank, int program) {
  Program p{};
  for (int i = 0; i < kProgramSize; ++i) {
    // Bank and program shift the pattern so that slots differ: byte 3 of bank 1, program 2 is 21 +
    // 31 + 26 = 78.
    p[static_cast<size_t>(i)] = static_cast<uint8_t>((i * 7 + bank * 31 + program * 13) & 0xFF);
  }
  const QByteArray name = QStringLiteral("Sim B%1 P%2").arg(bank, 2, 10, QLatin1Char('0'))
                              .arg(program, 3, 10, QLatin1Char('0'))
                              .leftJustified(20, QLatin1Char(' '))
                              .toLatin1();
  // The name overwrites pattern bytes 418 to 437. Bank 1, program 2 reads "Sim B01 P002", padded
  // with blanks to the 20 bytes copied here.
  std::memcpy(p.data() + 418, name.constData(), 20);
  return p;
}

// The bank and program bytes make this two bytes longer than the edit-buffer dump, matching the
// 4690 and 4688 that OnMessage checks for.
QByteArray SimulatedInstrument::ProgramDump(int bank, int program, const Program& bytes) {
  QByteArray m = Header(0x02);
  m.append(static_cast<char>(bank));
  m.append(static_cast<char>(program));
  m.append(Packed(bytes));
  m.append('\xF7');
  return m;
}

QByteArray SimulatedInstrument::EditBufferDump(const Program& bytes) {
  QByteArray m = Header(0x03);
  m.append(Packed(bytes));
  m.append('\xF7');
  return m;
}

QByteArray SimulatedInstrument::GlobalsDump() const {
  QByteArray m = Header(0x0F);
  for (const uint8_t v : globals_) m.append(static_cast<char>(v));
  m.append('\xF7');
  return m;
}

QByteArray SimulatedInstrument::SampleNamesDump() const {
  // Header, 41 groups of 17 two-byte counts (one sample in each of the first
  // categories), then 64-byte name records.
  QByteArray m = Header(0x69);
  constexpr int kGroups = 41, kCategories = 17;
  int records = 0;
  for (int g = 0; g < kGroups; ++g) {
    for (int c = 0; c < kCategories; ++c) {
      const int count = (c == 0 && g < 4) ? 1 : 0;
      records += count;
      // Counts are split in base 128 so that both bytes stay below 0x80, as data inside a system
      // exclusive message must. The sum in records keeps the number of name records equal to the
      // table's total: four here.
      m.append(static_cast<char>(count / 128));
      m.append(static_cast<char>(count % 128));
    }
  }
  for (int k = 0; k < records; ++k) {
    m.append(QStringLiteral("Sample %1").arg(k).leftJustified(64, QLatin1Char(' ')).toLatin1());
  }
  m.append('\xF7');
  return m;
}

void SimulatedInstrument::ReleaseHeld() {
  while (!held_.empty()) {
    const QByteArray message = held_.front();
    held_.pop_front();
    const bool was_late = late_;
    // With late_ still set, Answer would put the message back in the queue and this loop would
    // never end. The old setting is restored, so later replies are held again.
    late_ = false;
    Answer(message, false);
    late_ = was_late;
  }
}

void SimulatedInstrument::SendRaw(const QByteArray& packet) { service_->Inject(port_, packet); }

// Clears only the records; controller values, the selected bank and the stored programs carry
// over.
void SimulatedInstrument::ClearReceived() {
  nrpns_.clear();
  program_changes_.clear();
  sysex_.clear();
  requests_ = 0;
}

void SimulatedInstrument::OnPacket(const QByteArray& packet) {
  splitter_.Feed(std::span(reinterpret_cast<const uint8_t*>(packet.constData()),
                           static_cast<size_t>(packet.size())),
                 [this](std::span<const uint8_t> m) { OnMessage(m); });
}

void SimulatedInstrument::OnMessage(std::span<const uint8_t> m) {
  const uint8_t st = m[0];
  if ((st & 0xF0) == 0xB0) {
    cc_[m[1]] = m[2];
    if (m[1] == 32) bank_select_ = m[2];
    // Controller 38 completes a parameter change, so 99, 98 and 6 must come before it. With 99=32,
    // 98=46, 6=0 and 38=3 the entry is parameter 32 * 128 + 46 = 4142, value 3. Values persist in
    // cc_, so a sender may leave out unchanged controllers.
    if (m[1] == 38) nrpns_.emplace_back(cc_[99] * 128 + cc_[98], cc_[6] * 128 + cc_[38]);
    return;
  }
  if ((st & 0xF0) == 0xC0) {
    program_changes_.emplace_back(bank_select_, m[1]);
    return;
  }
  if (st != 0xF0) return;
  const QByteArray message(reinterpret_cast<const char*>(m.data()), static_cast<qsizetype>(m.size()));
  sysex_.push_back(message);
  // Messages that fail this test are still kept in sysex_. The length check also makes reading
  // byte 3 valid.
  if (message.size() < 5 || !message.startsWith(QByteArray::fromHex("F00130"))) return;
  const uint8_t number = static_cast<uint8_t>(message[3]);
  switch (number) {
    case 0x02:
      if (message.size() == 4690 && message[4] < kBanks) Stored(message[4], message[5]) = Unpacked(message);
      return;
    case 0x03:
      if (message.size() == 4688) edit_buffer_ = Unpacked(message);
      return;
    case 0x05: {
      // Counted before the checks, so a malformed or out-of-range request still shows in requests_
      // although it gets no reply.
      ++requests_;
      if (message.size() != 7 || message[4] >= kBanks) return;
      const int bank = message[4], program = message[5];
      Answer(ProgramDump(bank, program, Stored(bank, program)), true);
      return;
    }
    case 0x06:
      ++requests_;
      Answer(EditBufferDump(edit_buffer_), false);
      return;
    case 0x0E:
      ++requests_;
      Answer(GlobalsDump(), false);
      return;
    case 0x68:
      ++requests_;
      Answer(SampleNamesDump(), false);
      return;
    default:
      return;
  }
}

void SimulatedInstrument::Answer(QByteArray message, bool is_program_dump) {
  // Silence wins over lateness. Held messages are stored undamaged, so the damage setting in force
  // at release time is the one that applies.
  if (silent_) return;
  if (late_) {
    held_.push_back(message);
    return;
  }
  switch (damage_) {
    case Damage::kNone: break;
    // Removes 37 bytes from the middle, so a 4688-byte dump arrives with 4651 bytes but still ends
    // in F7.
    case Damage::kTruncated: message.remove(100, 37); break;
    case Damage::kOverlong: message.insert(100, QByteArray(5, '\x11')); break;
    case Damage::kForeignHeader: message[1] = '\x00'; message.insert(2, "\x20\x33", 2); break;
    case Damage::kHighBitBody: message[message.size() / 2] = '\x80'; break;
    case Damage::kNoEnd: message.chop(1); break;
    case Damage::kWrongSlot:
      // The slot moves on by one, and the last program wraps round to 0.
      if (is_program_dump) message[5] = static_cast<char>((message[5] + 1) % kPrograms);
      break;
  }
  if (packet_sizes_.empty()) {
    service_->Inject(port_, message);
    return;
  }
  size_t which = 0;
  for (qsizetype at = 0; at < message.size();) {
    // Sizes repeat in a cycle: with 20 and 3, a 50-byte message goes out as 20, 3, 20, 3 and 4
    // bytes. The minimum of 1 keeps a zero size from looping forever.
    const int size = std::max(1, packet_sizes_[which++ % packet_sizes_.size()]);
    service_->Inject(port_, message.mid(at, size));
    at += size;
  }
}

}  // namespace carvelle_test
