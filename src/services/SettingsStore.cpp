#include "services/SettingsStore.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "format/Clamping.h"
#include "format/DataFileNames.h"
#include "io/FolderFiles.h"
#include "io/SavedContent.h"
#include "midi/KeyboardSettings.h"
#include "midi/MidiState.h"

namespace SettingsStore {

namespace {

// MIDI channels run 0..15; a channel byte is built as status + channel, so
// any other value from a damaged file would change the kind of message.
constexpr int64_t kLastChannel = 15;

int ToInt(int64_t value) {
  return static_cast<int>(carvelle::AssertSize(value, INT32_MIN, INT32_MAX));
}

// The values the MIDI port file keeps, as the transport holds them.
carvelle::MidiPortValues CollectMidi(const carvelle::MidiState& midi) {
  carvelle::MidiPortValues v;
  v.midi_in_number = midi.ports.in_port;
  v.midi_out_number = midi.ports.out_port;
  v.midi_kbd_number = midi.ports.keyboard_port;
  v.midi_in_string = midi.ports.in_port_name;
  v.midi_kbd_string = midi.ports.keyboard_port_name;
  v.midi_out_string = midi.ports.out_port_name;
  v.clock_on = midi.transport.options().pass_keyboard_clock;
  v.real_tm_cnt = midi.options.real_time_count;
  v.vsysex_on = midi.options.virtual_sysex_on;
  v.xp_on = midi.options.xp_option;
  return v;
}

// Takes over the values read from the port file (numbers, names, options).
void ApplyMidi(const carvelle::MidiPortValues& v, carvelle::MidiState& midi) {
  // A port number from a damaged file must not wrap into another port.
  const auto to_int = [](int64_t n) {
    return static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
  };
  midi.ports.in_port = to_int(v.midi_in_number);
  midi.ports.out_port = to_int(v.midi_out_number);
  midi.ports.keyboard_port = to_int(v.midi_kbd_number);
  midi.ports.in_port_name = v.midi_in_string;
  midi.ports.keyboard_port_name = v.midi_kbd_string;
  midi.ports.out_port_name = v.midi_out_string;
  midi.transport.SetPassKeyboardClock(v.clock_on);
  midi.options.real_time_count = v.real_tm_cnt;
  midi.options.virtual_sysex_on = v.vsysex_on;
  midi.options.xp_option = v.xp_on;
}

}  // namespace

namespace names = carvelle::DataFileNames;

QString IniFileName() { return QString::fromLatin1(names::kIni); }
QString MidiFileName() { return QString::fromLatin1(names::kMidiPorts); }
QString PrefFileName() { return QString::fromLatin1(names::kPreferences); }
QString DataUserFileName() { return QString::fromLatin1(names::kUserBanks); }
QString DataFactoryFileName() { return QString::fromLatin1(names::kFactoryBanks); }
QString DataAddOnFileName() { return QString::fromLatin1(names::kAddOnBanks); }
QString DataSampleFile() { return QString::fromLatin1(names::kSamples); }

namespace {

// What both settings files share: mode "R" reads the file and hands its lines
// and how the read went to `apply` (a missing file is no error and changes
// nothing); "W" writes the lines `format` gives; any other mode does nothing.
carvelle::Status ReadWriteSettings(
    const QString& mode, const QString& name, int capacity,
    const std::function<void(const QStringList&, carvelle::SettingsRead)>& apply,
    const std::function<QStringList()>& format, carvelle::SavedContent* saved) {
  const QString path = FolderFiles::AppAppPath() + name;
  if (mode == QLatin1String("R")) {
    QStringList lines;
    carvelle::SettingsRead result;
    const carvelle::Status read =
        carvelle::ReadSettingsLines(path, capacity, &lines, &result, saved);
    if (!read.ok()) return read;
    if (result != carvelle::SettingsRead::kMissing) apply(lines, result);
    return carvelle::Status::Ok();
  }
  if (mode == QLatin1String("W")) return carvelle::WriteSettingsLines(path, format(), saved);
  return carvelle::Status::Ok();
}

}  // namespace

carvelle::IniValues Files::CollectIni(const carvelle::MidiState& midi) const {
  carvelle::IniValues values = own_ini_;
  values.midi_in_number = midi.ports.in_port;
  values.midi_out_number = midi.ports.out_port;
  values.midi_kbd_number = midi.ports.keyboard_port;
  values.midi_ch = midi.keyboard.midi_channel;
  values.midi_volume = midi.keyboard.midi_volume;
  return values;
}

void Files::ApplyIni(const carvelle::IniValues& values, carvelle::MidiState& midi) {
  own_ini_ = values;
  midi.ports.in_port = ToInt(values.midi_in_number);
  midi.ports.out_port = ToInt(values.midi_out_number);
  midi.ports.keyboard_port = ToInt(values.midi_kbd_number);
  const bool channel_ok = values.midi_ch >= 0 && values.midi_ch <= kLastChannel;
  midi.keyboard.midi_channel = channel_ok ? ToInt(values.midi_ch) : 0;
  // The settings reader has limited the velocity to 0..127.
  midi.keyboard.midi_volume = ToInt(values.midi_volume);
}

carvelle::Status Files::ReadWriteIni(const QString& mode, carvelle::MidiState& midi) {
  const auto apply = [this, &midi](const QStringList& lines, carvelle::SettingsRead result) {
    for (int i = 0; i < lines.size(); ++i) ini_lines_[i] = lines[i];
    // An over-long file keeps its raw lines but applies none of its values.
    if (result == carvelle::SettingsRead::kRead) {
      ApplyIni(carvelle::IniValuesFromLines(lines), midi);
    }
  };
  return ReadWriteSettings(
      mode, IniFileName(), carvelle::kIniCapacity, apply,
      [this, &midi] { return carvelle::IniLines(ini_lines_, CollectIni(midi)); }, &ini_saved_);
}

carvelle::Status Files::ReadWriteMIDI(const QString& mode, carvelle::MidiState& midi) {
  const auto apply = [&midi](const QStringList& lines, carvelle::SettingsRead result) {
    if (result != carvelle::SettingsRead::kRead) return;
    carvelle::MidiPortValues values = CollectMidi(midi);
    carvelle::ApplyMidiPortLines(lines, &values);
    ApplyMidi(values, midi);
  };
  return ReadWriteSettings(
      mode, MidiFileName(), carvelle::kMidiPortCapacity, apply,
      [&midi] { return carvelle::MidiPortLines(CollectMidi(midi)); }, &midi_saved_);
}

// The INI file's default velocity is the keyboard's at start-up.
static_assert(KeyboardSettings::kStartVelocity == carvelle::kDefaultVelocity);

}  // namespace SettingsStore
