// The edit-buffer side of the program record: single-parameter changes and
// their announcement, the refresh of every view, and the whole-program
// sends.
#include <algorithm>

#include "model/EditBuffer.h"
#include "model/ParameterEdit.h"
#include "model/ParameterSignals.h"
#include "model/ProgramDisplay.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "model/ValueTexts.h"

using carvelle::kLayerSize;

namespace {

constexpr int kPairMax = 999;  // every 16-bit pair runs 0..999

const carvelle::ParamDef& Def(const ProgramParameters::ParameterTable& table, int n) {
  return table.param_defs[static_cast<size_t>(n)];
}

// Limits a value to what parameter n can hold: its range when it has one,
// a byte otherwise, 0..999 for a 16-bit pair.
int Limit(const ProgramParameters::ParameterTable& table, int n, int v) {
  const carvelle::ParamDef& d = Def(table, n);
  if (d.is_msb) return std::clamp(v, 0, kPairMax);
  if (d.max_value > d.min_value) return std::clamp(v, d.min_value, d.max_value);
  return std::clamp(v, 0, 255);
}

// Announces through `changes` that parameter n holds v: its control takes
// the value, then the voice editor draws it with whatever else shows it.
void SetControl(carvelle::EditBuffer& changes, int n, int v) {
  emit changes.parameter_signals().ParameterChanged(n, v, changes.Origin());
}

}  // namespace

// Parameter changes.

void ProgramRecord::SetParamChangeA(int n, int v) {
  Q_ASSERT(n >= 0 && n < kLayerSize);
  SetParamChange(0, n, v);
}

void ProgramRecord::SetParamChangeB(int n, int v) {
  Q_ASSERT(n >= kLayerSize && n < carvelle::kProgramSize);
  SetParamChange(1, n, v);
}

void ProgramRecord::SetParamChange(int layer, int n, int v) {
  carvelle::EditBuffer* changes = Changes();
  if (changes == nullptr) return;
  const ProgramParameters::ParameterTable& table = changes->parameters();
  const int local = n - layer * kLayerSize;
  v = Limit(table, n, v);
  const int group = Def(table, n).group_index;
  if (group == 1 || group == 2) return SetInstrument(n, v);
  data_bytes[static_cast<size_t>(n)] = static_cast<uint8_t>(v);
  // Switching an arpeggiator on switches the sequencer off.
  if (local == carvelle::kArpSwitchByte && v >= 1)
    ProgramParameters::SetSequencerOnOff(*changes, 0, 0, false);
  SetControl(*changes, n, v);
}

void ProgramRecord::SetInstrument(int n, int v) {
  carvelle::EditBuffer* changes = Changes();
  if (changes == nullptr) return;
  if (Def(changes->parameters(), n).is_msb) {
    LmSet(n, v);
    SetControl(*changes, n, LmGet(n));
    return;
  }
  data_bytes[static_cast<size_t>(n)] = static_cast<uint8_t>(v);
  SetControl(*changes, n, v);
}

void ProgramRecord::SetArp(int layer, int on, bool apply) {
  const int value = on != 0 ? 1 : 0;
  const int n = layer > 0 ? kLayerSize + carvelle::kArpSwitchByte : carvelle::kArpSwitchByte;
  data_bytes[static_cast<size_t>(n)] = static_cast<uint8_t>(value);
  if (!apply) return;
  if (layer > 0) {
    SetParamChangeB(n, value);
  } else {
    SetParamChangeA(n, value);
  }
}

// Display.

void ProgramRecord::DisplaySound() {
  carvelle::EditBuffer* changes = Changes();
  const carvelle::ChangeOriginScope shown(changes, carvelle::ChangeOrigin::kShown);
  if (changes == nullptr) return;
  emit changes->parameter_signals().ProgramReplaced();
  emit changes->display().ProgramShown();
}

// Whole-program sends. A program that never held a program formats to an
// empty message: nothing is shown or sent then.

namespace {

// The editor replaced the instrument's edit buffer with `dump`, as
// announced through `changes` (none: nowhere).
void AnnounceEditProgram(carvelle::EditBuffer* changes, const QByteArray& dump) {
  if (changes != nullptr) changes->AnnounceProgram(dump, carvelle::ChangeOrigin::kEditor);
}

}  // namespace

void ProgramRecord::SendEditProgram(const ProgramRecord& program, bool copy) {
  // Sending the edit buffer itself again leaves it where it came from.
  SendWholeProgram(program, copy, &program == this ? kKeepPlace : -1, -1);
}

void ProgramRecord::SendStoredProgram(const ProgramRecord& program, int bank, int slot) {
  SendWholeProgram(program, true, bank, slot);
}

void ProgramRecord::SendWholeProgram(const ProgramRecord& program, bool copy, int bank, int slot) {
  Q_ASSERT(Changes() != nullptr && this == &Changes()->program());
  const QByteArray dump = program.FormatEditDump();
  if (dump.isEmpty()) return;
  carvelle::EditBuffer* changes = Changes();
  if (changes == nullptr) return;
  changes->undo_history().ResetTotal();
  if (copy) {
    if (bank >= 0) {
      changes->TakenFromSlot(bank, slot);
    } else if (bank != kKeepPlace) {
      changes->TakenFromElsewhere();
    }
    CopyFrom(program);
    DisplaySound();
  }
  AnnounceEditProgram(changes, dump);
}

void ProgramRecord::SendEdit() {
  const QByteArray dump = FormatEditDump();
  if (dump.isEmpty()) return;
  DisplaySound();
  AnnounceEditProgram(Changes(), dump);
}

void ProgramRecord::BulkEdit(carvelle::EditCommand command, const QString& description,
                          const std::function<void()>& change) {
  Q_ASSERT(Changes() != nullptr && this == &Changes()->program());
  if (carvelle::EditBuffer* changes = Changes())
    changes->undo_history().AddMParams(command, description);
  change();
  SendEdit();
}

void ProgramRecord::SendUndo(const QByteArray& block) {
  if (!SetData(block)) return;
  const QByteArray dump = FormatEditDump();
  DisplaySound();
  AnnounceEditProgram(Changes(), dump);
}

void ProgramRecord::TestData(carvelle::ProgramDisplay& display, const QByteArray& block,
                             const QByteArray& reference) {
  (void)SetData(block);
  const QByteArray dump = FormatEditDump();
  emit display.DumpChecked(reference, dump);
}

QString ProgramRecord::ArpClockDiv() const {
  return QStringLiteral(" : ") + ProgramParameters::ArpTimeSignatureText(data_bytes[387]);
}

QString ProgramRecord::ArpMode() const {
  return QStringLiteral("Mode: ") + ProgramParameters::ArpModeText(data_bytes[389]);
}
