/*
 * Keeps the program lists' view mode and carries out list-wide actions. Mode changes go into the
 * shared ListState first and are then announced through BankListSignals, so the lists can read the
 * new row height from it. Selecting a stored program updates the selection and the edit buffer
 * before the lists are told, and only then, if asked, the instrument. GetProgramRange just reads a
 * list and changes nothing.
 */
#include "services/ProgramListViews.h"

#include <cmath>

#include "io/EditorPreferences.h"
#include "midi/ProgramSelection.h"
#include "model/BankListSignals.h"
#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "model/ProgramBanks.h"
#include "model/ProgramParameters.h"

namespace ProgramListViews {

namespace {

// Row heights of the three view modes.
constexpr int kExpandedHeight = 48;
constexpr int kNamesOnlyHeight = 20;
constexpr int kNamesAndCategoriesHeight = 32;
// The three view modes.
constexpr int kExpandedMode = 0;
constexpr int kNamesOnlyMode = 1;
constexpr int kNamesAndCategoriesMode = 2;

// Any other value is the names-and-categories mode.
int KnownMode(int mode) {
  return mode == kExpandedMode || mode == kNamesOnlyMode ? mode : kNamesAndCategoriesMode;
}

// Messages of a selection.
constexpr int kControlStatus = 0xB0;
constexpr int kProgramChangeStatus = 0xC0;
constexpr int kBankSelectLsb = 32;
constexpr int kProgramRequest = 5;

}  // namespace

int RowHeightOfMode(int mode) {
  if (mode == kExpandedMode) return kExpandedHeight;
  if (mode == kNamesOnlyMode) return kNamesOnlyHeight;
  return kNamesAndCategoriesHeight;
}

void TakeKeptViewMode(ListState& state, const EditorPreferences::Preferences& preferences) {
  // The value is compared at its full 64 bits before the cast, so a large number cannot be
  // narrowed into a valid mode. A kept 9 reads as 0 here, whereas KnownMode turns 9 into 2.
  const int64_t kept = preferences.preference_values[kViewModeOption];
  state.view_mode = kept == kNamesOnlyMode || kept == kNamesAndCategoriesMode
                        ? static_cast<int>(kept)
                        : kExpandedMode;
  state.rows_height = RowHeightOfMode(state.view_mode);
}

void KeepViewMode(const ListState& state, EditorPreferences::Preferences& preferences) {
  preferences.preference_values[kViewModeOption] = state.view_mode;
}

void SelectBankProgram(const EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
                       carvelle::MidiOutput& output, carvelle::ProgramSelection& selection,
                       carvelle::BankListSignals& bank_lists, int bank, int slot, bool send) {
  if (bank < 0 || bank >= carvelle::kBankCount || slot < 0 || slot >= carvelle::kProgramsPerBank)
    return;
  selection.current_bank = bank;
  selection.current_program = slot;
  // The sequencer is stopped while the edit buffer still holds the old program; the copy below
  // then replaces its contents.
  ProgramParameters::SetSequencerOnOff(edit, 0, 0, false);
  edit.program().CopyFrom(banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)]);
  edit.TakenFromSlot(bank, slot);
  edit.program().DisplaySound();
  emit bank_lists.ProgramSelected(bank, slot);
  // Without send the editor's own state is already complete, and the instrument hears nothing.
  if (!send) return;
  const int channel = output.SendChannel();
  // The channel is added to the status byte, so it counts from 0: channel 2 gives 0xB2. The bank
  // goes first because a MIDI bank select takes effect with the program change that follows it.
  output.SendControlChange(kControlStatus + channel, kBankSelectLsb, bank);
  output.SendProgramChange(kProgramChangeStatus + channel, slot);
  output.RequestDump(kProgramRequest, bank, slot);
}

void UpdateProgramBanks(carvelle::BankListSignals& bank_lists, int bank) {
  emit bank_lists.BankChanged(bank);
}

void ChangeListViewMode(ListState& state, carvelle::BankListSignals& bank_lists, int mode) {
  state.view_mode = KnownMode(mode);
  // KnownMode and RowHeightOfMode treat other values alike, so mode 7 is kept as 2 with height 32.
  // The signal still carries the mode as it was passed.
  state.rows_height = RowHeightOfMode(mode);
  emit bank_lists.ListViewModeChanged(mode);
}

std::vector<int> GetProgramRange(const ProgramRangeList& list, int column) {
  std::vector<int> result;
  if (list.ListIndex() < 0 || list.RowCount() <= 0) return result;
  for (int row = 0; row < list.RowCount(); ++row) {
    if (!list.Selected(row)) continue;
    if (column < 0) {
      result.push_back(row);
    } else {
      bool ok = false;
      const double value = list.Cell(row, column).trimmed().toDouble(&ok);
      // The finite and size tests keep the cast within int, since converting a larger double is
      // undefined. "3.9" gives 3, "-2.7" gives -2, and "abc", "nan" or "3e9" give 0, so each
      // selected row still yields one entry.
      result.push_back(ok && std::isfinite(value) && std::abs(value) < 2e9
                           ? static_cast<int>(std::trunc(value))
                           : 0);
    }
  }
  return result;
}

}  // namespace ProgramListViews
