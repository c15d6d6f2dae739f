#pragma once

#include <QString>

#include <cstddef>
#include <vector>

namespace EditorMemory {
class ProgramBanks;
}
namespace EditorPreferences {
struct Preferences;
}
namespace carvelle {
class BankListSignals;
class EditBuffer;
class MidiOutput;
struct ProgramSelection;
}

// The list-wide operations over the program lists of the main window and
// the bank manager: their view mode and row height, the repaint of a bank,
// the selection of a stored program as the current program, and the
// selected range of a list.
namespace ProgramListViews {

// The program lists' view settings for one session. The Session owns the
// one of the program's run (Session::list_views()) and hands it to the
// bank view, the bank manager window and its lists, which read their row
// height from it. Copyable value.
struct ListState {
  // The view mode of the program lists (0 expanded, 1 names only, 2 names
  // and categories) and its row height: 48 expanded, 20 names only, 32
  // names and categories. Kept from one run to the next in the
  // preferences (TakeKeptViewMode, KeepViewMode); a first run starts
  // expanded.
  int view_mode = 0;
  int rows_height = 48;
  // True once the bank manager window exists (hiding it does not clear it).
  bool bank_manager_made = false;
};

// The row height of a view mode: 0 gives 48, 1 gives 20, any other 32.
int RowHeightOfMode(int mode);

// The editor option (EditorPreferences::Preferences::preference_values)
// that keeps the view mode between runs. A preferences file written before
// it was kept holds 0 there: the expanded view every run started with.
// DO NOT CHANGE: users' preferences files carry it.
inline constexpr size_t kViewModeOption = 3;
// Takes the view mode kept in `preferences` into `state` (mode and row
// height); a value that names no mode reads as the expanded view.
void TakeKeptViewMode(ListState& state, const EditorPreferences::Preferences& preferences);
// Keeps the view mode of `state` in `preferences`, for the quit to write.
void KeepViewMode(const ListState& state, EditorPreferences::Preferences& preferences);

// Makes stored program (bank, slot) of `banks` the current program of
// `selection` (the MIDI state's, MidiState::selection): the sequencer
// stops (nothing sent), the edit buffer takes a copy and is shown, the
// bank lists mark the slot (announced on `bank_lists`), and with `send` the
// instrument gets, through `output`, CC 32 with the bank, a program change
// to the slot and a dump request for it, on the editor's channel. Nothing
// at all for slot -1 or a slot outside the stored banks (bank 0..11, slot
// 0..127).
void SelectBankProgram(const EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
                       carvelle::MidiOutput& output, carvelle::ProgramSelection& selection,
                       carvelle::BankListSignals& bank_lists, int bank, int slot, bool send);
// Every list that shows `bank` repaints (the bank manager's bank list
// whatever bank it shows), as announced on `bank_lists`. No data changes,
// nothing is sent.
void UpdateProgramBanks(carvelle::BankListSignals& bank_lists, int bank);
// Switches every program list to view mode `mode` (0 expanded, 1 names
// only, any other value names and categories, kept as 2), as announced on
// `bank_lists`, and keeps it and its row height in `state`; the bank
// manager's lists follow only while its bank_manager_made is True.
void ChangeListViewMode(ListState& state, carvelle::BankListSignals& bank_lists, int mode);

// A list box as GetProgramRange reads it.
class ProgramRangeList {
 public:
  virtual ~ProgramRangeList() = default;
  virtual int RowCount() const = 0;
  virtual int ListIndex() const = 0;  // -1 with no selection
  virtual bool Selected(int row) const = 0;
  virtual QString Cell(int row, int column) const = 0;
};

// The selected rows of `list` in ascending order (column < 0), or the
// numbers in that column of the selected rows (the text read as a number
// and truncated; text that is no number reads 0). Empty with no selection
// or no rows.
std::vector<int> GetProgramRange(const ProgramRangeList& list, int column);

}  // namespace ProgramListViews
