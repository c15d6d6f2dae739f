#pragma once

class SettingControl;
namespace carvelle {
class EditBuffer;
class GlobalSettingsSignals;
class MidiOutput;
class Questions;
}  // namespace carvelle

// The global settings panel's edits, on their way to the instrument.
namespace GlobalSettings {

// An edit made on the panel's control `index`, `control` (the drawn
// control of that index; nullptr for none): the value, held to the
// control's range (any MIDI value without one), is set in the control and
// announced on `announcer` (ValueChanged), and then, unless the edit buffer
// `edit` follows a change from outside the editor (received values being applied,
// a program being shown) or `send` is false, goes to the instrument through
// `output` as NRPN `nrpn` on the editor's current channel. An edit of "MIDI
// Channel:" switches the editor's channel after that message. values is not
// changed.
void SendGlobalChange(SettingControl* control, carvelle::GlobalSettingsSignals& announcer,
                      const carvelle::EditBuffer& edit, carvelle::MidiOutput& output, int index,
                      int nrpn, int value, bool send);
// The value of the panel's control `index`, `control`, chosen from the
// menu of its value texts, opened through `questions`, as SendGlobalChange
// sends it; a dismissed menu changes nothing.
void ChooseGlobalChange(SettingControl* control, const carvelle::Questions& questions,
                        carvelle::GlobalSettingsSignals& announcer,
                        const carvelle::EditBuffer& edit, carvelle::MidiOutput& output, int index,
                        int kind, int nrpn);

}  // namespace GlobalSettings
