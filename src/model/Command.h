#pragma once

#include <functional>

namespace carvelle {

// What a canvas button, a list's double click or a menu item asks the main
// window to do. A control only names the command; the main window carries
// every command out in one place.
enum class Command {
  kSendEditBuffer,       // the edit buffer to the instrument's edit buffer
  kReceiveEditBuffer,    // requests the instrument's edit buffer
  kWriteProgram,         // fetches the instrument's program, then the write dialog
  kShowPiano,            // the V-Piano window
  kShowGenetics,         // the genetics view
  kShowMorpher,          // the morpher view
  kShowPhantomBanks,     // the phantom banks window
  kAddSnapshot,          // adds the edit buffer to the snapshots
  kShowBankView,         // the bank view of the main window
  kShowGlobalView,       // the global view of the main window
  kShowVoiceView,        // the voice view, at the page laid out last
  kShowMidiSetup,        // the MIDI setup window
  kShowSequencerA,       // the poly-sequencer window of layer A
  kShowSequencerB,       // the poly-sequencer window of layer B
  kShowSequencerSteps,   // the sequencer step editor, filled from the edit buffer
};

// Carries a command out. The main window installs it while it exists.
using CommandHandler = std::function<void(Command)>;

// Installs the handler of commands (an empty function removes it).
void SetCommandHandler(CommandHandler handler);

// Hands `command` to the installed handler; without one it is dropped.
void SendCommand(Command command);

}  // namespace carvelle
