/*
 * Reads and writes the fields of one program, kept in DATA as kProgramSize raw bytes with layer
 * B's fields kLayerSize bytes after layer A's. Whole programs come in through SetData, CopyFrom
 * or, as SysEx, setSysexDat, and go out through getData or the two Format methods. SetData and
 * setSysexDat set loaded_ only when they succeed; CopyFrom takes it over from the other program.
 * The field and text readers decode the bytes anew at each call, so nothing has to be refreshed
 * after a change.
 */
#include "model/PX_program.h"

#include <algorithm>
#include <cstring>

#include "model/BasicProgramA.h"
#include "model/CategoryNames.h"
#include "model/Declarations.h"
#include "format/Ulm_Zip.h"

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

// Keeps what the instrument can show in a name: printable ASCII. Letters
// with marks lose the marks ("é" becomes "e"); anything else is dropped.
QByteArray NameBytes(const QString& text) {
  // Compatibility decomposition splits "é" into "e" and a combining mark. The mark lies above 126,
  // so the range test below drops it and keeps the letter.
  const QString plain = text.normalized(QString::NormalizationForm_KD);
  QByteArray bytes;
  bytes.reserve(kNameLength);
  for (const QChar c : plain) {
    // Counts the bytes kept, not the characters read, so dropped characters do not shorten the
    // name.
    if (bytes.size() == kNameLength) break;
    const char16_t u = c.unicode();
    if (u >= 32 && u <= 126) bytes.append(static_cast<char>(u));
  }
  // Pads with blanks to the full length, which StoreName relies on because it copies kNameLength
  // bytes whatever the text was. "Pad" becomes those three letters and 17 blanks.
  return bytes.leftJustified(kNameLength, ' ');
}

}  // namespace

// Names.

QString PX_program::ReadName(int offset) const {
  // The first byte alone decides: above the limit the name counts as unused and reads as blanks,
  // whatever the other bytes hold.
  if (DATA[static_cast<size_t>(offset)] > carvelle::kNameUnusedAbove) {
    return QString(kNameLength, QLatin1Char(' '));
  }
  return QString::fromLatin1(reinterpret_cast<const char*>(DATA.data()) + offset, kNameLength);
}

void PX_program::StoreName(int offset, const QString& text) {
  const QByteArray bytes = NameBytes(text);
  std::memcpy(DATA.data() + offset, bytes.constData(), kNameLength);
}

QString PX_program::Name() const { return ReadName(kNameOffset); }
void PX_program::SetNameA(const QString& text) { StoreName(kNameOffset, text); }
QString PX_program::trimName() const { return Name().trimmed(); }
QString PX_program::LayerNameB() const { return ReadName(kLayerSize + kNameOffset); }
void PX_program::SetNameB(const QString& text) { StoreName(kLayerSize + kNameOffset, text); }

QString PX_program::InstrumenNameA(int layer) const {
  // Any layer other than 0 means layer B: the name starts at byte 37 or at 37 + 2048 = 2085.
  // Unlike ReadName, this does not test for an unused name.
  const int offset = 37 + (layer == 0 ? 0 : kLayerSize);
  return QString::fromLatin1(reinterpret_cast<const char*>(DATA.data()) + offset, kNameLength);
}

QString PX_program::InstrumenNameB(int layer) const {
  const int offset = 102 + (layer == 0 ? 0 : kLayerSize);
  return QString::fromLatin1(reinterpret_cast<const char*>(DATA.data()) + offset, kNameLength);
}

int PX_program::Cat() const { return DATA[carvelle::kCategoryByte]; }

void PX_program::SetCat(int number) {
  // The field is a single byte; the cast below keeps only the low eight bits, so 256 would be
  // stored as 0.
  Q_ASSERT(number >= 0 && number <= 255);
  DATA[carvelle::kCategoryByte] = static_cast<uint8_t>(number);
}

QString PX_program::Category() const { return carvelle::CategoryName(Cat()); }

// Data.

QByteArray PX_program::getData() const {
  // This constructor copies the bytes, so later changes to the program do not reach the block
  // returned.
  return QByteArray(reinterpret_cast<const char*>(DATA.data()), kProgramSize);
}

void PX_program::INITIALIZE(const QByteArray& basic) {
  // A block of any other size, an empty one included, selects the built-in basic program.
  SetData(basic.size() == kProgramSize ? basic : carvelle::BuildBasicProgram());
}

QByteArray PX_program::BasicProgram() const { return QByteArray(kLayerSize, '\0'); }

void PX_program::CopyFrom(const PX_program& other) {
  DATA = other.DATA;
  // The flag travels with the bytes: a copy of a program that was not loaded counts as not loaded
  // either.
  loaded_ = other.loaded_;
}

bool PX_program::SetData(const QByteArray& block) {
  // The size must match exactly, so a longer block is refused too. A refused block leaves both the
  // bytes and loaded_ as they were.
  if (block.size() != kProgramSize) return false;
  std::memcpy(DATA.data(), block.constData(), kProgramSize);
  loaded_ = true;
  return true;
}

// Drops SetData's result: a block of the wrong size changes nothing, and the caller is not told.
void PX_program::CopyFromStr(const QByteArray& bytes) { (void)SetData(bytes); }

bool PX_program::CompareDATA(const QByteArray& block) const {
  // A shorter block never matches; of a longer one only the first kProgramSize bytes are compared.
  if (block.size() < kProgramSize) return false;
  return std::memcmp(block.constData(), DATA.data(), kProgramSize) == 0;
}

bool PX_program::CompareNAME(const QByteArray& block) const {
  // The block need only reach the end of layer A's name, so the image of a single layer is enough.
  // Layer B's name is not compared.
  if (block.size() < kNameOffset + kNameLength) return false;
  return std::memcmp(block.constData() + kNameOffset, DATA.data() + kNameOffset, kNameLength) == 0;
}

int PX_program::LmGet(int n) const {
  Q_ASSERT(n >= 0 && n + 1 < kProgramSize);
  // High byte first: the bytes 1 and 44 give 1 * 256 + 44 = 300.
  return DATA[static_cast<size_t>(n)] * 256 + DATA[static_cast<size_t>(n + 1)];
}

void PX_program::LmSet(int n, int v) {
  Q_ASSERT(n >= 0 && n + 1 < kProgramSize);
  // The reverse of LmGet: 300 is stored as 1 and 300 - 256 = 44. Values 0..65535 read back
  // unchanged.
  DATA[static_cast<size_t>(n)] = static_cast<uint8_t>(v / 256);
  DATA[static_cast<size_t>(n + 1)] = static_cast<uint8_t>(v - (v / 256) * 256);
}

void PX_program::setBNPR(int bank, int slot) {
  BN = bank;
  PR = slot;
}

// Field readers.

int PX_program::GetBpm(int layer) const { return LayerByte(layer, kBpm); }
int PX_program::GetClockDiv(int layer) const { return LayerByte(layer, kClockDivide); }
int PX_program::getClockDiv(int layer) const { return LayerByte(layer, kClockDivide); }
int PX_program::GetCutOff(int layer) const { return LayerByte(layer, 172); }
int PX_program::GetResonance(int layer) const { return LayerByte(layer, 173); }
int PX_program::GetFx1Mix(int layer) const { return LayerByte(layer, 184); }
int PX_program::GetFx2Mix(int layer) const { return LayerByte(layer, 194); }
int PX_program::GetLevelVca(int layer) const { return LayerByte(layer, 181); }
int PX_program::GetLevelOsc1(int layer) const { return LayerByte(layer, 137); }
int PX_program::GetLevelOsc2(int layer) const { return LayerByte(layer, 150); }
// In the instrument readers below, the second instrument's byte lies 65 after the first's: 2 and
// 67 for the level, 34 and 99 for the group, 5 and 70 for the loop state.
int PX_program::GetLevelInst1(int layer) const { return LayerByte(layer, 2); }
int PX_program::GetLevelInst2(int layer) const { return LayerByte(layer, 67); }
int PX_program::GetInstrumentGroupA(int layer) const { return LayerByte(layer, 34); }
int PX_program::GetInstrumentSampleA(int layer) const { return LayerByte(layer, 35); }
int PX_program::GetInstrumentCategoryA(int layer) const { return LayerByte(layer, 36); }
int PX_program::GetInstrumentGroupB(int layer) const { return LayerByte(layer, 99); }
int PX_program::GetInstrumentSampleB(int layer) const { return LayerByte(layer, 100); }
int PX_program::GetInstrumentCategoryB(int layer) const { return LayerByte(layer, 101); }
// The switch readers take any value above 0 as on, not just 1.
bool PX_program::IGetInstrumentLoopState1(int layer) const { return LayerByte(layer, 5) > 0; }
bool PX_program::IGetInstrumentLoopState2(int layer) const { return LayerByte(layer, 70) > 0; }
bool PX_program::IGetInstrumentStretch1(int layer) const { return LayerByte(layer, 18) > 0; }
bool PX_program::IGetInstrumentStretch2(int layer) const { return LayerByte(layer, 83) > 0; }
bool PX_program::IGetInstrumentFixVel1(int layer) const { return LayerByte(layer, 21) > 0; }
bool PX_program::IGetInstrumentFixVel2(int layer) const { return LayerByte(layer, 86) > 0; }
bool PX_program::IGetInstrumentXfade1(int layer) const { return LayerByte(layer, 30) > 0; }
bool PX_program::IGetInstrumentXfade2(int layer) const { return LayerByte(layer, 95) > 0; }
bool PX_program::IsUnison(int layer) const { return LayerByte(layer, 358) > 0; }

bool PX_program::ArpAOn() const { return LayerByte(0, carvelle::kArpSwitchByte) > 0; }
bool PX_program::ArpBOn() const { return LayerByte(1, carvelle::kArpSwitchByte) > 0; }
// Read from layer A's half only; there is one mode for the whole program.
int PX_program::GetABmode() const { return DATA[kAbMode]; }
bool PX_program::IsBpmTheSame() const { return LayerByte(0, kBpm) == LayerByte(1, kBpm); }
bool PX_program::IsBpmAndClkDivTheSame() const {
  // Compares the stored divide values, not the ticks they stand for: 2 and 3 count as different
  // although getClockDivider gives 12 for both.
  return IsBpmTheSame() && LayerByte(0, kClockDivide) == LayerByte(1, kClockDivide);
}

int PX_program::getClockDivider(int layer) const {
  // MIDI clock runs at 24 ticks per quarter note. Divide values by their
  // texts: half, quarter, three eighths, eighth triplet, three sixteenths,
  // sixteenth triplet, 32nd, 32nd triplet, 64th triplet.
  const int divide = LayerByte(layer, kClockDivide);
  if (divide == 0) return 48;
  if (divide == 1) return 24;
  // Values 2 to 4 share one length, as do 6 to 8 below. The tests run upwards, so each range needs
  // only its upper end.
  if (divide <= 4) return 12;
  if (divide == 5) return 8;
  if (divide <= 8) return 6;
  if (divide == 9) return 4;
  if (divide == 10) return 3;
  if (divide == 11) return 2;
  if (divide == 12) return 1;
  // A stored byte above 12 has no divide text; it falls back to 6 ticks, a sixteenth note.
  return 6;
}

// Text readers.

QString PX_program::ArpTempo() const { return QString::number(DATA[kBpm]) + QStringLiteral(" BPM"); }
QString PX_program::IsBpm() const { return QStringLiteral("BPM ") + QString::number(DATA[kBpm]); }

QString PX_program::PropAb() const {
  const size_t mode = DATA[kAbMode];
  // The byte can hold up to 255, so it is checked against the table before it is used as an index.
  if (mode >= carvelle::kAbModes.size()) return QString();
  return QString::fromLatin1(carvelle::kAbModes[mode].row_text);
}

QString PX_program::PropArp() const {
  const bool a = ArpAOn();
  const bool b = ArpBOn();
  // Both must be tested first, or the test of A alone would catch this case.
  if (a && b) return QStringLiteral(" (A . A)");
  if (a) return QStringLiteral(" (A . )");
  if (b) return QStringLiteral(" (  . A)");
  return QString();
}

// SysEx forms.

QByteArray PX_program::FormatProgramRom(int bank, int slot) const {
  // Built in place: header, number, bank, slot, packed body, end.
  Q_ASSERT(Declarations::State().QHEAD.size() == carvelle::kSysexHeaderSize);
  // The buffer starts with undefined contents, so the steps below have to write every byte of the
  // message.
  QByteArray message(carvelle::kProgramDumpSize, Qt::Uninitialized);
  auto* out = reinterpret_cast<uint8_t*>(message.data());
  std::memcpy(out, Declarations::State().QHEAD.constData(), carvelle::kSysexHeaderSize);
  out[3] = carvelle::kMsgProgramDump;
  // SysEx data bytes must have the top bit clear. The mask ensures that by wrapping: bank 130
  // would go out as 2.
  out[4] = static_cast<uint8_t>(bank & 0x7F);
  out[5] = static_cast<uint8_t>(slot & 0x7F);
  carvelle::PackProgram(DATA, std::span<uint8_t, carvelle::kPackedSize>(out + carvelle::kProgramDumpBody,
                                                                        carvelle::kPackedSize));
  out[carvelle::kProgramDumpSize - 1] = carvelle::kSysexEnd;
  return message;
}

QByteArray PX_program::FormatEditDump() const {
  // A program that is not OK gives an empty message, which callers must expect. FormatProgramRom
  // has no such test and formats whatever DATA holds.
  if (!OK()) return QByteArray();
  // Built in place: header, number, packed body, end.
  QByteArray message(carvelle::kEditDumpSize, Qt::Uninitialized);
  auto* out = reinterpret_cast<uint8_t*>(message.data());
  Q_ASSERT(Declarations::State().QHEAD.size() == carvelle::kSysexHeaderSize);
  std::memcpy(out, Declarations::State().QHEAD.constData(), carvelle::kSysexHeaderSize);
  // Unlike a program dump, this form carries no bank or slot.
  out[3] = carvelle::kMsgEditDump;
  carvelle::PackProgram(DATA, std::span<uint8_t, carvelle::kPackedSize>(out + carvelle::kEditDumpBody,
                                                                        carvelle::kPackedSize));
  out[carvelle::kEditDumpSize - 1] = carvelle::kSysexEnd;
  return message;
}

bool PX_program::setSysexDat(const QByteArray& message) {
  // Unpacks straight into DATA with no block in between; loaded_ is set only after success.
  if (!Ulm_Zip::UnPackInto(message, DATA)) return false;
  loaded_ = true;
  return true;
}
