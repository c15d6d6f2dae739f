#include "resources/DefaultResources.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "format/ProgramFormat.h"
#include "format/ResourceLayouts.h"
#include "model/BasicProgramA.h"
#include "model/ParameterLayout.h"
#include "model/ProgramParameters.h"
#include "pictures/KnobFilmArt.h"
#include "resources/FactoryPrograms.h"

namespace carvelle::DefaultResources {

namespace layout = carvelle::resource_layout;
using carvelle::ParamDef;

namespace {

// Writes `text` as a blank-padded field of `length` bytes at `offset`.
void PutText(QByteArray& bytes, int offset, const QString& text, int length) {
  const QByteArray latin = text.toLatin1().left(length);
  for (int i = 0; i < length; ++i) bytes[offset + i] = i < latin.size() ? latin[i] : ' ';
}

// `image` encoded as PNG and padded with zero bytes to exactly `slot`
// bytes; empty when the encoding does not fit.
QByteArray EncodedInSlot(const QImage& image, int slot) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setQuality(0);  // smallest file: zlib level 9
  if (!writer.write(image) || bytes.size() > slot) return {};
  bytes.append(slot - bytes.size(), '\0');
  return bytes;
}

constexpr std::array<const char*, layout::kSampleCategories> kCategoryNames = {
    "Ambience", "Base",  "Brass",      "Choir", "Cinematic", "Drums",    "Effects", "Ethnic", "Guitar",
    "Keyboard", "Percussion", "Perc Tonal", "Piano", "Strings", "Synth", "Solo Vox", "Winds"};

// Value-text kinds whose texts show an offset from the middle of the range.
int NeutralValue(int value_text_kind, int min, int max) {
  switch (value_text_kind) {
    case 6: return 120;                     // tempo in bpm
    case 13:                                // note names: no transposition
    case 21:                                // offset from 127
    case 22:                                // offset from 50
    case 23:                                // offset from 64
    case 117:                               // offset from 82
    case 217:                               // pan
      return (min + max + 1) / 2;
    default: return min;
  }
}

// Parameter number (layer A) and value of the settings that make the basic
// program sound: oscillator 1 a sawtooth at a good level, the filter open,
// the amplifier envelope held while a key is down.
constexpr std::array<std::pair<int, int>, 9> kSoundSettings = {{
    {137, 100},  // OSC 1 LEVEL
    {138, 1},    // OSC 1 SHAPE: sawtooth
    {172, 164},  // CUTOFF: open
    {181, 100},  // VCA LEVEL
    {214, 127},  // AMPLIFIER ENV AMOUNT
    {219, 127},  // AMPLIFIER SUSTAIN
    {220, 16},   // AMPLIFIER RELEASE
    {386, 120},  // BPM
    {387, 6},    // CLOCK DIVIDE: sixteenths
}};

// A parameter table of the builders' own, laid out as BuildParameterTable lays
// out the program's: the same ranges on every run, whatever an instrument
// reported to the program's table. On the heap: over 400 KB.
std::unique_ptr<ProgramParameters::ParameterTable> LaidOutTable() {
  auto table = std::make_unique<ProgramParameters::ParameterTable>();
  ParameterLayout::ConstructPar(*table);
  return table;
}

QByteArray BasicProgramOver(const ProgramParameters::ParameterTable& table) {
  const QByteArray named = carvelle::BuildBasicProgram();
  QByteArray program = named;
  // Every parameter the table defines at its neutral value: bipolar amounts,
  // fine tunings, pans and offsets centred, everything else at its lowest
  // value (switches off, sequencer empty).
  const auto& definitions = table.param_defs;
  for (int n = 0; n < kProgramSize; ++n) {
    const ParamDef& def = definitions[static_cast<size_t>(n)];
    if (def.max_value <= def.min_value) continue;
    const int value = std::clamp(NeutralValue(def.text_kind, def.min_value, def.max_value),
                                 def.min_value, def.max_value);
    if (def.max_value > 255) {
      // A 16-bit pair: high byte, then low byte.
      if (n + 1 < kProgramSize) {
        program[n] = char(value / 256);
        program[n + 1] = char(value % 256);
      }
    } else {
      program[n] = char(value);
    }
  }
  // One plain, open sawtooth through the amplifier, in both layers.
  for (const int layer : {0, kLayerSize}) {
    for (const auto& [number, value] : kSoundSettings) program[layer + number] = char(value);
    // Name and category as the record's own builder writes them.
    program.replace(layer + kNameOffset, kNameLength, named.mid(layer + kNameOffset, kNameLength));
  }
  program[kCategoryByte] = named[kCategoryByte];
  return program;
}

}  // namespace

QByteArray BasicProgram() { return BasicProgramOver(*LaidOutTable()); }

QByteArray UserBanks() {
  const std::unique_ptr<ProgramParameters::ParameterTable> table = LaidOutTable();
  const QByteArray basic = BasicProgramOver(*table);
  QByteArray file;
  file.reserve(layout::kBankFileSize);
  file.append(layout::kBankStartMarker, layout::kBankMarkerLength);
  for (int bank = 0; bank < layout::kBanksInFile; ++bank) {
    for (int slot = 0; slot < layout::kProgramsInBank; ++slot) {
      file.append(FactoryPrograms::Program(*table, basic, bank, slot));
    }
  }
  file.append(layout::kBankEndMarker, layout::kBankMarkerLength);
  return file;
}

QByteArray Basicres() {
  const QByteArray colour = EncodedInSlot(KnobFilmArt::KnobFilmColour(), int(layout::kFilmPictureSize));
  const QByteArray mask = EncodedInSlot(KnobFilmArt::KnobFilmMask().convertToFormat(QImage::Format_Grayscale8),
                                        int(layout::kFilmPictureSize));
  if (colour.isEmpty() || mask.isEmpty()) return {};
  QByteArray file(layout::kFilmColourOffset, '\0');
  file.append(colour);
  file.append(mask);
  return file;
}

QByteArray SampleList() {
  constexpr int kPerCategory = 4;  // factory group only
  constexpr int kRecords = kPerCategory * layout::kSampleCategories;
  QByteArray message(layout::kSampleRecordsOffset + kRecords * layout::kSampleRecordSize + 1, ' ');
  message.replace(0, carvelle::kSysexHeaderSize + 1, carvelle::SysexHead(carvelle::kMsgSampleNames));
  for (int i = layout::kSampleCountOffset; i < layout::kSampleRecordsOffset; ++i) message[i] = 0;
  for (int c = 0; c < layout::kSampleCategories; ++c) {
    message[layout::kSampleCountOffset + 2 * c + 1] = char(kPerCategory);  // group 0
  }
  for (int k = 0; k < kRecords; ++k) {
    const int offset = layout::kSampleRecordsOffset + k * layout::kSampleRecordSize;
    const QString line_a = QStringLiteral("%1 %2").arg(kCategoryNames[k / kPerCategory]).arg(k % kPerCategory + 1);
    PutText(message, offset, line_a, layout::kSampleLineLength);
    PutText(message, offset + layout::kSampleLineBOffset, QStringLiteral("Factory"), layout::kSampleLineLength);
  }
  message[message.size() - 1] = char(carvelle::kSysexEnd);
  return message;
}

ResourceFiles::BuiltInData BuiltIn() {
  ResourceFiles::BuiltInData data;
  data.user_banks = UserBanks;
  data.basic_program = BasicProgram;
  data.knob_film = Basicres;
  data.sample_list = SampleList;
  return data;
}

}  // namespace carvelle::DefaultResources
