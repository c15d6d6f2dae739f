/*
 * Reads, changes and converts one program held as a flat byte array, in which layer B's fields lie
 * kLayerSize above layer A's. Names pass through helpers that filter and pad them to a fixed
 * length, while the field readers pick single bytes by offset and layer. Whole programs come in
 * through SetData or SetSysexData, which mark the record as loaded only when they accept the
 * input, and leave as raw bytes or as SysEx messages built around the packed body.
 */
#include "model/ProgramRecord.h"

#include <algorithm>
#include <cstring>

#include "format/SevenBitPacking.h"
#include "model/BasicProgramA.h"
#include "model/CategoryNames.h"
#include "model/SysexProtocol.h"

using carvelle::kLayerSize;
using carvelle::kNameLength;
using carvelle::kNameOffset;
using carvelle::kProgramSize;

namespace {

// Bytes of the record read by the field readers (layer A numbering).
constexpr int kBpm = 386;
constexpr int kClockDivide = 387;
constexpr int kArpMode = 389;
constexpr int kAbMode = 407;

// NameAsStored returns at most kNameLength ASCII characters, so Latin-1 gives one byte for each
// and the padding brings the result to exactly kNameLength. StoreName copies that many bytes
// without checking.
QByteArray NameBytes(const QString& text) {
  return ProgramRecord::NameAsStored(text).toLatin1().leftJustified(kNameLength, ' ');
}

}  // namespace

// Names.

QString ProgramRecord::ReadName(int offset) const {
  // The first byte alone decides: above the limit the whole name reads as spaces, still
  // kNameLength long.
  if (data_bytes[static_cast<size_t>(offset)] > carvelle::kNameUnusedAbove) {
    return QString(kNameLength, QLatin1Char(' '));
  }
  // The length is passed because a stored name has no terminating zero; the next field follows
  // directly.
  return QString::fromLatin1(reinterpret_cast<const char*>(data_bytes.data()) + offset,
                             kNameLength);
}

void ProgramRecord::StoreName(int offset, const QString& text) {
  const QByteArray bytes = NameBytes(text);
  std::memcpy(data_bytes.data() + offset, bytes.constData(), kNameLength);
}

// Keeps what the instrument can show in a name: printable ASCII. Letters
// with marks lose the marks ("é" becomes "e"); anything else is dropped.
QString ProgramRecord::NameAsStored(const QString& text) {
  // Decomposition can lengthen the text, as when the single character "ﬁ" becomes "f" and "i", so
  // the length is limited afterwards, in the loop.
  const QString plain = text.normalized(QString::NormalizationForm_KD);
  QString kept;
  kept.reserve(kNameLength);
  for (const QChar c : plain) {
    // Counts kept characters, not those read, so dropped ones take no room in the name.
    if (kept.size() == kNameLength) break;
    const char16_t u = c.unicode();
    // Characters outside the 16-bit range arrive as two surrogates, both far above 126, so both
    // halves are dropped.
    if (u >= 32 && u <= 126) kept.append(c);
  }
  return kept;
}

QString ProgramRecord::Name() const { return ReadName(kNameOffset); }
void ProgramRecord::SetNameA(const QString& text) { StoreName(kNameOffset, text); }
QString ProgramRecord::TrimName() const { return Name().trimmed(); }
QString ProgramRecord::LayerNameB() const { return ReadName(kLayerSize + kNameOffset); }
void ProgramRecord::SetNameB(const QString& text) { StoreName(kLayerSize + kNameOffset, text); }

// Returns the stored bytes as they are, without ReadName's test for an unused name. Any `layer`
// other than 0 reads layer B.
QString ProgramRecord::InstrumenNameA(int layer) const {
  const int offset = 37 + (layer == 0 ? 0 : kLayerSize);
  return QString::fromLatin1(reinterpret_cast<const char*>(data_bytes.data()) + offset,
                             kNameLength);
}

QString ProgramRecord::InstrumenNameB(int layer) const {
  // The second instrument's block repeats the first's 65 bytes further on: 37 + 65 = 102. The
  // field readers below follow the same step, such as 2 and 67 or 34 and 99.
  const int offset = 102 + (layer == 0 ? 0 : kLayerSize);
  return QString::fromLatin1(reinterpret_cast<const char*>(data_bytes.data()) + offset,
                             kNameLength);
}

int ProgramRecord::Cat() const { return data_bytes[carvelle::kCategoryByte]; }

void ProgramRecord::SetCat(int number) {
  Q_ASSERT(number >= 0 && number <= 255);
  data_bytes[carvelle::kCategoryByte] = static_cast<uint8_t>(number);
}

QString ProgramRecord::Category(const carvelle::CategoryNames& names) const {
  return names.Name(Cat());
}

// Data.

QByteArray ProgramRecord::Data() const {
  // This constructor makes a deep copy, so the result stays valid and unchanged when the record is
  // edited later.
  return QByteArray(reinterpret_cast<const char*>(data_bytes.data()), kProgramSize);
}

void ProgramRecord::InitializeFrom(const QByteArray& basic) {
  // SetData refuses a block of the wrong size and would leave the old program in place, so such a
  // block, an empty one included, is replaced by the built basic program.
  SetData(basic.size() == kProgramSize ? basic : carvelle::BuildBasicProgram());
}

QByteArray ProgramRecord::BasicProgram() const { return QByteArray(kLayerSize, '\0'); }

// Takes over the bytes and the loaded flag but not bank_number and slot_number: the target keeps
// its own place.
void ProgramRecord::CopyFrom(const ProgramRecord& other) {
  data_bytes = other.data_bytes;
  loaded_ = other.loaded_;
}

bool ProgramRecord::SetData(const QByteArray& block) {
  // Only the exact size is taken. On refusal neither the bytes nor the loaded flag have changed.
  if (block.size() != kProgramSize) return false;
  std::memcpy(data_bytes.data(), block.constData(), kProgramSize);
  loaded_ = true;
  return true;
}

// A block of the wrong size is ignored without notice; callers that need to know use SetData.
void ProgramRecord::CopyFromStr(const QByteArray& bytes) { (void)SetData(bytes); }

bool ProgramRecord::CompareDATA(const QByteArray& block) const {
  // A longer block is accepted and compared by its first kProgramSize bytes; a shorter one counts
  // as different.
  if (block.size() < kProgramSize) return false;
  return std::memcmp(block.constData(), data_bytes.data(), kProgramSize) == 0;
}

// Compares layer A's name only, byte for byte, so case and padding matter. `block` is laid out
// like a whole program but need only reach the end of that name.
bool ProgramRecord::CompareNAME(const QByteArray& block) const {
  if (block.size() < kNameOffset + kNameLength) return false;
  return std::memcmp(block.constData() + kNameOffset, data_bytes.data() + kNameOffset,
                     kNameLength) == 0;
}

// Reads two neighbouring bytes as one number, high byte first: 3 and 232 give 3 * 256 + 232 =
// 1000.
int ProgramRecord::LmGet(int n) const {
  Q_ASSERT(n >= 0 && n + 1 < kProgramSize);
  return data_bytes[static_cast<size_t>(n)] * 256 + data_bytes[static_cast<size_t>(n + 1)];
}

// The counterpart of LmGet, for `v` from 0 to 65535: 1000 is stored as 1000 / 256 = 3, then 1000 -
// 768 = 232.
void ProgramRecord::LmSet(int n, int v) {
  Q_ASSERT(n >= 0 && n + 1 < kProgramSize);
  data_bytes[static_cast<size_t>(n)] = static_cast<uint8_t>(v / 256);
  data_bytes[static_cast<size_t>(n + 1)] = static_cast<uint8_t>(v - (v / 256) * 256);
}

void ProgramRecord::SetBankAndSlot(int bank, int slot) {
  bank_number = bank;
  slot_number = slot;
}

// Field readers.

int ProgramRecord::GetBpm(int layer) const { return LayerByte(layer, kBpm); }
int ProgramRecord::GetClockDiv(int layer) const { return LayerByte(layer, kClockDivide); }
// Gives the same raw setting as GetClockDiv; ClockDivider turns it into clock ticks.
int ProgramRecord::ClockDiv(int layer) const { return LayerByte(layer, kClockDivide); }
int ProgramRecord::GetCutOff(int layer) const { return LayerByte(layer, 172); }
int ProgramRecord::GetResonance(int layer) const { return LayerByte(layer, 173); }
int ProgramRecord::GetFx1Mix(int layer) const { return LayerByte(layer, 184); }
int ProgramRecord::GetFx2Mix(int layer) const { return LayerByte(layer, 194); }
int ProgramRecord::GetLevelVca(int layer) const { return LayerByte(layer, 181); }
int ProgramRecord::GetLevelOsc1(int layer) const { return LayerByte(layer, 137); }
int ProgramRecord::GetLevelOsc2(int layer) const { return LayerByte(layer, 150); }
int ProgramRecord::GetLevelInst1(int layer) const { return LayerByte(layer, 2); }
int ProgramRecord::GetLevelInst2(int layer) const { return LayerByte(layer, 67); }
int ProgramRecord::GetInstrumentGroupA(int layer) const { return LayerByte(layer, 34); }
int ProgramRecord::GetInstrumentSampleA(int layer) const { return LayerByte(layer, 35); }
int ProgramRecord::GetInstrumentCategoryA(int layer) const { return LayerByte(layer, 36); }
int ProgramRecord::GetInstrumentGroupB(int layer) const { return LayerByte(layer, 99); }
int ProgramRecord::GetInstrumentSampleB(int layer) const { return LayerByte(layer, 100); }
int ProgramRecord::GetInstrumentCategoryB(int layer) const { return LayerByte(layer, 101); }
bool ProgramRecord::InstrumentLoops1(int layer) const { return LayerByte(layer, 5) > 0; }
bool ProgramRecord::InstrumentLoops2(int layer) const { return LayerByte(layer, 70) > 0; }
bool ProgramRecord::InstrumentStretch1(int layer) const { return LayerByte(layer, 18) > 0; }
bool ProgramRecord::InstrumentStretch2(int layer) const { return LayerByte(layer, 83) > 0; }
bool ProgramRecord::InstrumentFixedVelocity1(int layer) const { return LayerByte(layer, 21) > 0; }
bool ProgramRecord::InstrumentFixedVelocity2(int layer) const { return LayerByte(layer, 86) > 0; }
bool ProgramRecord::InstrumentCrossfade1(int layer) const { return LayerByte(layer, 30) > 0; }
bool ProgramRecord::InstrumentCrossfade2(int layer) const { return LayerByte(layer, 95) > 0; }
bool ProgramRecord::IsUnison(int layer) const { return LayerByte(layer, 358) > 0; }

bool ProgramRecord::ArpAOn() const { return LayerByte(0, carvelle::kArpSwitchByte) > 0; }
bool ProgramRecord::ArpBOn() const { return LayerByte(1, carvelle::kArpSwitchByte) > 0; }
// Read straight from the array, without a layer: the mode is taken from layer A's half for the
// whole program.
int ProgramRecord::GetABmode() const { return data_bytes[kAbMode]; }
bool ProgramRecord::IsBpmTheSame() const { return LayerByte(0, kBpm) == LayerByte(1, kBpm); }
// Equal tempo alone does not make equal steps: with the same BPM, divides 1 and 5 give 24 and 8
// ticks in ClockDivider.
bool ProgramRecord::IsBpmAndClkDivTheSame() const {
  return IsBpmTheSame() && LayerByte(0, kClockDivide) == LayerByte(1, kClockDivide);
}

int ProgramRecord::ClockDivider(int layer) const {
  // MIDI clock runs at 24 ticks per quarter note. Divide values by their
  // texts: half, quarter, three eighths, eighth triplet, three sixteenths,
  // sixteenth triplet, 32nd, 32nd triplet, 64th triplet.
  const int divide = LayerByte(layer, kClockDivide);
  if (divide == 0) return 48;
  if (divide == 1) return 24;
  // Values 2, 3 and 4 share the 12 ticks of a plain eighth, 24 / 2; likewise 6, 7 and 8 share the
  // 6 of a sixteenth.
  if (divide <= 4) return 12;
  // A triplet eighth is a third of a quarter: 24 / 3 = 8.
  if (divide == 5) return 8;
  if (divide <= 8) return 6;
  if (divide == 9) return 4;
  if (divide == 10) return 3;
  if (divide == 11) return 2;
  if (divide == 12) return 1;
  // A byte above 12 has no divide of its own and counts as a sixteenth, so the result is never 0.
  return 6;
}

// Text readers.

QString ProgramRecord::ArpTempo() const {
  // The tempo texts show layer A's byte, even when IsBpmTheSame is false.
  return QString::number(data_bytes[kBpm]) + QStringLiteral(" BPM");
}
QString ProgramRecord::IsBpm() const {
  return QStringLiteral("BPM ") + QString::number(data_bytes[kBpm]);
}

QString ProgramRecord::PropAb() const {
  const size_t mode = data_bytes[kAbMode];
  // The byte can exceed the table, so it is checked before indexing; an unknown mode gives an
  // empty text.
  if (mode >= carvelle::kAbModes.size()) return QString();
  return QString::fromLatin1(carvelle::kAbModes[mode].row_text);
}

// The letter marks an arpeggiator that is on and its place tells the layer: left of the dot for
// layer A, right for layer B. With both off the text is empty.
QString ProgramRecord::PropArp() const {
  const bool a = ArpAOn();
  const bool b = ArpBOn();
  if (a && b) return QStringLiteral(" (A . A)");
  if (a) return QStringLiteral(" (A . )");
  if (b) return QStringLiteral(" (  . A)");
  return QString();
}

// SysEx forms.

QByteArray ProgramRecord::FormatProgramRom(int bank, int slot) const {
  // Built in place: header, number, bank, slot, packed body, end.
  Q_ASSERT(SysexProtocol::SysexHeader().size() == carvelle::kSysexHeaderSize);
  // The buffer starts uninitialized, so the header, the three bytes after it, the packed body and
  // the end byte must together fill it completely.
  QByteArray message(carvelle::kProgramDumpSize, Qt::Uninitialized);
  auto* out = reinterpret_cast<uint8_t*>(message.data());
  std::memcpy(out, SysexProtocol::SysexHeader().constData(), carvelle::kSysexHeaderSize);
  out[3] = carvelle::kMsgProgramDump;
  out[4] = static_cast<uint8_t>(bank & 0x7F);
  // SysEx data bytes must stay below 0x80, so only the low seven bits go out: 130 would be sent as
  // 2.
  out[5] = static_cast<uint8_t>(slot & 0x7F);
  carvelle::PackProgram(data_bytes, std::span<uint8_t, carvelle::kPackedSize>(
                                        out + carvelle::kProgramDumpBody, carvelle::kPackedSize));
  out[carvelle::kProgramDumpSize - 1] = carvelle::kSysexEnd;
  return message;
}

QByteArray ProgramRecord::FormatEditDump() const {
  // Unlike FormatProgramRom, this gives an empty array when OK() is false, so callers have to
  // expect one.
  if (!OK()) return QByteArray();
  // Built in place: header, number, packed body, end.
  QByteArray message(carvelle::kEditDumpSize, Qt::Uninitialized);
  auto* out = reinterpret_cast<uint8_t*>(message.data());
  Q_ASSERT(SysexProtocol::SysexHeader().size() == carvelle::kSysexHeaderSize);
  std::memcpy(out, SysexProtocol::SysexHeader().constData(), carvelle::kSysexHeaderSize);
  out[3] = carvelle::kMsgEditDump;
  carvelle::PackProgram(data_bytes, std::span<uint8_t, carvelle::kPackedSize>(
                                        out + carvelle::kEditDumpBody, carvelle::kPackedSize));
  out[carvelle::kEditDumpSize - 1] = carvelle::kSysexEnd;
  return message;
}

bool ProgramRecord::SetSysexData(const QByteArray& message) {
  // Unpacks straight into the record, with no copy in between. A refused message returns false and
  // leaves the loaded flag as it was.
  if (!SevenBitPacking::UnPackInto(message, data_bytes)) return false;
  loaded_ = true;
  return true;
}
