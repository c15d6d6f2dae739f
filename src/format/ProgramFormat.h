#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// Byte layout of a program and of the SysEx messages that carry it, shared
// by the program record, the packer, the message builders and the tests.
// DO NOT CHANGE THESE VALUES: they are the instrument's own format and are
// embedded in every stored program, bank file and SysEx file.
namespace carvelle {

// A program is two layers of one byte per parameter.
inline constexpr int kLayerSize = 2048;
inline constexpr int kProgramSize = 2 * kLayerSize;
static_assert(kProgramSize == 4096);

// Bytes of the record with a fixed meaning (layer A numbering).
inline constexpr int kCategoryByte = 413;
inline constexpr int kNameOffset = 418;       // layer B name: + kLayerSize
inline constexpr int kNameLength = 20;
inline constexpr int kNameUnusedAbove = 200;  // first name byte above this: slot never filled
inline constexpr int kArpSwitchByte = 388;    // arpeggiator on when above 0; layer B: + kLayerSize
inline constexpr int kInstrument2Offset = 65;  // instrument 2's bytes: instrument 1's + this

// Packed form: groups of seven record bytes, each preceded by a byte that
// holds their top bits (bit k = bit 7 of the group's k-th byte). The last
// group holds record byte 4095 and one zero pad byte.
inline constexpr int kPackGroupData = 7;
inline constexpr int kPackGroupSize = kPackGroupData + 1;
inline constexpr int kPackFullGroups = (kProgramSize - 1) / kPackGroupData;  // 585
inline constexpr int kPackedSize = kPackFullGroups * kPackGroupSize + 3;
static_assert(kPackFullGroups * kPackGroupData == kProgramSize - 1);
static_assert(kPackedSize == 4683);

// SysEx messages: F0 01 30 <number> ... F7.
inline constexpr uint8_t kSysexStart = 0xF0;
inline constexpr uint8_t kSysexEnd = 0xF7;
inline constexpr uint8_t kMakerId = 0x01;
inline constexpr uint8_t kModelId = 0x30;
inline constexpr int kSysexHeaderSize = 3;

inline constexpr uint8_t kMsgProgramDump = 0x02;  // header, 02, bank, slot, packed, F7
inline constexpr uint8_t kMsgEditDump = 0x03;     // header, 03, packed, F7
inline constexpr uint8_t kMsgProgramRequest = 0x05;  // header, 05, bank, slot, F7
inline constexpr uint8_t kMsgEditRequest = 0x06;     // header, 06, F7
inline constexpr uint8_t kMsgGlobalsRequest = 0x0E;  // header, 0E, F7
inline constexpr uint8_t kMsgGlobalsDump = 0x0F;     // header, 0F, values, F7
inline constexpr uint8_t kMsgSampleNames = 0x69;     // header, 69, counts, records, F7

// The first bytes of message `number`: F0 01 30 <number>.
inline QByteArray SysexHead(uint8_t number) {
  const char head[] = {static_cast<char>(kSysexStart), static_cast<char>(kMakerId),
                       static_cast<char>(kModelId), static_cast<char>(number)};
  return QByteArray(head, sizeof head);
}

inline constexpr int kEditDumpBody = kSysexHeaderSize + 1;        // 4
inline constexpr int kProgramDumpBody = kSysexHeaderSize + 1 + 2;  // 6
inline constexpr int kEditDumpSize = kEditDumpBody + kPackedSize + 1;
inline constexpr int kProgramDumpSize = kProgramDumpBody + kPackedSize + 1;
static_assert(kEditDumpSize == 4688);
static_assert(kProgramDumpSize == 4690);
// A global-parameters dump holds at least one value after its header; the
// instrument's own is kGlobalsDumpSize bytes long.
inline constexpr int kGlobalsDumpMin = kSysexHeaderSize + 1 + 2;
inline constexpr int kGlobalsDumpSize = 40;
static_assert(kGlobalsDumpMin == 6);

// NRPN numbers above the program parameters. DO NOT CHANGE: the
// instrument's own.
inline constexpr int kNrpnMidiChannel = 4142;   // global setting "MIDI Channel:"
inline constexpr int kNrpnSequencerRun = 4188;  // poly sequencer run, 0 or 1
inline constexpr int kNrpnEditedLayer = 4190;   // layer being edited, 0 or 1
inline constexpr int kNrpnUnisonMode = 4191;    // unison mode, received only
inline constexpr int kNrpnIgnored = 4192;       // received and ignored

// The stored banks: 12 instrument banks of 128 programs (User 0..3,
// Factory 4..7, Add-on 8..11); only banks 0..7 can be written as dumps.
inline constexpr int kBankCount = 12;
inline constexpr int kProgramsPerBank = 128;
inline constexpr int kWritableBanks = 8;

// Byte 407, the A/B mode of a program: 0 normal, 1 split (layer A below
// the split point, B above it), 2 stack (both layers on every key). Each
// value has its value text (the parameter's) and its short form in the
// program rows. DO NOT CHANGE the numbers: they are the instrument's.
struct AbModeTexts {
  const char* value_text;
  const char* row_text;
};
inline constexpr std::array<AbModeTexts, 3> kAbModes = {{
    {"Normal", ""},
    {"Split A|B", "A | B"},
    {"Stack A+B", "A+B"},
}};

}  // namespace carvelle
