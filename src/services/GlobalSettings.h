#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace carvelle {
class EditBuffer;
class GlobalSettingsSignals;
class MidiOutput;
class Questions;
}

// The instrument's global settings, indexed by their place in the
// global-parameters dump (0..100). What the exchange changes is announced
// on the carvelle::GlobalSettingsSignals the functions are handed.
namespace GlobalSettings {

// The settings' drawn controls, GlobalSettings::SettingControls, are
// declared with their builder in ui/widgets/param/GlobalSettingsTable.h,
// the edits made on them in ui/widgets/param/GlobalSettingsEdit.h.

inline constexpr int kValues = 101;
// Dump index of "MIDI Channel:".
inline constexpr int kChannelIndex = 2;

// The settings as last received from the instrument. The session owns one
// (Session::received_global_settings), handed to the dump's reader and the
// global view.
struct ReceivedValues {
  // The values last received from the instrument; 0 until a dump arrives.
  std::array<int, kValues> values{};
};

// The text of `value` for a value-text kind of the global table ("OFF",
// "Channel 3", "Curve 8", "LPF Half" ...); the empty text for a value the
// kind does not name. Kind 17 names the tunings (MasterScale).
QString SettingValueText(int kind, int value);
// The name of alternative tuning 0..64; any other value in decimal.
QString MasterScale(int value);

// Pops up (through `questions`) the menu of the value texts of `kind` at the pointer moved
// `xOffset` pixels left, listing the values min..max up to the first one
// without a text, each item tagged with its value. Returns the chosen value, or -1 when the
// menu was dismissed. `third` is not read.
int MainMenuParameter(const carvelle::Questions& questions, int kind, int xOffset, int third,
                      int min, int max);

// A global-parameters dump received from the instrument (F0 01 30 0F, one
// value per dump index, F7). The values after the header, without the
// closing F7 and at most 101 of them, go to `received` in index order; the
// indices the dump does not reach keep their values. When the dump reaches
// "MIDI Channel:" the editor's channel (`output`'s) follows it (a value
// 0..16) and ChannelFollowed is announced on `announcer`; then
// ValuesReceived. Sends nothing.
void MainDump(ReceivedValues& received, carvelle::GlobalSettingsSignals& announcer,
              carvelle::MidiOutput& output, const QByteArray& message);

// The editor's send channel (`output`'s) for a "MIDI Channel:" value: 1..16
// send on value - 1, 0 (all channels) on channel 0. A value outside 0..16
// is no channel and changes nothing.
void FollowChannel(carvelle::MidiOutput& output, int value);

// The channel chosen in the MIDI setup window (0 all channels, 1..16):
// tells the instrument through its "MIDI Channel:" setting (NRPN 4142, on
// the editor's current channel), then the editor sends on channel - 1
// (channel 0 for all channels); both through `output`. values shows it
// after the next dump.
void SetMidiChan(carvelle::MidiOutput& output, int channel);

}  // namespace GlobalSettings
