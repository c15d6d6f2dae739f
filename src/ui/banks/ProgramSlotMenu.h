#pragma once

#include <QString>

#include "model/Command.h"
#include "model/Question.h"

class ProgramLibrary;
namespace ProgramExchange {
class SlotExchange;
}

namespace carvelle {

// The context menu of program (bank, slot) of a User or Factory bank at
// the mouse: Copy, Paste (while the clipboard of `library` holds programs), Exchange
// (while an exchange with the last clicked slot is ready), Rename, Save,
// Load Program, Initialize. `name` is the program's name; no menu for an
// Add-on bank. Opening it makes the slot the target of `exchange`; the
// chosen item goes out as a program command on `commands`, Exchange through
// `exchange`. The menu opens through `questions`.
void PopUpProgramSlotMenu(const Questions& questions, Commands& commands,
                          const ProgramLibrary& library, ProgramExchange::SlotExchange& exchange,
                          const QString& name, int bank, int slot);

// Tags of the menu's items.
enum ProgramSlotMenuItem : int {
  kSlotMenuCopy = 1,
  kSlotMenuPaste = 2,
  kSlotMenuRename = 4,
  kSlotMenuSave = 5,
  kSlotMenuLoad = 6,
  kSlotMenuInitialize = 7,
  kSlotMenuExchange = 77,
};

}  // namespace carvelle
