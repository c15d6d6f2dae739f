#pragma once

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>

class GroupPanel;

namespace ProgramParameters {
struct ParameterTable;
}

namespace carvelle {

class EditBuffer;

// What one group panel of the voice editor does to show a change the model
// announced (ParameterSignals). The choice of panel and step for each
// parameter lives here, beside the panels; the model only says which value
// changed.
enum class PanelStep : uint8_t {
  kDrawParameter,    // args[0]: parameter whose control already holds its value
  kEnvelopePoint,    // args[0]: point 0 attack .. 3 release, args[1]: its value
  kLfoRate,          // args[0]: the LFO's clock-sync parameter
  kKeyZone,          // args[0], args[1]: left and right key
  kSampleChoice,     // args[0..2]: sample group, category, sample
  kMinMax,           // the instrument's start and end (kind 1 or 2 says which)
  kLoopState,        // the instrument's loop switches
  kStretch,          // the instrument's stretch switch
  kFixedVelocity,    // the instrument's fixed-velocity switch
  kCrossfade,        // the instrument's crossfade switch
  kSequencerSwitch,  // args[0]: sequencer on (not 0) or off
  kLayerSwitch,      // args[0]: the edited layer, 0 A or 1 B
  kLayerSync,        // the layer-sync lamp, from the edit buffer's SyncSwitches
};

// One step for the panel of `kind` (1..24) in `layer` (0 A, 1 B).
// Intentionally copyable.
struct PanelCall {
  int layer = 0;
  int kind = 0;
  PanelStep step = PanelStep::kDrawParameter;
  std::array<int, 3> args{};
};

using PanelCallSink = std::function<void(const PanelCall&)>;

// Gives `sink`, in order, the panel steps that show parameter n
// (0..4095) now holding `value` (0..999 for a 16-bit pair): its control
// drawn where its group panel shows it, and what depends on it (the
// envelope graph, an LFO's rate knob, the display panel's key zone, an
// instrument's display and switches). Layer A's A-B mode, 16 voices and
// split point belong to the display panel. Reads the parameter table of
// `edit` and, for an instrument's display, its program.
void ParameterPanelCalls(const EditBuffer& edit, int n, int value, const PanelCallSink& sink);

// Carries out one step on the panel it names.
void ApplyPanelCall(GroupPanel& panel, const PanelCall& call);

// Gives `sink` the panel steps of every announcement of `edit_buffer`'s
// parameter signals (the session's announcer's,
// EditBuffer::parameter_signals()) that a panel shows, the parameters as
// its table (EditBuffer::parameters()) defines them, until `context` is
// destroyed or disconnected from it. `edit_buffer` must outlive the
// connections. Connect after the parameter controls
// (ParameterControls::Follow), so that a panel draws a control that
// already holds its value.
void FollowPanelAnnouncements(EditBuffer& edit_buffer, QObject& context, PanelCallSink sink);

// As FollowPanelAnnouncements, each step carried out on the panel `find`
// gives for (layer, kind); none where it gives nullptr.
void FollowPanelAnnouncements(EditBuffer& edit_buffer, QObject& context,
                              std::function<GroupPanel*(int layer, int kind)> find);

}  // namespace carvelle
