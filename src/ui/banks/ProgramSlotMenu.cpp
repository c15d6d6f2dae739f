/*
 * Builds a context menu for one program slot, shows it, and turns the chosen tag into a command
 * request for that slot. Exchange is the exception: it runs directly on the exchange object, which
 * learns of the slot while the menu is being built.
 */
#include "ui/banks/ProgramSlotMenu.h"

#include "model/Command.h"
#include "model/MenuItem.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"

namespace carvelle {

namespace {

// The last User or Factory bank.
constexpr int kLastMenuBank = 7;

// A slot the stored banks have room for.
bool IsStoredSlot(int bank, int slot) {
  return bank >= 0 && slot >= 0 && bank < EditorMemory::kBankRows &&
         slot < EditorMemory::kBankColumns;
}

}  // namespace

void PopUpProgramSlotMenu(const Questions& questions, Commands& commands,
                          const ProgramLibrary& library, ProgramExchange::SlotExchange& exchange,
                          const QString& name, int bank, int slot) {
  // Bank 7 still gets a menu; bank 8 returns here, before the exchange's target is touched.
  if (bank > kLastMenuBank || !IsStoredSlot(bank, slot)) return;
  const QString trimmed = name.trimmed();
  MenuItem menu;
  menu.AddItem(QStringLiteral("Copy ") + trimmed, kSlotMenuCopy);
  // Offered whenever the clipboard holds programs, also when the first
  // one's name is blank.
  if (library.CopyCount() > 0)
    menu.AddItem(QStringLiteral("Paste ") + library.CopyRangeString(true), kSlotMenuPaste);
  // Must come before IsReady, which judges the pair including this slot. The target stays set even
  // when the menu is closed without a choice.
  exchange.SetSourceB(bank, slot);
  if (exchange.IsReady()) menu.AddItem(exchange.TwoProgramNames(), kSlotMenuExchange);
  menu.AddItem(QStringLiteral("Rename ") + trimmed, kSlotMenuRename);
  menu.AddSeparator();
  menu.AddItem(QStringLiteral("Save ") + trimmed, kSlotMenuSave);
  menu.AddItem(QStringLiteral("Load Program"), kSlotMenuLoad);
  menu.AddSeparator();
  menu.AddItem(QStringLiteral("Initialize "), kSlotMenuInitialize);
  // Every request carries the bank and slot the menu was opened for, so a selection changed
  // meanwhile does not redirect it.
  const auto send = [&](ProgramCommand command) {
    commands.Send(ProgramRequest{command, bank, slot});
  };
  switch (questions.PopUpMenu(menu, 0)) {
    case kSlotMenuCopy:
      send(ProgramCommand::kCopySlot);
      break;
    case kSlotMenuPaste:
      send(ProgramCommand::kPasteToSlot);
      break;
    case kSlotMenuExchange:
      // Readiness is asked again at the moment of the choice, as the menu has been open since the
      // first check.
      if (exchange.IsReady()) exchange.ExecuteExchange();
      break;
    case kSlotMenuRename:
      send(ProgramCommand::kRenameSlot);
      break;
    case kSlotMenuSave:
      send(ProgramCommand::kSaveSlot);
      break;
    case kSlotMenuLoad:
      send(ProgramCommand::kLoadIntoSlot);
      break;
    case kSlotMenuInitialize:
      send(ProgramCommand::kInitializeSlot);
      break;
    // A result that matches no tag, such as a menu closed without a choice, sends nothing.
    default: break;
  }
}

}  // namespace carvelle
