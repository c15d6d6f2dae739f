#pragma once

#include <functional>
#include <variant>

namespace carvelle {

// What a canvas button, a list's double click, a menu item or a shortcut
// key asks the main window to do. A control only names the command; the
// main window carries every command out in one place.
enum class Command {
  kShowMainWindow,       // the main window to the front
  kShowAbout,            // the about panel of the main window
  kShowHelp,             // the on-line help page
  kSendEditBuffer,       // the edit buffer to the instrument's edit buffer
  kReceiveEditBuffer,    // requests the instrument's edit buffer
  kWriteProgram,         // fetches the instrument's program, then the write dialog
  kShowPiano,            // the V-Piano window
  kShowPad,              // the XY pad window
  kShowGenetics,         // the genetics view
  kShowMorpher,          // the morpher view
  kShowPhantomBanks,     // the phantom banks window
  kShowBankManager,      // the bank manager and librarian window
  kShowSnapshots,        // the Snapshots window
  kAddSnapshot,          // adds the edit buffer to the snapshots
  kShowBankView,         // the bank view of the main window
  kShowGlobalView,       // the global view of the main window
  kShowVoiceView,        // the voice view, at the page laid out last
  kShowMidiSetup,        // the MIDI setup window
  kShowSequencerA,       // the poly-sequencer window of layer A
  kShowSequencerB,       // the poly-sequencer window of layer B
  kShowSequencerSteps,   // the sequencer step editor, filled from the edit buffer
  kShowSequencerBytes,   // the sequencer byte list of the edit buffer
  kUndo,                 // undoes the last edit
  kRedo,                 // redoes the last undone edit
  kToggleSequencer,      // switches the poly sequencer on or off
  kToggleArpA,           // switches layer A's arpeggiator on or off
  kToggleArpB,           // switches layer B's arpeggiator on or off
};

// What a program list's menu or button asks to do with one program.
enum class ProgramCommand {
  kCopySlot,             // the slot's program becomes the only clipboard program
  kCopyEditBuffer,       // the instrument's edit buffer, once it answers, likewise
  kPasteToEditBuffer,    // the first clipboard program into the edit buffer and the instrument
  kPasteToSlot,          // the clipboard into the bank from the slot on, through the write queue
  kSaveSlot,             // two save dialogs: the raw program, then its edit-buffer dump
  kLoadIntoSlot,         // a single-program file into the slot
  kInitializeSlot,       // after a Yes the slot takes the basic program
  kRenameSlot,           // the rename dialog on the slot
  kSaveEditBuffer,       // the instrument's edit buffer, once it answers, to a save dialog
  kLoadIntoEditBuffer,   // a single-program file into the edit buffer
  kSendBasicProgram,     // the basic program into the edit buffer and the instrument
  kSendCurrentSlot,      // the current bank slot's program likewise
};

// A program command and the bank slot it acts on; the commands on the
// edit buffer and the current slot do not read the slot.
struct ProgramRequest {
  ProgramCommand command;
  int bank = 0;
  int slot = 0;
  friend bool operator==(const ProgramRequest&, const ProgramRequest&) = default;
};

// What the handler of commands receives.
using CommandMessage = std::variant<Command, ProgramRequest>;

// Carries commands out. The program installs it at start.
using CommandHandler = std::function<void(const CommandMessage&)>;

// Installs the handler of commands (an empty function removes it).
void SetCommandHandler(CommandHandler handler);

// Hands the command to the installed handler; without one it is dropped.
void SendCommand(Command command);
void SendCommand(ProgramRequest request);

}  // namespace carvelle
