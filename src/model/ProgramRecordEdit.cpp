// The edit-buffer side of the program record: single-parameter changes with
// their display effects, the refresh of every view, and the whole-program
// sends.
#include <algorithm>

#include "model/EditorMemory.h"
#include "model/ParameterEdit.h"
#include "model/ParameterSignals.h"
#include "model/ProgramDisplay.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "model/ProgramViews.h"
#include "model/SessionHistory.h"
#include "model/ValueTexts.h"

using carvelle::kLayerSize;
using carvelle::ProgramViews::Panel;

namespace {

constexpr int kInstrument2Offset = 65;  // instrument 2 numbers = instrument 1's + 65
constexpr int kPairMax = 999;           // every 16-bit pair runs 0..999
constexpr int kDisplayGroup = 24;
constexpr int kFirstEnvelopeStage = 205;
constexpr int kFirstLfoSync = 255;
constexpr int kLfoStride = 12;  // LFO k's numbers = LFO 1's + 12 (k - 1)

const carvelle::ParamDef& Def(int n) {
  return ProgramParameters::Table().param_defs[static_cast<size_t>(n)];
}

int GroupOf(int n) { return Def(n).Group; }

// Limits a value to what parameter n can hold: its range when it has one,
// a byte otherwise, 0..999 for a 16-bit pair.
int Limit(int n, int v) {
  const carvelle::ParamDef& d = Def(n);
  if (d.is_msb) return std::clamp(v, 0, kPairMax);
  if (d.Max > d.Min) return std::clamp(v, d.Min, d.Max);
  return std::clamp(v, 0, 255);
}

// Parameter n's control shows v (it limits the value, updates its caption
// and repaints).
void SetControl(int n, int v) {
  const carvelle::EditBuffer* changes = EditorMemory::State().edit_buffer.Changes();
  emit carvelle::ParameterSignals::Current().ParameterChanged(
      n, v, changes != nullptr ? changes->Origin() : carvelle::ChangeOrigin::kEditor);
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
  const bool a = layer == 0;
  const int local = n - layer * kLayerSize;
  v = Limit(n, v);
  int& current_group =
      a ? ParameterEdit::State().current_parameter_a : ParameterEdit::State().current_parameter_b;
  current_group = GroupOf(n);
  const int group = current_group;
  if (group == 1) return a ? SetInstrumentA1(n, v) : SetInstrumentB1(n, v);
  if (group == 2) return a ? SetInstrumentA2(n, v) : SetInstrumentB2(n, v);
  if (Def(n).is_envelope) a ? SetEnvelopesA(n, v) : SetEnvelopesB(n, v);
  DATA[static_cast<size_t>(n)] = static_cast<uint8_t>(v);
  // A-B mode, 16 voices and split point are layer A bytes that belong to the
  // display panel.
  if (a && local == 409) {
    if (auto* lcd = Panel(0, kDisplayGroup)) {
      lcd->ParSetValue(409, v, true);
      lcd->ZoneSSetValue(0, v);
    }
    return;
  }
  if (a && (local == 407 || local == 408)) {
    if (auto* lcd = Panel(0, kDisplayGroup)) lcd->ParSetValue(n, v, true);
    return;
  }
  // Switching an arpeggiator on switches the sequencer off.
  if (local == carvelle::kArpSwitchByte && v >= 1)
    ProgramParameters::SetSequencerOnOff(0, 0, false);
  SetControl(n, v);
  if (group >= 1 && group <= 23) {
    if (auto* panel = Panel(layer, group)) panel->DrawParameter(n, true);
  }
  if (local == kFirstLfoSync) SetLfo1Sync(layer);
  if (local == kFirstLfoSync + kLfoStride) SetLfo2Sync(layer);
  if (local == kFirstLfoSync + 2 * kLfoStride) SetLfo3Sync(layer);
  if (local == kFirstLfoSync + 3 * kLfoStride) SetLfo4Sync(layer);
}

namespace {

// Envelope e (0..3, panel 4 + e), stage s (0 attack .. 3 release) is
// parameter 205 + 12 e + s of layer A.

bool EnvelopeStage(int local, int* panel, int* point) {
  const int offset = local - kFirstEnvelopeStage;
  if (offset < 0) return false;
  const int envelope = offset / kLfoStride;
  const int stage = offset % kLfoStride;
  if (envelope > 3 || stage > 3) return false;
  *panel = 4 + envelope;
  *point = stage;
  return true;
}

void SetLfoSync(int layer, int k) {
  const int sync = kFirstLfoSync + kLfoStride * (k - 1) + (layer == 0 ? 0 : kLayerSize);
  if (auto* panel = Panel(layer, 9 + k)) panel->SetLfo(sync, true);
}

}  // namespace

void ProgramRecord::SetEnvelopesA(int n, int v) {
  int group = 0;
  int point = 0;
  if (!EnvelopeStage(n, &group, &point)) return;
  if (auto* panel = Panel(0, group)) panel->EnvelopeSetValue(point, v);
}

void ProgramRecord::SetEnvelopesB(int n, int v) {
  int group = 0;
  int point = 0;
  if (!EnvelopeStage(n - kLayerSize, &group, &point)) return;
  if (auto* panel = Panel(1, group)) panel->EnvelopeSetValue(point, v);
}

void ProgramRecord::SetLfo1Sync(int layer) { SetLfoSync(layer, 1); }
void ProgramRecord::SetLfo2Sync(int layer) { SetLfoSync(layer, 2); }
void ProgramRecord::SetLfo3Sync(int layer) { SetLfoSync(layer, 3); }
void ProgramRecord::SetLfo4Sync(int layer) { SetLfoSync(layer, 4); }

// Instrument groups.

namespace {

// The bytes of one instrument of one layer, relative to its base.
enum InstrumentByte : int {
  kLoop = 5,
  kLoopMode = 6,
  kStart = 7,
  kEnd = 9,
  kStretch = 18,
  kFixedVelocity = 21,
  kCrossfade = 30,
  kSampleGroup = 34,
  kSample = 35,
  kSampleCategory = 36,
};

int InstrumentBase(int layer, int instrument) {
  return (layer == 0 ? 0 : kLayerSize) + (instrument == 1 ? 0 : kInstrument2Offset);
}

}  // namespace

void ProgramRecord::SetInstrumentA1(int n, int v) { SetInstrument(0, 1, n, v); }
void ProgramRecord::SetInstrumentA2(int n, int v) { SetInstrument(0, 2, n, v); }
void ProgramRecord::SetInstrumentB1(int n, int v) { SetInstrument(1, 1, n, v); }
void ProgramRecord::SetInstrumentB2(int n, int v) { SetInstrument(1, 2, n, v); }

void ProgramRecord::SetInstrument(int layer, int instrument, int n, int v) {
  const int base = InstrumentBase(layer, instrument);
  carvelle::GroupPanelView* panel = Panel(layer, instrument);
  const bool first = instrument == 1;
  if (Def(n).is_msb) {
    LmSet(n, v);
    SetMsblsbParam(n);
    if ((n == base + kStart || n == base + kEnd) && panel) {
      first ? panel->ISetMinMax1(true) : panel->ISetMinMax2(true);
    }
    return;
  }
  DATA[static_cast<size_t>(n)] = static_cast<uint8_t>(v);
  SetControl(n, v);
  const int group_byte = DATA[static_cast<size_t>(base + kSampleGroup)];
  const int sample_byte = DATA[static_cast<size_t>(base + kSample)];
  const int category_byte = DATA[static_cast<size_t>(base + kSampleCategory)];
  if (n == base + kSampleGroup || n == base + kSample || n == base + kSampleCategory) {
    first ? SetInstrumentLcd1(layer, group_byte, sample_byte, category_byte)
          : SetInstrumentLcd2(layer, group_byte, sample_byte, category_byte);
  }
  if (!panel) return;
  // The switches the panel draws apart, for its first and its second
  // instrument.
  using Switch = void (carvelle::GroupPanelView::*)(bool);
  struct Drawn {
    int byte;
    Switch first, second;
  };
  using View = carvelle::GroupPanelView;
  static constexpr Drawn kDrawn[] = {
      {kLoop, &View::ISetSampleLoopState1, &View::ISetSampleLoopState2},
      {kLoopMode, &View::ISetSampleLoopState1, &View::ISetSampleLoopState2},
      {kFixedVelocity, &View::ISetFixVel1, &View::ISetFixVel2},
      {kStretch, &View::ISetStretch1, &View::ISetStretch2},
      {kCrossfade, &View::ISetXFade1, &View::ISetXFade2},
  };
  for (const Drawn& drawn : kDrawn) {
    if (n - base != drawn.byte) continue;
    (panel->*(first ? drawn.first : drawn.second))(true);
    return;
  }
  panel->DrawParameter(n, true);
}

void ProgramRecord::SetMsblsbParam(int n) {
  const int value = LmGet(n);
  if (auto* panel = Panel(n < kLayerSize ? 0 : 1, GroupOf(n))) panel->ParSetValue(n, value, true);
}

void ProgramRecord::SetArp(int layer, int on, bool apply) {
  const int value = on != 0 ? 1 : 0;
  const int n = layer > 0 ? kLayerSize + carvelle::kArpSwitchByte : carvelle::kArpSwitchByte;
  DATA[static_cast<size_t>(n)] = static_cast<uint8_t>(value);
  if (!apply) return;
  if (layer > 0) {
    SetParamChangeB(n, value);
  } else {
    SetParamChangeA(n, value);
  }
}

// Display.

void ProgramRecord::DisplaySound() {
  const carvelle::ChangeOriginScope shown(EditorMemory::State().edit_buffer.Changes(),
                                          carvelle::ChangeOrigin::kShown);
  emit carvelle::ParameterSignals::Current().ProgramReplaced();
  emit carvelle::ProgramDisplay::Current().ProgramShown();
}

void ProgramRecord::InstrumentLcd1(int layer) {
  if (auto* panel = Panel(layer, 1)) {
    panel->DrawInstrumentLcd(GetInstrumentGroupA(layer), GetInstrumentCategoryA(layer),
                               GetInstrumentSampleA(layer));
  }
}

void ProgramRecord::InstrumentLcd2(int layer) {
  if (auto* panel = Panel(layer, 2)) {
    panel->DrawInstrumentLcd(GetInstrumentGroupB(layer), GetInstrumentCategoryB(layer),
                               GetInstrumentSampleB(layer));
  }
}

void ProgramRecord::SetInstrumentLcd1(int layer, int group, int sample, int category) {
  const int base = InstrumentBase(layer, 1);
  DATA[static_cast<size_t>(base + kSampleCategory)] = static_cast<uint8_t>(category);
  DATA[static_cast<size_t>(base + kSample)] = static_cast<uint8_t>(sample);
  DATA[static_cast<size_t>(base + kSampleGroup)] = static_cast<uint8_t>(group);
  InstrumentLcd1(layer);
}

void ProgramRecord::SetInstrumentLcd2(int layer, int group, int sample, int category) {
  const int base = InstrumentBase(layer, 2);
  DATA[static_cast<size_t>(base + kSampleCategory)] = static_cast<uint8_t>(category);
  DATA[static_cast<size_t>(base + kSample)] = static_cast<uint8_t>(sample);
  DATA[static_cast<size_t>(base + kSampleGroup)] = static_cast<uint8_t>(group);
  InstrumentLcd2(layer);
}

// Whole-program sends. A program that never held a program formats to an
// empty message: nothing is shown or sent then.

namespace {

// The editor replaced the instrument's edit buffer with `dump`.
void AnnounceEditProgram(const QByteArray& dump) {
  if (carvelle::EditBuffer* changes = EditorMemory::State().edit_buffer.Changes()) {
    changes->AnnounceProgram(dump, carvelle::ChangeOrigin::kEditor);
  }
}

}  // namespace

void ProgramRecord::SendEditProgram(const ProgramRecord& program, bool copy) {
  const QByteArray dump = program.FormatEditDump();
  if (dump.isEmpty()) return;
  SessionHistory::State().undo_history.ResetTotal();
  if (copy) {
    EditorMemory::State().edit_buffer.CopyFrom(program);
    EditorMemory::State().edit_buffer.DisplaySound();
  }
  AnnounceEditProgram(dump);
}

void ProgramRecord::SendEdit() {
  const QByteArray dump = FormatEditDump();
  if (dump.isEmpty()) return;
  DisplaySound();
  AnnounceEditProgram(dump);
}

void ProgramRecord::BulkEdit(carvelle::EditCommand command, const QString& description,
                          const std::function<void()>& change) {
  Q_ASSERT(this == &EditorMemory::State().edit_buffer);
  SessionHistory::State().undo_history.AddMParams(command, description);
  change();
  SendEdit();
}

void ProgramRecord::SendUndo(const QByteArray& block) {
  if (!SetData(block)) return;
  const QByteArray dump = FormatEditDump();
  DisplaySound();
  AnnounceEditProgram(dump);
}

void ProgramRecord::TestData(const QByteArray& block, const QByteArray& reference) {
  (void)SetData(block);
  const QByteArray dump = FormatEditDump();
  emit carvelle::ProgramDisplay::Current().DumpChecked(reference, dump);
}

QString ProgramRecord::ArpClockDiv() const {
  return QStringLiteral(" : ") + ProgramParameters::SndValDes(5, DATA[387]);
}

QString ProgramRecord::ArpMode() const {
  return QStringLiteral("Mode: ") + ProgramParameters::SndValDes(2, DATA[389]);
}
