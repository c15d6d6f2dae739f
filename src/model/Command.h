#pragma once

#include <QObject>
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
  kWriteProgram,         // the write dialog on the instrument's program (offline the editor's)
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
  kCopyEditBuffer,       // the instrument's edit buffer (offline the editor's) likewise
  kPasteToEditBuffer,    // the first clipboard program into the edit buffer and the instrument
  kPasteToSlot,          // the clipboard into the bank from the slot on, through the write queue
  kSaveSlot,             // two save dialogs: the raw program, then its edit-buffer dump
  kLoadIntoSlot,         // a single-program file into the slot
  kInitializeSlot,       // after a Yes the slot takes the basic program
  kRenameSlot,           // the rename dialog on the slot
  kSaveEditBuffer,       // the instrument's edit buffer (offline the editor's) to a save dialog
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

// A command as the main window receives it.
using CommandMessage = std::variant<Command, ProgramRequest>;

// Carries the commands of the controls to the main window, which carries
// them out: a control sends, the main window is connected to Requested in
// the composition root. The Session owns one (Session::commands()) and
// hands it to what sends; while nothing is connected a command reaches
// nobody and changes nothing.
class Commands : public QObject {
  Q_OBJECT

 public:
  explicit Commands(QObject* parent = nullptr) : QObject(parent) {}

  void Send(Command command) { emit Requested(CommandMessage{command}); }
  void Send(ProgramRequest request) { emit Requested(CommandMessage{request}); }

 signals:
  void Requested(const carvelle::CommandMessage& message);
};

}  // namespace carvelle
