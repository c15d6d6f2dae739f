#pragma once

#include <QString>

#include <vector>

// The main window's commands that write the stored banks into the
// instrument, and the names of banks and program ranges that many windows
// show.
namespace Window_Menus {

// Asks "This will replace User Bank 3. Are you sure?" (Yes/No) and on Yes
// writes the stored bank into the instrument bank of the same number through
// the transmit window. The Add-on banks (8..11) take no program dumps: for
// them the user is told so and nothing is asked or sent. Returns when the
// window has closed.
void MenuTransmitBank(int bank);
// Writes the stored User banks U1..U4 (no question: Start confirms).
void MenuTransmitAllUser();
// Asks "Send Banks to Zizirar I? " (Cancel, NO, OK). Only OK goes on: the
// categorised factory programs that ship with the program are written into
// F1..F4; the stored factory banks take each program as it is sent, so a
// transfer closed early, NO or Cancel leave them as they were.
void MenuTransmitAllFactoryBanksCategorized();

// "Factory Programs F1 to F4 will be replaced with categorized factory
// programs.": the question the menu items ask before the command above.
inline constexpr char kFactoryPresetsQuestion[] =
    "Factory Programs F1 to F4 will be replaced with categorized factory programs.";

// "U 1", "F 2", "A 4".
QString GetBankName(int bank);
// "Zizirar I Bank U1": the suggested name of a bank file.
QString GetSynthBankName(int bank);

// The text naming slots first..last of one bank: one slot gives its label,
// two blanks and its trimmed name; two neighbours are joined by " and ", a
// longer range by "... to ". A negative bank or slot counts as 0, a slot
// above 127 as 127 and a bank above 11 as 11.
QString StringProgramRange(int first_bank, int first_slot, int last_bank, int last_slot);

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

}  // namespace Window_Menus
