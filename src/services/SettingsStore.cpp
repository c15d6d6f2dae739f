#include "services/SettingsStore.h"

#include <functional>

#include "format/DataFileNames.h"
#include "format/SessionState.h"
#include "io/FolderFiles.h"
#include "io/SavedContent.h"
#include "midi/KeyboardSettings.h"

namespace SettingsStore {

namespace {

carvelle::IniValues CollectIni() {
  const StoreState& store = State();
  return store.links.collect_ini ? store.links.collect_ini() : store.own_ini;
}

void ApplyIni(const carvelle::IniValues& values) {
  StoreState& store = State();
  if (store.links.apply_ini) {
    store.links.apply_ini(values);
  } else {
    store.own_ini = values;
  }
}

carvelle::MidiPortValues CollectMidi() {
  const StoreState& store = State();
  return store.links.collect_midi ? store.links.collect_midi() : store.own_midi;
}

void ApplyMidi(const carvelle::MidiPortValues& values) {
  StoreState& store = State();
  if (store.links.apply_midi) {
    store.links.apply_midi(values);
  } else {
    store.own_midi = values;
  }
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

carvelle::Status ReadWriteIni(const QString& mode) {
  const auto apply = [](const QStringList& lines, carvelle::SettingsRead result) {
    for (int i = 0; i < lines.size(); ++i) Ini().ssA[i] = lines[i];
    // An over-long file keeps its raw lines but applies none of its values.
    if (result == carvelle::SettingsRead::kRead) ApplyIni(carvelle::IniValuesFromLines(lines));
  };
  return ReadWriteSettings(mode, IniFileName(), carvelle::kIniCapacity, apply,
                           [] { return carvelle::IniLines(Ini().ssA, CollectIni()); },
                           &State().ini_saved);
}

carvelle::Status ReadWriteMIDI(const QString& mode) {
  const auto apply = [](const QStringList& lines, carvelle::SettingsRead result) {
    if (result != carvelle::SettingsRead::kRead) return;
    carvelle::MidiPortValues values = CollectMidi();
    carvelle::ApplyMidiPortLines(lines, &values);
    ApplyMidi(values);
  };
  return ReadWriteSettings(
      mode, MidiFileName(), carvelle::kMidiPortCapacity, apply,
      [] { return carvelle::MidiPortLines(CollectMidi()); }, &State().midi_saved);
}

void SetSettingsLinks(SettingsLinks new_links) { State().links = std::move(new_links); }

carvelle::IniValues& OwnIniValues() { return State().own_ini; }
carvelle::MidiPortValues& OwnMidiPortValues() { return State().own_midi; }

StoreState& State() { return carvelle::SessionState::Of<StoreState>(); }

IniFileLines& Ini() { return carvelle::SessionState::Of<IniFileLines>(); }

// The INI file's default velocity is the keyboard's at start-up.
static_assert(KeyboardSettings::kStartVelocity == carvelle::kDefaultVelocity);

}  // namespace SettingsStore
