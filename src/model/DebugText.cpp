/*
 * Formats raw bytes, parameter changes and sequencer data as text. Hex and Dump are the base of
 * the received, sent and counted lines, and NrpnCells builds the four cells of one parameter
 * change. The sequencer functions treat a byte as a flag in its top bit and a value in the lower
 * seven, and map tracks, steps and rows to offsets or tracks.
 */
#include "model/DebugText.h"

#include <algorithm>

#include "format/ProgramFormat.h"
#include "model/NoteNames.h"
#include "model/ProgramParameters.h"

namespace carvelle::DebugText {

namespace {

QString LineEnd() { return QStringLiteral("\r\n"); }
constexpr int kProgramNrpns = 4096;
constexpr int kFirstGlobal = 4140;
constexpr int kLastGlobal = 4187;
constexpr int kSequencerPlay = carvelle::kNrpnSequencerRun;
constexpr int kCurrentLayer = carvelle::kNrpnEditedLayer;
constexpr int kUnisonMode = carvelle::kNrpnUnisonMode;
QString Unknown() { return QStringLiteral("?"); }

QString Labelled(const QString& mark, const QByteArray& bytes) {
  return mark + QString::number(bytes.size()) + QStringLiteral(") ") + Dump(bytes) + LineEnd();
}

bool Mapped(const ProgramParameters::ParameterTable& table, int nrpn) {
  return nrpn >= 0 && nrpn < static_cast<int>(table.nrpn_parameters.size());
}

QString MappedIndex(const ProgramParameters::ParameterTable& table, int nrpn) {
  return Mapped(table, nrpn) ? QString::number(table.nrpn_parameters[static_cast<size_t>(nrpn)])
                             : Unknown();
}

QString ParameterCaption(const ProgramParameters::ParameterTable& table, int nrpn) {
  // nrpn is not checked here: NrpnCells asks only for 0..4095, so the table must hold an entry for
  // each of these.
  const int index = table.nrpn_parameters[static_cast<size_t>(nrpn)];
  return table.param_defs[static_cast<size_t>(index)].caption_text;
}

}  // namespace

QString Hex(int64_t value) {
  // Negating after the conversion to unsigned gives the right magnitude even for the smallest
  // int64_t, which has no positive counterpart. The value -26 becomes "-1A".
  if (value < 0) return QStringLiteral("-") + QString::number(-static_cast<uint64_t>(value), 16).toUpper();
  return QString::number(static_cast<uint64_t>(value), 16).toUpper();
}

QString Dump(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size() * 3);
  // char may be signed: without the cast, byte 0xF0 could be read as -16 and print as "-10".
  // Digits are not padded, so byte 5 gives "5 ", and the text ends in a space.
  for (char byte : bytes) text += Hex(static_cast<uint8_t>(byte)) + QLatin1Char(' ');
  return text;
}

QString DumpLine(const QByteArray& bytes, int64_t count) {
  // The size in parentheses stays that of the whole array: a count of 2 over 5 bytes gives "(5) "
  // and two bytes. A count of 0 or less shows none.
  const qsizetype shown = count <= 0 ? 0 : std::min<qsizetype>(count, bytes.size());
  return QStringLiteral("(") + QString::number(bytes.size()) + QStringLiteral(") ") + Dump(bytes.left(shown)) +
         LineEnd();
}

QString ReceivedLine(const QByteArray& bytes) { return Labelled(QStringLiteral("REC ("), bytes); }
QString SentLine(const QByteArray& bytes) { return Labelled(QStringLiteral("TRN ("), bytes); }

QString Triple(int64_t a, int64_t b, int64_t c) {
  return Hex(a) + QLatin1Char(' ') + Hex(b) + QLatin1Char(' ') + Hex(c);
}

QString DumpRow(int offset, uint8_t value) {
  return QStringLiteral("%1 =  %2").arg(offset, 5, 10, QLatin1Char('0')).arg(value);
}

std::vector<int> DifferingOffsets(const QByteArray& a, const QByteArray& b, qsizetype length) {
  std::vector<int> offsets;
  // Only the part present in both arrays is compared, so a difference in size alone is not
  // reported.
  const qsizetype end = std::min({length, a.size(), b.size()});
  for (qsizetype n = 0; n < end; ++n) {
    if (a[n] != b[n]) offsets.push_back(static_cast<int>(n));
  }
  return offsets;
}

int SeqNoteByte(int track, int step) { return kSeqNoteBase + kSeqTrackBytes * track + step; }
int SeqVelocityByte(int track, int step) { return kSeqVelocityBase + kSeqTrackBytes * track + step; }

QString FlagOn(int byte) { return byte >= 128 ? QStringLiteral("X") : QStringLiteral("."); }

QString NoteCell(int byte) { return NoteNames::KeyListCol(byte % 128); }

QString VelocityCell(int track, int byte) {
  const int velocity = byte % 128;
  // Only track 0 shows a zero velocity as "Rest"; the other tracks show "0". The flag is removed
  // first, so byte 128 on track 0 is a rest too.
  if (track == 0 && velocity == 0) return QStringLiteral("Rest");
  return QString::number(velocity);
}

// Rows count from 1 with four to a track: rows 1..4 give track 0 and row 5 gives (5 - 1) / 4 = 1.
// The clamp keeps rows past the end on the last track.
int TrackOfDecodedRow(int row) { return std::clamp((row - 1) / 4, 0, kSeqTracks - 1); }
// Here a track takes two rows, so row 3 already belongs to track 1.
int TrackOfByteRow(int row) { return std::clamp((row - 1) / 2, 0, kSeqTracks - 1); }

// Replaces the flag and keeps the value: byte 60 switched on becomes 188.
int WithFlag(int byte, bool on) { return (byte % 128) + (on ? 128 : 0); }
// The counterpart of WithFlag: byte 188 with a new low value of 10 becomes 138, its flag kept.
int WithLowBits(int byte, int low) { return (low % 128) + (byte >= 128 ? 128 : 0); }

QStringList NrpnCells(const ProgramParameters::ParameterTable& table, int nrpn, int value,
                      bool received, const std::function<QString(int)>& global_caption) {
  // This tag stands for program parameters and for whatever matches no branch below. The global
  // and special numbers get their own tag only when received; if sent, they keep this one with "?"
  // as the caption.
  QString tag = MappedIndex(table, nrpn);
  QString caption = Unknown();
  if (nrpn >= 0 && nrpn < kProgramNrpns) {
    caption = ParameterCaption(table, nrpn);
  } else if (received && nrpn >= kFirstGlobal && nrpn <= kLastGlobal) {
    // Globals are numbered from the first one: 4142 is tagged "M:2".
    tag = QStringLiteral("M:") + QString::number(nrpn - kFirstGlobal);
    // Calling an empty std::function would throw, so without one the caption is left empty.
    caption = global_caption ? global_caption(nrpn - kFirstGlobal) : QString();
  } else if (received && (nrpn == kCurrentLayer || nrpn == kUnisonMode || nrpn == kSequencerPlay)) {
    tag = QStringLiteral("Special");
    caption = nrpn == kCurrentLayer  ? QStringLiteral("NRPN_Current_Layer")
              : nrpn == kUnisonMode ? QStringLiteral("NRPN_Unison_Mode")
                                    : QStringLiteral("NRPN_Sequencer_Play");
  }
  return {tag, QString::number(nrpn), QString::number(value), caption};
}

}  // namespace carvelle::DebugText
