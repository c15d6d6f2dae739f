/*
 * Routes menu items, buttons and context menus to shared program commands. ProgBankMenu turns a
 * pop-up choice into a ProgramListMenu action number, while EditorsListMenu turns a command name
 * into a direct call or an AccessPRO code. Windows and editor views are reached through a single
 * Links object, which SetLinks replaces and Reset empties. Commands that read a program from
 * PX_PROG check bank and slot first.
 */
#include "banks/ui/ModPop.h"

#include "banks/Add_MIDI_Module.h"
#include "banks/Bank_Module.h"
#include "banks/ui/renwin.h"
#include "files/File_Manager.h"
#include "files/Files_Module.h"
#include "library/NewLibrary_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/Ulm_MIDI_Module.h"
#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/Declaration_Module_Shell.h"
#include "model/MenuItem.h"
#include "model/ModuleState.h"
#include "model/PX_program.h"
#include "model/InstrumentCheck.h"
#include "model/Program_Module.h"
#include "model/QSnapShots.h"
#include "model/Question.h"
#include "model/ZZZZZ.h"
#include "midi/MIDI_IO.h"

namespace ModPop {

namespace {

// The request type of the instrument's edit buffer.
constexpr int kEditBufferRequest = 6;
// The data kind of the all-data file.
constexpr int kAllData = 6;
// The categories offered by the category pop-up: 0..29.
constexpr int kOfferedCategories = 30;

// Editor views (the numbers the view switch takes).
constexpr int kBankView = 1;
constexpr int kVoiceView = 2;
constexpr int kMorpherView = 3;
constexpr int kGeneticsView = 4;
constexpr int kGlobalView = 6;

// The function-local static is built on first use, so a call made during static initialization of
// another source file still finds a constructed object.
Links& TheLinks() {
  static Links links;
  return links;
}

// Calling an empty std::function throws std::bad_function_call, so the test is what lets an unset
// link do nothing.
void Run(const std::function<void()>& action) {
  if (action) action();
}

void Organize(int view) {
  if (TheLinks().organize_edit) TheLinks().organize_edit(view);
}

// The signs are tested before the casts, because -1 cast to size_t becomes a huge number. The bank
// must also be proved in range before its own array is asked for its size; && stops at the first
// failed test.
bool IsStoredSlot(int bank, int slot) {
  return bank >= 0 && slot >= 0 && static_cast<size_t>(bank) < Declaration_Module::PX_PROG.size() &&
         static_cast<size_t>(slot) < Declaration_Module::PX_PROG[static_cast<size_t>(bank)].size();
}

}  // namespace

// Replaces all links at once: a member left empty in the argument becomes unset, even if it was
// set before.
void SetLinks(Links links) { TheLinks() = std::move(links); }

// Actions 2, 3, 8, 11, 12 and 15 do not read bank and slot; 11 takes the current program's place
// from Program_Module instead. An action number without a case does nothing.
void ProgramListMenu(int action, int bank, int slot) {
  PX_program& edit = Declaration_Module::EVL_EDIT;
  switch (action) {
    case 1:
      if (IsStoredSlot(bank, slot)) {
        NewLibrary_Module::PLIB.copy_Add_OneProgram(
            Declaration_Module::PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)], true);
      }
      break;
    case 2:
      NewLibrary_Module::PLIB.copy_Add_EditProgram();
      break;
    case 3:
      NewLibrary_Module::PLIB.copy_PasteToEdit();
      break;
    case 4:
      NewLibrary_Module::PLIB.copy_PasteToBank(bank, slot);
      break;
    case 7: {
      // Slots that may not be initialized are turned away before the question is asked, so the
      // user never confirms something that is then refused.
      if (!IsStoredSlot(bank, slot) || Bank_Module::IsAddOnBank(bank) || bank >= carvelle::kBankCount) break;
      // The slot's program is lost in the editor and the instrument: ask.
      const PX_program& stored =
          Declaration_Module::PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
      const QString question =
          QStringLiteral("Initialize ") + Declaration_Module::FormatPrg(bank, slot) + " " + stored.trimName() + "?";
      // Only Yes goes on; any other answer leaves the slot as it was.
      if (carvelle::Ask({question, carvelle::Choices::kYesNo}) != carvelle::Answer::kYes) break;
      PX_program fresh;
      fresh.INITIALIZE();
      // A program that fails OK is not written, so the slot keeps its contents.
      if (!fresh.OK()) break;
      ZZZZZ::Write_Or_Store_Program(fresh, bank, slot);
      carvelle::TellIfNotWritten(Declaration_Module::FormatPrg(bank, slot), QStringLiteral("an initialized program"));
      break;
    }
    case 9:
      // Banks from kBankCount up are stored slots too, but get no rename window.
      if (IsStoredSlot(bank, slot) && bank < carvelle::kBankCount) {
        renwin::Get()->Set_Rename(Declaration_Module::PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)],
                                  bank, slot, QStringLiteral("BN"));
      }
      break;
    case 5:
      if (IsStoredSlot(bank, slot)) {
        // One save offers the raw program and then its edit-buffer dump.
        const PX_program& stored =
            Declaration_Module::PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
        (void)File_Manager::Save_Single_Program_As(stored.getData(), stored.trimName());
        (void)File_Manager::Save_Single_Program_As(ZZZZZ::Format_PX_Program_Edit(stored), stored.trimName());
      }
      break;
    case 6:
      if (IsStoredSlot(bank, slot)) (void)File_Manager::Load_ROM_Program_As(QString(), bank, slot);
      break;
    case 12:
      Add_MIDI_Module::req_DUMP_toSAVE();
      break;
    case 15:
      (void)File_Manager::Load_RAM_Program_As();
      break;
    case 8: {
      PX_program fresh;
      fresh.INITIALIZE();
      if (fresh.OK()) edit.Send_Edit_Program(fresh, true);
      break;
    }
    case 11: {
      // The current bank and slot get the same range check as arguments would, since they index
      // PX_PROG just below.
      if (!IsStoredSlot(Program_Module::Cur_SBn, Program_Module::Cur_SPr)) break;
      const PX_program& current = Declaration_Module::PX_PROG[static_cast<size_t>(
          Program_Module::Cur_SBn)][static_cast<size_t>(Program_Module::Cur_SPr)];
      if (current.OK()) edit.Send_Edit_Program(current, true);
      break;
    }
    default:
      break;
  }
}

// Names are compared exactly, with case: "Send" matches, "send" falls through the whole chain and
// does nothing.
void EditorsListMenu(const QString& name) {
  const Links& links = TheLinks();
  if (name == QLatin1String("Receive")) {
    if (!carvelle::CheckInstrument(QStringLiteral("Receiving the instrument's current program"))) return;
    Ulm_MIDI_Module::Dump_Request(kEditBufferRequest, 0, 0);
  } else if (name == QLatin1String("Send")) {
    if (!carvelle::CheckInstrument(QStringLiteral("Sending the current program to the instrument"))) return;
    PX_program& edit = Declaration_Module::EVL_EDIT;
    // The edit buffer is both the source and the target here, so its present contents go out.
    edit.Send_Edit_Program(edit, true);
  } else if (name == QLatin1String("Snap")) {
    AccessPRO(800, 0, 0);
  } else if (name == QLatin1String("Write")) {
    Add_MIDI_Module::req_DUMP_toWRITE();
  } else if (name == QLatin1String("Global")) {
    Organize(kGlobalView);
  } else if (name == QLatin1String("Piano")) {
    Run(links.show_piano);
  } else if (name == QLatin1String("Pad")) {
    Run(links.show_pad);
  } else if (name == QLatin1String("MIDI")) {
    MIDI_IO::Show_MIDI_Setup();
  } else if (name == QLatin1String("Save All")) {
    Files_Module::F_SAVE(kAllData);
  } else if (name == QLatin1String("Load All")) {
    // CanLoad is asked first; when it answers false the load is not started.
    if (Files_Module::CanLoad(kAllData)) Files_Module::F_LOAD(kAllData);
  } else if (name == QLatin1String("Morpher")) {
    AccessPRO(505, 0, 0);
  } else if (name == QLatin1String("Genetics")) {
    AccessPRO(503, 0, 0);
  } else if (name == QLatin1String("Banks")) {
    Organize(kBankView);
  } else if (name == QLatin1String("Voice")) {
    Organize(kVoiceView);
  }
}

void AccessPRO(int code, int second, int third) {
  (void)second, (void)third;
  const Links& links = TheLinks();
  switch (code) {
    case 501: Run(links.show_bank_manager); break;
    case 503: Organize(kGeneticsView); break;
    case 505: Organize(kMorpherView); break;
    case 506: Run(links.show_snapshots); break;
    case 508: Run(links.show_phantom_banks); break;
    case 800: QSnapShots::AddSnapShot(Declaration_Module::EVL_EDIT); break;
    default: break;
  }
}

int SetCategory() {
  carvelle::MenuItem menu;
  for (int i = 0; i < kOfferedCategories; ++i) menu.AddItem(carvelle::CategoryName(i), i);
  const int chosen = carvelle::PopUpMenu(menu, 0);
  // Item ids are the category numbers themselves, so no translation is needed: 29 is returned as
  // 29, while a negative id or 30 becomes -1.
  return chosen >= 0 && chosen < kOfferedCategories ? chosen : -1;
}

// Copy, paste, rename, save, load and initialize run ProgramListMenu with 1, 4, 9, 5, 6 and 7.
// Exchange has no action number here and goes straight to Bank_Module.
void ProgBankMenu(const QString& name, int bank, int slot) {
  // Banks 0..7 get the menu; for a higher bank or a slot outside PX_PROG nothing pops up.
  if (bank > 7 || !IsStoredSlot(bank, slot)) return;
  const QString trimmed = name.trimmed();
  const Library_Class& library = NewLibrary_Module::PLIB;
  carvelle::MenuItem menu;
  menu.AddItem(QStringLiteral("Copy ") + trimmed, kCopyItem);
  // Offered whenever the clipboard holds programs, also when the first
  // one's name is blank.
  if (library.COPY_COUNT() > 0) menu.AddItem(QStringLiteral("Paste ") + library.Copy_RangeString(true), kPasteItem);
  // The clicked slot is set as an exchange source before readiness is asked, so that the answer
  // and the item's text can take it into account. This happens as the menu is built, also when the
  // user then dismisses it.
  Bank_Module::Exchange_SetSource_B(bank, slot);
  if (Bank_Module::is_Exchange_Ready()) menu.AddItem(Bank_Module::ExchangeTwoProgNames(), kExchangeItem);
  menu.AddItem(QStringLiteral("Rename ") + trimmed, kRenameItem);
  menu.AddSeparator();
  menu.AddItem(QStringLiteral("Save ") + trimmed, kSaveItem);
  menu.AddItem(QStringLiteral("Load Program"), kLoadItem);
  menu.AddSeparator();
  menu.AddItem(QStringLiteral("Initialize "), kInitializeItem);
  switch (carvelle::PopUpMenu(menu, 0)) {
    case kCopyItem: ProgramListMenu(1, bank, slot); break;
    case kPasteItem: ProgramListMenu(4, bank, slot); break;
    case kExchangeItem:
      // Readiness is asked again because the menu was open in between and the exchange state may
      // have changed since the item was added.
      if (Bank_Module::is_Exchange_Ready()) Bank_Module::Exchange_Execute();
      break;
    case kRenameItem: ProgramListMenu(9, bank, slot); break;
    case kSaveItem: ProgramListMenu(5, bank, slot); break;
    case kLoadItem: ProgramListMenu(6, bank, slot); break;
    case kInitializeItem: ProgramListMenu(7, bank, slot); break;
    default: break;
  }
}

void Reset() { TheLinks() = Links(); }

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace ModPop
