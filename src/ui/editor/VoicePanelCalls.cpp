/*
 * Turns changes announced by the edit buffer's parameter signals into small step records and
 * carries them out on group panels. A changed parameter goes through ParameterPanelCalls, which
 * picks panel and steps from its number and its entry in the parameter table; the other
 * announcements become steps directly in FollowPanelAnnouncements. The records go to a sink, and
 * the overload with a finder supplies one that ends in ApplyPanelCall. Nothing is stored between
 * calls.
 */
#include "ui/editor/VoicePanelCalls.h"

#include "format/ProgramFormat.h"
#include "model/EditBuffer.h"
#include "model/ParameterSignals.h"
#include "model/ProgramParameters.h"
#include "ui/editor/GroupPanel.h"

namespace carvelle {

namespace {

constexpr int kDisplayKind = 24;
constexpr int kSequencerKind = 17;
constexpr int kLastGroupKind = 23;  // kinds 1..23 show their own group's controls

// Layer A's bytes that the display panel shows: A-B mode, 16 voices, split
// point. Their layer-B twins are ordinary controls of their group.
constexpr int kAbMode = 407;
constexpr int kSixteenVoices = 408;
constexpr int kSplitPoint = 409;

// Envelope e (0..3, kind 4 + e), stage s (0 attack .. 3 release) is
// parameter 205 + 12 e + s of a layer; LFO k (1..4, kind 9 + k) has its
// clock-sync switch at 255 + 12 (k - 1).
constexpr int kFirstEnvelopeStage = 205;
constexpr int kFirstEnvelopeKind = 4;
constexpr int kFirstLfoSync = 255;
constexpr int kFirstLfoKind = 10;
constexpr int kStride = 12;
constexpr int kEnvelopes = 4;
constexpr int kStages = 4;
constexpr int kLfos = 4;

// The bytes of one instrument of one layer, relative to its base;
// instrument 2's base is instrument 1's + kInstrument2Offset.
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

// Subtracting the instrument's base leaves an offset that means the same for both instruments and
// both layers, so one set of InstrumentByte values serves all four. Kind 1 is instrument 1; the
// caller passes only 1 or 2.
void InstrumentCalls(const ProgramRecord& program, int layer, int kind, int n, const ParamDef& def,
                     const PanelCallSink& sink) {
  const int base = (layer == 0 ? 0 : kLayerSize) + (kind == 1 ? 0 : kInstrument2Offset);
  const int byte = n - base;
  // An MSB parameter leaves here and never reaches the switch below.
  if (def.is_msb) {
    sink({layer, kind, PanelStep::kDrawParameter, {n}});
    if (byte == kStart || byte == kEnd) sink({layer, kind, PanelStep::kMinMax});
    return;
  }
  // The three choices are shown together, so all are read from the program whichever one changed.
  // The step takes them as group, category, sample, which is not their byte order. Without a
  // return here, the default case below still draws the control itself.
  if (byte == kSampleGroup || byte == kSample || byte == kSampleCategory) {
    const auto& data = program.data_bytes;
    const auto at = [&data, base](int offset) { return int{data[static_cast<size_t>(base + offset)]}; };
    sink({layer, kind, PanelStep::kSampleChoice, {at(kSampleGroup), at(kSampleCategory), at(kSample)}});
  }
  // The switches the panel draws apart from their controls.
  switch (byte) {
    case kLoop:
    case kLoopMode: sink({layer, kind, PanelStep::kLoopState}); return;
    case kFixedVelocity: sink({layer, kind, PanelStep::kFixedVelocity}); return;
    case kStretch: sink({layer, kind, PanelStep::kStretch}); return;
    case kCrossfade: sink({layer, kind, PanelStep::kCrossfade}); return;
    default: sink({layer, kind, PanelStep::kDrawParameter, {n}}); return;
  }
}

}  // namespace

void ParameterPanelCalls(const EditBuffer& edit, int n, int value, const PanelCallSink& sink) {
  const auto& definitions = edit.parameters().param_defs;
  // A number outside the program, or past the end of a shorter table, yields no step. The sign is
  // tested first because the cast would turn a negative number into a huge index.
  if (n < 0 || n >= kProgramSize || static_cast<size_t>(n) >= definitions.size()) return;
  const ParamDef& def = definitions[static_cast<size_t>(n)];
  const int layer = n < kLayerSize ? 0 : 1;
  const int local = n - layer * kLayerSize;
  const int kind = def.group_index;
  if (kind == 1 || kind == 2) return InstrumentCalls(edit.program(), layer, kind, n, def, sink);
  // The same local numbers in layer B go on to the general path below. A split point of 60 gives
  // two steps: draw 409, then a key zone from 0 to 60.
  if (layer == 0 && (local == kAbMode || local == kSixteenVoices || local == kSplitPoint)) {
    sink({0, kDisplayKind, PanelStep::kDrawParameter, {n}});
    if (local == kSplitPoint) sink({0, kDisplayKind, PanelStep::kKeyZone, {0, value}});
    return;
  }
  if (def.is_envelope) {
    // For local number 230 the offset is 25: 25 / 12 = 2 and 25 % 12 = 1, so panel 6 gets point 1.
    // Negative offsets need their own test because integer division rounds towards zero: -1 / 12
    // is 0 and would pass as the first envelope.
    const int offset = local - kFirstEnvelopeStage;
    if (offset >= 0 && offset / kStride < kEnvelopes && offset % kStride < kStages) {
      sink({layer, kFirstEnvelopeKind + offset / kStride, PanelStep::kEnvelopePoint,
            {offset % kStride, value}});
    }
  }
  if (kind >= 1 && kind <= kLastGroupKind) sink({layer, kind, PanelStep::kDrawParameter, {n}});
  // Only exact multiples of 12 match: local number 279 gives 24 and so panel 12, while 280 gives
  // no step.
  const int lfo_offset = local - kFirstLfoSync;
  if (lfo_offset >= 0 && lfo_offset % kStride == 0 && lfo_offset / kStride < kLfos) {
    sink({layer, kFirstLfoKind + lfo_offset / kStride, PanelStep::kLfoRate, {n}});
  }
}

// The panel must already be the right one: call.kind only chooses between the instrument 1 and 2
// methods, and call.layer is not read.
void ApplyPanelCall(GroupPanel& panel, const PanelCall& call) {
  const bool first = call.kind == 1;
  const auto& a = call.args;
  switch (call.step) {
    case PanelStep::kDrawParameter: panel.DrawParameter(a[0], true); return;
    case PanelStep::kEnvelopePoint: panel.EnvelopeSetValue(a[0], a[1]); return;
    case PanelStep::kLfoRate: panel.SetLfo(a[0], true); return;
    case PanelStep::kKeyZone: panel.ZoneSSetValue(a[0], a[1]); return;
    case PanelStep::kSampleChoice: panel.DrawInstrumentLcd(a[0], a[1], a[2]); return;
    case PanelStep::kMinMax:
      first ? panel.ShowInstrumentRange1(true) : panel.ShowInstrumentRange2(true);
      return;
    case PanelStep::kLoopState:
      first ? panel.ShowInstrumentLoop1(true) : panel.ShowInstrumentLoop2(true);
      return;
    case PanelStep::kStretch:
      first ? panel.ShowInstrumentStretch1(true) : panel.ShowInstrumentStretch2(true);
      return;
    case PanelStep::kFixedVelocity:
      first ? panel.ShowInstrumentFixedVelocity1(true) : panel.ShowInstrumentFixedVelocity2(true);
      return;
    case PanelStep::kCrossfade:
      first ? panel.ShowInstrumentCrossfade1(true) : panel.ShowInstrumentCrossfade2(true);
      return;
    case PanelStep::kSequencerSwitch:
      panel.SetPolySequencerButton(a[0]);
      return;
    case PanelStep::kLayerSwitch: panel.SampleControlSetValue(a[0]); return;
    case PanelStep::kLayerSync: panel.SyncSetValue(true); return;
  }
}

void FollowPanelAnnouncements(EditBuffer& edit_buffer, QObject& context, PanelCallSink sink) {
  // Each call adds four connections, so a second call with the same context would deliver the
  // steps twice.
  ParameterSignals& announcer = edit_buffer.parameter_signals();
  QObject::connect(&announcer, &ParameterSignals::ParameterChanged, &context,
                   [&edit_buffer, sink](int n, int value, ChangeOrigin) {
                     ParameterPanelCalls(edit_buffer, n, value, sink);
                   });
  QObject::connect(&announcer, &ParameterSignals::LayerSyncChanged, &context,
                   [sink](bool) { sink({0, kDisplayKind, PanelStep::kLayerSync}); });
  QObject::connect(&announcer, &ParameterSignals::SequencerSwitched, &context, [sink](int state) {
    for (int layer : {0, 1}) sink({layer, kSequencerKind, PanelStep::kSequencerSwitch, {state}});
  });
  QObject::connect(&announcer, &ParameterSignals::EditedLayerChanged, &context, [sink](int layer) {
    sink({0, kDisplayKind, PanelStep::kLayerSwitch, {layer}});
  });
}

void FollowPanelAnnouncements(EditBuffer& edit_buffer, QObject& context,
                              std::function<GroupPanel*(int layer, int kind)> find) {
  // The lambda takes one PanelCall, so this resolves to the sink overload above and not to itself.
  // The finder is asked at each step, so a panel that appears later is reached without connecting
  // again.
  FollowPanelAnnouncements(edit_buffer, context, [find = std::move(find)](const PanelCall& call) {
    if (GroupPanel* panel = find(call.layer, call.kind)) ApplyPanelCall(*panel, call);
  });
}

}  // namespace carvelle
