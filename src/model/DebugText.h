#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace ProgramParameters {
struct ParameterTable;
}

// The text forms of the developer windows: numbers, hexadecimal dumps of
// messages and the rows of the NRPN monitor. Pure functions.
namespace carvelle::DebugText {

// Upper-case hexadecimal without leading zeros (0 → "0", 247 → "F7"); a
// negative number shows its sign before the digits of its magnitude.
QString Hex(int64_t value);
// Each byte in Hex followed by one blank, the last byte included.
QString Dump(const QByteArray& bytes);
// "(" + the byte length + ") " + the dump of the first `count` bytes (no
// more than there are) + CR LF.
QString DumpLine(const QByteArray& bytes, int64_t count);
// The traffic log's lines: "REC (" / "TRN (" + length + ") " + dump + CR LF.
QString ReceivedLine(const QByteArray& bytes);
QString SentLine(const QByteArray& bytes);
// hex(a) + " " + hex(b) + " " + hex(c).
QString Triple(int64_t a, int64_t b, int64_t c);

// A row of the dump comparison: the offset in at least five digits, " =  ",
// the byte's value ("00002 =  48").
QString DumpRow(int offset, uint8_t value);
// The offsets below `length` at which `a` and `b` differ, never past the
// end of either.
std::vector<int> DifferingOffsets(const QByteArray& a, const QByteArray& b, qsizetype length);

// The poly sequencer of layer A as the step editor shows it: six tracks
// of 64 steps, each track 64 note bytes followed by 64 velocity bytes.
inline constexpr int kSeqTracks = 6;
inline constexpr int kSeqSteps = 64;
inline constexpr int kSeqNoteBase = 439;
inline constexpr int kSeqVelocityBase = 503;
inline constexpr int kSeqTrackBytes = 128;
int SeqNoteByte(int track, int step);      // its parameter number too
int SeqVelocityByte(int track, int step);
// "X" for a byte with bit 7 set, "." otherwise.
QString FlagOn(int byte);
// The note name of the low seven bits (60 and 188 give the same name).
QString NoteCell(int byte);
// The low seven bits in decimal; "Rest" for 0 on track 0.
QString VelocityCell(int track, int byte);
// The track a clicked row names: in the decoded list four rows a track
// under the step numbers, in the byte list two.
int TrackOfDecodedRow(int row);
int TrackOfByteRow(int row);
// `byte` with bit 7 set or cleared / with its low seven bits replaced,
// bit 7 kept.
int WithFlag(int byte, bool on);
int WithLowBits(int byte, int low);

// The four cells of an NRPN monitor row (parameter or tag, number, value,
// caption). Program parameters take their index and caption from
// `table`; received global numbers (4140..4187) are tagged "M:n" and take
// `global_caption(n)`; the received special numbers are named. Numbers the
// reverse map does not reach (above 6000) show "?" in the first cell.
QStringList NrpnCells(const ProgramParameters::ParameterTable& table, int nrpn, int value,
                      bool received, const std::function<QString(int)>& global_caption);

}  // namespace carvelle::DebugText
