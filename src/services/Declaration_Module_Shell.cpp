/*
 * Reads and writes the two settings files, runs the category pop-up and offers small clamping and
 * padding helpers. Settings values pass through a collect and apply pair for each file, which uses
 * an installed link when there is one and otherwise the copy kept in ShellState, so reading and
 * writing work before any link is set. Both files share ReadWriteSettings and differ in the
 * lambdas, capacity and SavedContent handed to it. The state lives in session objects reached
 * through Shell(), Ini() and State().
 */
#include "services/Declaration_Module_Shell.h"

#include <QHash>
#include <functional>

#include "format/DataFileNames.h"
#include "format/SessionState.h"
#include "io/FolderFiles.h"
#include "io/SavedContent.h"
#include "model/CategoryNames.h"
#include "model/MenuItem.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramMessages.h"

namespace Declarations {

IniFileLines& Ini() { return carvelle::SessionState::Of<IniFileLines>(); }

}  // namespace Declarations

namespace Declaration_Module {

namespace {

// Categories offered by the pop-up: 0..29 (the library's slot 30 is not).
constexpr int kMenuCategories = 30;
// Only the User and Factory banks can take a category here.
constexpr int64_t kLastCategoryBank = 7;
constexpr int64_t kLastProgram = 127;

carvelle::IniValues CollectIni() {
  // Each link is tested by itself: with collect_ini set and apply_ini empty, values come from the
  // link but go into own_ini.
  const ShellState& shell = Shell();
  return shell.links.collect_ini ? shell.links.collect_ini() : shell.own_ini;
}

void ApplyIni(const carvelle::IniValues& values) {
  ShellState& shell = Shell();
  if (shell.links.apply_ini) {
    shell.links.apply_ini(values);
  } else {
    shell.own_ini = values;
  }
}

carvelle::MidiPortValues CollectMidi() {
  const ShellState& shell = Shell();
  return shell.links.collect_midi ? shell.links.collect_midi() : shell.own_midi;
}

void ApplyMidi(const carvelle::MidiPortValues& values) {
  ShellState& shell = Shell();
  if (shell.links.apply_midi) {
    shell.links.apply_midi(values);
  } else {
    shell.own_midi = values;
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
carvelle::Status ReadWriteSettings(const QString& mode, const QString& name, int capacity,
                                   const std::function<void(const QStringList&, carvelle::SettingsRead)>& apply,
                                   const std::function<QStringList()>& format,
                                   carvelle::SavedContent* saved) {
  // The name is appended as it is, so AppAppPath() has to end with the folder separator.
  const QString path = FolderFiles::AppAppPath() + name;
  if (mode == QLatin1String("R")) {
    QStringList lines;
    carvelle::SettingsRead result;
    const carvelle::Status read = carvelle::ReadSettingsLines(path, capacity, &lines, &result, saved);
    // Returning before `apply` keeps the current values when the file could not be read.
    if (!read.ok()) return read;
    // An over-long file also gets here; each `apply` decides from `result` what it still takes
    // from it.
    if (result != carvelle::SettingsRead::kMissing) apply(lines, result);
    return carvelle::Status::Ok();
  }
  // `format` runs in this mode alone, so the values are collected at the moment of writing.
  if (mode == QLatin1String("W")) return carvelle::WriteSettingsLines(path, format(), saved);
  return carvelle::Status::Ok();
}

}  // namespace

carvelle::Status ReadWriteIni(const QString& mode) {
  const auto apply = [](const QStringList& lines, carvelle::SettingsRead result) {
    // The index is not tested against ssA: the loop relies on getting at most the kIniCapacity
    // lines asked for. Entries past the last line read keep their text.
    for (int i = 0; i < lines.size(); ++i) Declarations::Ini().ssA[i] = lines[i];
    // An over-long file keeps its raw lines but applies none of its values.
    if (result == carvelle::SettingsRead::kRead) ApplyIni(carvelle::IniValuesFromLines(lines));
  };
  // The raw lines go in along with the current values, because some lines are written back just as
  // they were read.
  return ReadWriteSettings(mode, IniFileName(), carvelle::kIniCapacity, apply,
                           [] { return carvelle::IniLines(Declarations::Ini().ssA, CollectIni()); },
                           &Shell().ini_saved);
}

carvelle::Status ReadWriteMIDI(const QString& mode) {
  const auto apply = [](const QStringList& lines, carvelle::SettingsRead result) {
    if (result != carvelle::SettingsRead::kRead) return;
    // The lines are applied over the current values, not over a blank set, so a value they leave
    // alone goes back unchanged.
    carvelle::MidiPortValues values = CollectMidi();
    carvelle::ApplyMidiPortLines(lines, &values);
    ApplyMidi(values);
  };
  return ReadWriteSettings(mode, MidiFileName(), carvelle::kMidiPortCapacity, apply,
                           [] { return carvelle::MidiPortLines(CollectMidi()); }, &Shell().midi_saved);
}

// With value 5 and the range 10..3 the first test already answers 10.
int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum) {
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

// Lengths count bytes, not characters. "ab" with n = 4 gains two blanks, "abcdef" becomes "abcd",
// and n of 0 or less gives empty text.
QByteArray AssertString(const QByteArray& text, int64_t n) {
  if (n <= 0) return QByteArray();
  if (text.size() >= n) return text.left(n);
  return text + QByteArray(n - text.size(), ' ');
}

void PopCatMenu(const QString& code, int64_t bank, int64_t program) {
  // A negative bank passes this test, since the dialog codes make no use of the bank; the "BN"
  // branch refuses it below.
  if (bank > kLastCategoryBank) return;
  // The menu object is shared state, so it starts empty on each call; otherwise the 30 items would
  // be added again to those of the last call.
  State().BaseMenu = carvelle::MenuItem();
  for (int i = 0; i < kMenuCategories; ++i) State().BaseMenu.AddItem(carvelle::CategoryName(i), i);
  const int category = carvelle::PopUpMenu(State().BaseMenu, 0);
  if (category < 0) return;
  if (code == QLatin1String("BN")) {
    // The row of a list always names a stored slot; anything else is refused.
    if (bank < 0 || program < 0 || program > kLastProgram) return;
    // A reference, so SetCat changes the stored program itself before that same record is written
    // out.
    ProgramRecord& stored = State().PX_PROG[bank][program];
    stored.SetCat(category);
    ProgramMessages::WriteOrStoreProgram(stored, static_cast<int>(bank), static_cast<int>(program));
    carvelle::TellIfNotWritten(FormatPrg(bank, program), QStringLiteral("the new category"));
    return;
  }
  const auto& receivers = Shell().category_receivers;
  // A code nobody registered finds no entry, and the choice is then dropped without a message.
  const auto receiver = receivers.constFind(code);
  if (receiver != receivers.constEnd() && *receiver) (*receiver)(category);
}

void SetCategoryReceiver(const QString& code, std::function<void(int category)> receiver) {
  if (receiver) {
    Shell().category_receivers.insert(code, std::move(receiver));
  } else {
    Shell().category_receivers.remove(code);
  }
}

// Replaces all four links together. Values already in the shell's own copy are not passed on to
// the new links.
void SetSettingsLinks(SettingsLinks new_links) { Shell().links = std::move(new_links); }

carvelle::IniValues& OwnIniValues() { return Shell().own_ini; }
carvelle::MidiPortValues& OwnMidiPortValues() { return Shell().own_midi; }

ShellState& Shell() { return carvelle::SessionState::Of<ShellState>(); }

}  // namespace Declaration_Module
