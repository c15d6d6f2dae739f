#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "model/BankNames.h"
#include "services/ProgramLibrary.h"

// What the program library and every bank view share: the one library, the
// instrument's name as dialogs write it, the row height of the program
// lists, the names of banks and slots, and the selection of a stored bank
// program as the current program. Module state, alive until quit.
namespace NewLibrary_Module {

// The instrument's name in dialog titles, menu texts and suggested file
// names.
inline constexpr const char* SYNTH_NAME = carvelle::kSynthName;

struct Librarian {
  // The one program library. Start-up fills it (CreateLibrary), quit saves
  // it (SaveLibrary); it is never replaced.
  ProgramLibrary PLIB;
  // Row height of the current view mode of the program lists: 48 expanded,
  // 20 names only, 32 names and categories. Not saved: every run starts at
  // 48.
  int RowsHeight = 48;
  // True once the bank manager window exists (hiding it does not clear it).
  bool Win_Lib_prg = false;
};

// This session's library and list settings.
Librarian& State();

// The default name of library category n: 0 "- Not Assigned -" to 29
// "Arpeggiator"; empty for any other number, 30 included.
QString DefaultCategory(int n);

// The forms of a bank's name. b <= 3 is a User bank, b >= 8 an Add-on bank,
// anything else a Factory bank; numbers are written without leading zeros.
//   Short:   "U1" .. "U4", "F1" .. "F4", "A1" .. "A4"
//   Long:    "User 1", "Factory 1", "AddOn 1"
//   Buttons: "U-1", "F-1", "A-1"
QString BankNameShort(int b);
QString BankNameLong(int b);
QString BankNameButtons(int b);
// BankNameShort, "  P ", then slot p itself (from 0): "F1  P 127".
QString BankProgNameShort(int b, int p);
QString FormatBankProg(int b, int p);

// The row height of a view mode: 0 gives 48, 1 gives 20, any other 32.
int RowHeightOfMode(int mode);

// Makes stored program (bank, slot) the current program: the sequencer
// stops (nothing sent), the edit buffer takes a copy and is shown, the
// bank lists mark the slot, and with `send` the instrument gets CC 32 with
// the bank, a program change to the slot and a dump request for it, on the
// editor's channel. Nothing at all for slot -1 or a slot outside the
// stored banks (bank 0..11, slot 0..127).
void SelectBankProgram(int bank, int slot, bool send);
// Every list that shows `bank` repaints (the bank manager's bank list
// whatever bank it shows). No data changes, nothing is sent.
void UpdateProgramBanks(int bank);
// Switches every program list to view mode `mode` (0 expanded, 1 names
// only, any other value names and categories) and keeps its row height in
// RowsHeight; the bank manager's lists (carvelle::ProgramViews::
// BankManagerLists) only while Win_Lib_prg is True.
void ChangeListViewMode(int mode);

// Entry points of the program write queue (carvelle::WriteQueue): each
// queues programs for slots of `bank`, shows the queue's window and returns
// when it has closed. The bank is the one the user acted on, never read
// from the current bank later. Defined in ProgramLibraryWrites.cpp.
//   The clipboard, entry k into slot first + k, slots first..last.
void ExePasteToProgramBank(int bank, int first, int last, const QString& line1,
                           const QString& line2);
//   Library entries indices[k] of `category` into slot first + k.
void ExeWriteProgramsFromLib(int bank, int first, int last, int category, const QString& line1,
                              const QString& line2, const std::vector<int>& indices);
//   One initialised program into each of `targets`.
void ExeInitializeProgramsInBank(int bank, const QString& line1, const QString& line2,
                                     const std::vector<int>& targets);

// The bank manager's transfers of its current bank. Defined in
// NewLibrary_Module_Transfers.cpp.
//   Writes stored bank `bank` into the same bank of the instrument through
//   the bank transmit window. The Add-on banks take no program dumps: for
//   them nothing opens and the user is told so.
void ProgLibTransmitBank(int bank);
//   Opens the bank receive window for `bank` (receive code bank + 1).
void ProgLibReceiveBank(int bank);
//   Saves stored bank `bank` as a program bank file through the save
//   dialog, suggesting "Zizirar I Bank U1" and so on.
void ProgLibSaveBank(int bank);
//   A program bank file chosen in the open dialog goes to the bank loader
//   with `bank` as its destination.
void ProgLibLoadBank(int bank);
//   An all-banks data file chosen in the open dialog goes to the bank
//   loader; the User banks are saved as one through the save dialog.
void ProgLibLoadAllData();
void ProgLibSaveAllData();
// The suggested file name of a saved bank: SYNTH_NAME, " Bank ",
// BankNameShort.
QString SavedBankName(int bank);
//   The factory presets that ship with the program (four banks) go to the
//   bank loader under the title "Factory Presets", proposed for the Factory
//   banks F1..F4. False when no bank loader is there.
bool ProgLibLoadFactoryPresets();

// The program search's match: the index of the first of `names` that
// equals `text`, letter case ignored; only whole names match. -1 when none
// does, and always for the empty text.
int FindWholeName(const QStringList& names, const QString& text);

// Start-up: empties the library, gives the categories their default names,
// installs the library's names as the category names of the whole editor,
// and loads the automatic copy (ProgramLibrary::PreLoadLib). Fails with a
// message when the copy was refused or only partly usable.
carvelle::Status CreateLibrary();
// The start-up step: as CreateLibrary, but the automatic copy is only put
// under way (ProgramLibrary::BeginLoad): the shell has it read on a worker
// once the main window shows; its result is ProgramLibrary::TakeLoadResult
// once it is taken in.
carvelle::Status BeginLibrary();
// Quit: writes the automatic copy (ProgramLibrary::PreSaveLib).
carvelle::Status SaveLibrary();
// Fills the library's start-up and quit steps and takes the librarian's
// SysEx load of the file commands.
void WireStartAndQuit();

}  // namespace NewLibrary_Module
