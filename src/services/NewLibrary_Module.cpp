/*
 * Holds the session's program library and the actions the bank views share: naming banks,
 * switching list heights and making a stored program current. WireStartAndQuit registers the start
 * and quit steps and the SysEx import; the start step then resets the library and begins its load,
 * and the quit step saves it. Both ways of starting go through EmptyAndName, so default category
 * names are in place before a load. The view functions look up the lists at each call and skip
 * those that do not exist.
 */
#include "services/NewLibrary_Module.h"

#include "format/SessionState.h"
#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/MidiOutput.h"
#include "model/ProgramParameters.h"
#include "model/ProgramViews.h"
#include "model/Question.h"
#include "services/Additions_Module.h"
#include "services/App.h"
#include "services/CurrentProgram.h"
#include "services/Files_Module.h"
#include "services/LibraryImport.h"

namespace NewLibrary_Module {

Librarian& State() { return carvelle::SessionState::Of<Librarian>(); }

namespace {

// Row heights of the three view modes.
constexpr int kExpandedHeight = 48;
constexpr int kNamesOnlyHeight = 20;
constexpr int kNamesAndCategoriesHeight = 32;

// Messages of a selection.
constexpr int kControlStatus = 0xB0;
constexpr int kProgramChangeStatus = 0xC0;
constexpr int kBankSelectLsb = 32;
constexpr int kProgramRequest = 5;

// Also resets the current category and drops the copied and dragged entries, so nothing left there
// refers to the library's former contents.
void EmptyLibrary() {
  State().PLIB.ClearAll();
  for (int i = 0; i < ProgramLibrary::kCategories; ++i)
    State().PLIB.Cat_Label[static_cast<size_t>(i)] = DefaultCategory(i);
  State().PLIB.Current_Cat = 0;
  State().PLIB.COPY.clear();
  State().PLIB.DRAG.clear();
}

}  // namespace

QString DefaultCategory(int n) { return carvelle::DefaultCategoryName(n); }

QString BankNameShort(int b) { return carvelle::BankName(b, carvelle::BankNameForm::kFileTag); }
QString BankNameLong(int b) { return carvelle::BankName(b, carvelle::BankNameForm::kName); }
QString BankNameButtons(int b) { return carvelle::BankName(b, carvelle::BankNameForm::kLabel); }

QString BankProgNameShort(int b, int p) { return BankNameShort(b) + "  P " + QString::number(p); }
QString FormatBankProg(int b, int p) { return BankProgNameShort(b, p); }

int RowHeightOfMode(int mode) {
  if (mode == 0) return kExpandedHeight;
  if (mode == 1) return kNamesOnlyHeight;
  return kNamesAndCategoriesHeight;
}

void SelectBankProgram(int bank, int slot, bool send) {
  // Both numbers index PX_PROG below, so a bad pair must leave before any state changes.
  if (bank < 0 || bank >= carvelle::kBankCount || slot < 0 || slot >= carvelle::kProgramsPerBank) return;
  CurrentProgram::State().Cur_SBn = bank;
  CurrentProgram::State().Cur_SPr = slot;
  ProgramParameters::SetSequencerOnOff(0, 0, false);
  ProgramRecord& edit = Declaration_Module::State().EVL_EDIT;
  // The edit buffer gets its own copy, so later edits leave the stored program as it was.
  edit.CopyFrom(Declaration_Module::State().PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)]);
  edit.DisplaySound();
  if (auto* lists = carvelle::ProgramViews::BankLists()) lists->SelectProgram(bank, slot);
  if (!send) return;
  carvelle::MidiOutput& midi = carvelle::Midi();
  const int channel = midi.SendChannel();
  // The bank goes out first because a MIDI receiver applies a bank select at the next program
  // change. With channel 2, bank 5 and slot 12 the messages are B2 20 05 and then C2 0C in hex.
  // The channel must be 0..15, since adding 16 would turn a control change status into a program
  // change.
  midi.SendControlChange(kControlStatus + channel, kBankSelectLsb, bank);
  midi.SendProgramChange(kProgramChangeStatus + channel, slot);
  midi.RequestDump(kProgramRequest, bank, slot);
}

void UpdateProgramBanks(int bank) { carvelle::ProgramViews::UpdateProgramBanks(bank); }

void ChangeListViewMode(int mode) {
  // Stored before the lists switch, so a list that reads RowsHeight while changing view finds the
  // new height.
  State().RowsHeight = RowHeightOfMode(mode);
  if (auto* lists = carvelle::ProgramViews::BankLists()) lists->ChangeView(mode);
  if (auto* manager = carvelle::ProgramViews::BankManagerLists(); manager != nullptr && State().Win_Lib_prg) {
    manager->ChangeView(mode);
  }
}

// With duplicates the first row wins: "BASS" against "Lead", "Bass", "bass" gives 1, while "Bas"
// gives -1.
int FindWholeName(const QStringList& names, const QString& text) {
  // Without this, an empty text would match the first entry that has no name.
  if (text.isEmpty()) return -1;
  for (int row = 0; row < names.size(); ++row) {
    if (names[row].compare(text, Qt::CaseInsensitive) == 0) return row;
  }
  return -1;
}

namespace {

void EmptyAndName() {
  EmptyLibrary();
  // The function looks the label up at each call instead of keeping a copy, so a renamed or newly
  // loaded category shows under its current name. Numbers outside the label array give an empty
  // name.
  carvelle::SetCategoryNameSource([](int number) {
    if (number < 0 || number >= ProgramLibrary::kCategories) return QString();
    return State().PLIB.Cat_Label[static_cast<size_t>(number)];
  });
}

}  // namespace

carvelle::Status CreateLibrary() {
  // The reset must come before the load, because it would wipe whatever the load had brought in.
  EmptyAndName();
  return State().PLIB.PreLoadLib();
}

carvelle::Status BeginLibrary() {
  EmptyAndName();
  State().PLIB.BeginLoad();
  // Ok here says only that the load was begun, not that the copy was usable.
  return carvelle::Status::Ok();
}

carvelle::Status SaveLibrary() { return State().PLIB.PreSaveLib(); }

// Only registers functions and loads nothing itself, so it has to run before start-up reaches the
// library step.
void WireStartAndQuit() {
  App::SetStartStep(App::StartStep::kLibrary, BeginLibrary);
  Additions_Module::SetQuitStep(Additions_Module::QuitStep::kSaveLibrary, SaveLibrary);
  // The librarian's SysEx load of the file commands.
  Files_Module::SetLibrarySysexImport([](const QByteArray& data) {
    QString note;
    const carvelle::Status loaded = LibraryImport::LoadLibraryPrgSysexFile(data, &note);
    // The text is made from both the status and the note, and an empty one means nothing is shown.
    const QString& message = LibraryImport::MessageOf(loaded, note);
    if (!message.isEmpty()) carvelle::Tell(message);
  });
}

}  // namespace NewLibrary_Module
