// The main window's menu handlers and its command dispatch.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "midi/MidiConnection.h"
#include "model/EditBuffer.h"
#include "model/SnapshotStore.h"
#include "services/BankNaming.h"
#include "services/BankTransmitCommands.h"
#include "services/DataKindFiles.h"
#include "services/EditBufferRequests.h"
#include "services/FileCommands.h"
#include "services/InstrumentCheck.h"
#include "services/InstrumentSysex.h"
#include "services/MidiSetupTimers.h"
#include "services/ProgramMessages.h"
#include "services/Session.h"
#include "services/TemplateStore.h"
#include "ui/app/CreditRoll.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/HelpWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/PreferencesDialog.h"
#include "ui/app/SnapshotsWindow.h"
#include "ui/app/StoredSnapshots.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/BankManagerWindow.h"
#include "ui/banks/BankPreview.h"
#include "ui/banks/PhantomBanksWindow.h"
#include "ui/banks/ProgramCommands.h"
#include "ui/banks/TransferWindows.h"
#include "ui/diagnostics/DebugLogWindow.h"
#include "ui/diagnostics/DumpCompareWindow.h"
#include "ui/diagnostics/EditBufferDebugWindow.h"
#include "ui/diagnostics/NrpnLogWindow.h"
#include "ui/diagnostics/SequencerDebugWindow.h"
#include "ui/generators/MousePad.h"
#include "ui/generators/PatchMaker.h"
#include "ui/keyboard/OnScreenPiano.h"
#include "ui/templates/LayerLibraryWindow.h"
#include "ui/templates/TemplateWindows.h"
#include "ui/widgets/ProgramSearchWindow.h"
#include "ui/widgets/RenameDialog.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

// The voice pages' items, page 0..8 in order.
constexpr const char* kPageItems[] = {
    "ParametersInstrument", "ParametersOscillator", "ParametersAMPLPF",
    "ParametersENV3ENV4",   "ParametersEFFECT",     "ParametersAROSEQ",
    "ParametersLFO",        "ParametersMODULATION", "ParametersCONTROLS"};

// The request type of the instrument's edit buffer.
constexpr int kEditBufferRequest = 6;

// A program command on the edit buffer or the current slot.
void RunOnEditBuffer(carvelle::Session& session, carvelle::ProgramCommand command) {
  // Only the command is filled in here. The request's bank and program keep their defaults,
  // because these commands name the edit buffer rather than a slot.
  carvelle::RunProgramCommand(session.file_chooser(), session.io().resource_files,
                              session.edit_buffer(), session.edit_buffer_requests(),
                              session.library(), session.write_queue(), session.bank_signals(),
                              session.midi().selection, {command});
}

// A program command on the current bank slot.
void RunOnCurrentSlot(carvelle::Session& session, carvelle::ProgramCommand command) {
  // This is a reference to the session's live selection, so the slot is the one current when the
  // command runs, not the one current when the menu was built.
  const carvelle::ProgramSelection& selection = session.midi().selection;
  // Unlike the call for the edit buffer, the request here also carries the bank and program
  // number, so the slot commands get their target in the request itself.
  carvelle::RunProgramCommand(session.file_chooser(), session.io().resource_files,
                              session.edit_buffer(), session.edit_buffer_requests(),
                              session.library(), session.write_queue(), session.bank_signals(),
                              selection,
                              {command, selection.current_bank, selection.current_program});
}

}  // namespace

// Ties the menu items, by name, to the code they run. The handlers run long after this method has
// returned: those capturing chooser or banks refer to the session's own objects, not to the
// locals, so the session must outlive the menu. menu_ must already be set when this is called.
// Most items go through RunCommand, so that the menu and the callers of RunCommandMessage share
// one implementation.
void EditorWindow::AddMenuHandlers() {
  MainMenuBar* m = menu_;
  FileChooser::Chooser& chooser = session_.file_chooser();
  EditorMemory::ProgramBanks& banks = session_.banks();
  m->SetHandler("FileSaveAllSynthData",
                [&chooser, &banks] { DataKindFiles::SaveKind(chooser, banks, 6); });
  m->SetHandler("FileSaveAllDataasSysexfile",
                [&chooser, &banks] { DataKindFiles::SaveKind(chooser, banks, 15); });
  m->SetHandler("ProgramLoadSingleProgram", [this] {
    // The dialog takes the focus; coming back must not fetch the
    // instrument's edit buffer over the loaded program.
    block_first_redraw = true;
    // The flag has to be up before this call, because the call itself brings up the dialog.
    RunOnEditBuffer(session_, carvelle::ProgramCommand::kLoadIntoEditBuffer);
  });
  // One handler serves the whole array of items. The number it receives picks both the bank to
  // save and the name passed along with it. The result is dropped, so nothing more happens here if
  // no file was written.
  m->SetArrayHandler("SaveProgramBanks", [&chooser, &banks](int bank) {
    (void)FileCommands::SaveSingleBankAs(chooser, banks, bank, BankNaming::GetSynthBankName(bank));
  });
  m->SetHandler("FilePreferences", [this] { PreferencesDialog::Open(windows_, session_.io()); });
  // Quitting closes this window through QWidget::close, so the window's close event runs and may
  // still refuse, just as with the title bar's button.
  m->SetHandler("FileQuit", [this] { close(); });
  // The seven commands the application menu bar also has run their one
  // handler, the application's.
  m->SetHandler("EditUndo", [this] { emit UndoRequested(); });
  m->SetHandler("EditRedo", [this] { emit RedoRequested(); });
  // Sequencer A is 0 and B is 1, the same numbers RunCommand emits for kShowSequencerA and
  // kShowSequencerB, so both routes reach the same receiver.
  m->SetHandler("ParametersSequencerA", [this] { emit SequencerWindowRequested(0); });
  m->SetHandler("ParametersSequencerB", [this] { emit SequencerWindowRequested(1); });
  m->SetHandler("ParametersSequencerOnOff", [this] { emit SequencerSwitchRequested(); });
  // The arpeggiators are numbered the same way: 0 is A and 1 is B.
  m->SetHandler("ParametersArpAOnOff", [this] { emit ArpSwitchRequested(0); });
  m->SetHandler("ParametersArpBOnOff", [this] { emit ArpSwitchRequested(1); });
  // The program is looked up when the item is chosen, not here, so the copy takes the layer as it
  // is after the latest edits. Layer A is 0, layer B is 1.
  m->SetHandler("CopyLayerLayerA", [this] { session_.edit_buffer().program().CopyLayer(0); });
  m->SetHandler("CopyLayerLayerB", [this] { session_.edit_buffer().program().CopyLayer(1); });
  // Pasting goes through PasteLayerAction instead of straight to the program, because the
  // clipboard may still be empty.
  m->SetHandler("PasteLayerToLayerA", [this] { PasteLayerAction(0); });
  m->SetHandler("PasteLayerToLayerB", [this] { PasteLayerAction(1); });
  m->SetHandler("EditInitializeProgram",
                [this] { RunOnEditBuffer(session_, carvelle::ProgramCommand::kSendBasicProgram); });
  m->SetHandler("EditPasteProgram", [this] { EditPasteProgramAction(); });
  m->SetHandler("EditRenameProgram", [this] { EditRenameProgramAction(); });
  m->SetHandler("FileProgramBanks", [this] { RunCommand(carvelle::Command::kShowBankView); });
  m->SetHandler("FileBankManagerLibrarian", [this] { RunCommand(carvelle::Command::kShowBankManager); });
  m->SetHandler("OptionsProgramGenetics", [this] { RunCommand(carvelle::Command::kShowGenetics); });
  m->SetHandler("OptionsMorpher", [this] { RunCommand(carvelle::Command::kShowMorpher); });
  m->SetHandler("FilePhantomBanks", [this] { RunCommand(carvelle::Command::kShowPhantomBanks); });
  m->SetHandler("FileProgramBankNames", [this] {
    BankPreview::Show(bank_preview_, session_.library().category_names, session_.banks(), this);
  });
  m->SetHandler("EditSearch", [this] {
    ProgramSearchWindow::Show(windows_, session_.midi().selection, session_.banks(),
                              session_.bank_signals(), session_.output(), session_.edit_buffer(),
                              this);
  });
  m->SetHandler("EditCopyProgram", [this] { EditCopyProgramAction(); });
  m->SetHandler("EditWriteProgram", [this] { RunCommand(carvelle::Command::kWriteProgram); });
  m->SetHandler("ProgramSaveSingleProgram",
                [this] { RunOnEditBuffer(session_, carvelle::ProgramCommand::kSaveEditBuffer); });
  AddTransmitBankHandlers();
  m->SetHandler("meuMIDISet", [this] { RunCommand(carvelle::Command::kShowMidiSetup); });
  m->SetHandler("mueMainSet", [this] { ShowGlobalSettings(); });
  m->SetHandler("MIDIReceiveCurrentProgram", [this] { RunCommand(carvelle::Command::kReceiveEditBuffer); });
  m->SetHandler("MIDITransmitCurrentProgram", [this] { RunCommand(carvelle::Command::kSendEditBuffer); });
  // A page's number is its place in kPageItems: "ParametersInstrument" gives 0 and
  // "ParametersCONTROLS" gives 8. Reordering the table therefore changes which page an item opens.
  for (int page = 0; page < static_cast<int>(std::size(kPageItems)); ++page) {
    // The page is captured by value. A reference would point at the loop variable, which is gone
    // by the time an item is chosen.
    m->SetHandler(kPageItems[page], [this, page] { GroupsChanged(page); });
  }
  m->SetHandler("SnapShotAddSnapshot", [this] { RunCommand(carvelle::Command::kAddSnapshot); });
  m->SetHandler("SnapShotViewSnapShots", [this] { RunCommand(carvelle::Command::kShowSnapshots); });
  m->SetHandler("OptionsVPiano", [this] { RunCommand(carvelle::Command::kShowPiano); });
  m->SetHandler("SoundGeneratorsPatchMaker", [this] {
    PatchMaker::ShowFromMenu(windows_, session_.parameters(), session_.edit_buffer(),
                             session_.midi(), session_.edit_buffer_requests(), session_.library(),
                             session_.questions(), session_.banks());
  });
  m->SetHandler("OptionsMousePad", [this] { RunCommand(carvelle::Command::kShowPad); });
  m->SetHandler("DisplayFullScreen", [this] { DisplayFullScreenAction(); });
  m->SetHandler("HelpHelpOnLine", [this] { RunCommand(carvelle::Command::kShowHelp); });
  m->SetHandler("AppleAbout", [this] { RunCommand(carvelle::Command::kShowAbout); });
  AddReceiveAndLoaderHandlers();
  // This opens the same window, with the same arguments, as the NRPN Monitor item of the developer
  // menu. Unlike that item, it does not depend on the environment variable.
  m->SetHandler("HelpDebugNRPN", [this] {
    NrpnLogWindow::Get(windows_, session_.parameters(), controls_.settings(), session_.midi());
  });
  using carvelle::TemplateStore;
  // The table lives only until this method returns, so the handlers below must keep nothing that
  // points into it.
  const std::pair<const char*, int> templates[] = {
      {"TemplatesPolySequencerTemplates", TemplateStore::kPoly}, {"FileArpTemplates", TemplateStore::kArp},
      {"FileFilterTemplates", TemplateStore::kFilter},           {"TemplatesLayerTempl", TemplateStore::kLayer},
      {"TemplatesEffectTemplates", TemplateStore::kFx},          {"TemplatesInstrumentTemplates", TemplateStore::kInstrument}};
  for (const auto& [item, code] : templates) {
    // The init capture makes a plain int copy of the code. A structured binding cannot be captured
    // by its bare name before C++20, and a reference would point into the local table.
    m->SetHandler(item, [this, code = code] {
      templates_.ShowFromMenu(session_.midi(), session_.io().preferences, code);
    });
  }
  // This item is not the "TemplatesLayerTempl" of the table above, in spite of the similar name:
  // that one opens the layer templates by code, this one the layer library window.
  m->SetHandler("TemplatesLayerTemplates", [this] {
    LayerLibraryWindow::ShowFromMenu(windows_, session_.midi(), session_.library(),
                                     session_.questions(), session_.banks(),
                                     session_.edit_buffer().program());
  });
  // Only the variable's presence is tested, not its value, so CARVELLE_DEVELOPER=0 adds the menu
  // too.
  if (qEnvironmentVariableIsSet("CARVELLE_DEVELOPER")) AddDeveloperMenu();
  // Every command reaches the program through the window as well, so its
  // shortcut works while the menu bar is hidden in full screen.
  for (QAction* action : m->CommandItems()) addAction(action);
}

// Transmit uses one bank index running from 0 to 11: 0..3 for the U items, 4..7 for the F items
// and 8..11 for the A items. One pass of the loop sets one item of each group.
void EditorWindow::AddTransmitBankHandlers() {
  MainMenuBar* m = menu_;
  carvelle::TransmitSession& transmit = session_.transmit();
  // With bank = 2, for example, the pass sets U3 to index 2, F7 to index 6 and A3 to index 10.
  for (int bank = 0; bank < 4; ++bank) {
    // The item names count from 1 and the index from 0, hence the added 1 in the name alone.
    m->SetHandler(QStringLiteral("TransmitBankProgramBankU%1").arg(bank + 1),
                  [&transmit, bank] { BankTransmitCommands::MenuTransmitBank(transmit, bank); });
    // The Factory items are named after the banks' numbers 5..8.
    m->SetHandler(QStringLiteral("TransmitBankProgramBankF%1").arg(bank + 5), [&transmit, bank] {
      // The name adds 5 but the index adds 4, for the same reason: F5 is index 4 and F8 is index
      // 7.
      BankTransmitCommands::MenuTransmitBank(transmit, bank + 4);
    });
    // The Add-on banks take no program dumps: their items say so.
    m->SetHandler(QStringLiteral("TransmitBankProgramBankA%1").arg(bank + 1), [&transmit, bank] {
      // The handlers are set all the same, so a choice of these items still reaches
      // MenuTransmitBank, with an index from 8 to 11.
      BankTransmitCommands::MenuTransmitBank(transmit, bank + 8);
    });
  }
  m->SetHandler("TransmitBankAllBanks",
                [&transmit] { BankTransmitCommands::MenuTransmitAllUser(transmit); });
  // This needs the window as well as the transmit session, because the resource files it passes
  // come from the session's io at the moment of the choice.
  m->SetHandler("TransmitBankAllFactoryBanksCategorized", [this, &transmit] {
    carvelle::TransmitFactoryPresets(transmit, session_.io().resource_files);
  });
}

// Every view other than the bank view counts as the edit buffer's here, so a copy made in the
// genetics or morpher view also takes the edit buffer.
void EditorWindow::EditCopyProgramAction() {
  // The bank view copies its selected slot, the voice view the instrument's
  // edit buffer.
  if (views_.DisplayView() == carvelle::EditorView::kBanks) {
    RunOnCurrentSlot(session_, carvelle::ProgramCommand::kCopySlot);
  } else {
    RunOnEditBuffer(session_, carvelle::ProgramCommand::kCopyEditBuffer);
  }
}

// The target follows what is on screen: with the bank panel visible the paste goes to the current
// slot, otherwise to the edit buffer. The test is the panel's visibility, not the DisplayView
// value that copying uses, so a change to how views are shown has to keep the two in step.
void EditorWindow::EditPasteProgramAction() {
  if (prbk_->isVisible()) {
    RunOnCurrentSlot(session_, carvelle::ProgramCommand::kPasteToSlot);
  } else {
    RunOnEditBuffer(session_, carvelle::ProgramCommand::kPasteToEditBuffer);
  }
}

// Picks its target by the same visibility test as pasting. A slot is renamed through a program
// command, while the edit buffer, which has no slot, is handed to the rename dialog directly.
void EditorWindow::EditRenameProgramAction() {
  if (prbk_->isVisible()) {
    RunOnCurrentSlot(session_, carvelle::ProgramCommand::kRenameSlot);
  } else {
    RenameDialog::Get(session_.questions(), session_.library().category_names)
        ->SetRename(session_.edit_buffer().program(), 0, 0, QStringLiteral("ED"));
  }
}

// Builds the extra menu for the diagnostic windows. The menu bar owns the menu and the menu owns
// its actions, so nothing here has to be deleted. The object names are set apart from the visible
// titles and do not always match them: "Debug Log" is found as "Debug_Window".
void EditorWindow::AddDeveloperMenu() {
  QMenu* developer = menuBar()->addMenu(QStringLiteral("&Developer"));
  developer->setObjectName(QStringLiteral("DeveloperMenu"));
  // Passing the window as the context object ends the connection when the window is destroyed, so
  // the lambda cannot run with a dangling this. The other actions below do the same.
  QAction* steps = developer->addAction(QStringLiteral("Sequencer Note List"), this,
                                        [this] { RunCommand(carvelle::Command::kShowSequencerSteps); });
  steps->setObjectName(QStringLiteral("Sequencer_Note_List"));
  QAction* log = developer->addAction(QStringLiteral("Debug Log"), this,
                                      [this] { DebugLogWindow::Get(windows_, session_.midi()); });
  log->setObjectName(QStringLiteral("Debug_Window"));
  QAction* monitor = developer->addAction(QStringLiteral("NRPN Monitor"), this, [this] {
    NrpnLogWindow::Get(windows_, session_.parameters(), controls_.settings(), session_.midi());
  });
  monitor->setObjectName(QStringLiteral("Debug_NRPN_Data"));
  // The edit buffer's dump against the dump of the program stored in the
  // current slot: the offsets the edits changed in the message.
  QAction* compare = developer->addAction(QStringLiteral("Dump Comparison"), this, [this] {
    DumpCompareWindow::Get(windows_);
    const carvelle::ProgramSelection& selection = session_.midi().selection;
    // This is a local copy of the slot's record, so the comparison is called on the copy and not
    // on the record in the bank.
    ProgramRecord stored = session_.banks()[selection.current_bank][selection.current_program];
    stored.TestData(session_.edit_buffer().display(), stored.Data(),
                    ProgramMessages::FormatPxProgramEdit(session_.edit_buffer().program()));
  });
  compare->setObjectName(QStringLiteral("Dump_Comparison"));
  QAction* bytes = developer->addAction(QStringLiteral("Sequencer Bytes"), this,
                                        [this] { RunCommand(carvelle::Command::kShowSequencerBytes); });
  bytes->setObjectName(QStringLiteral("Sequencer_Bytes"));
}

// Puts the clipboard's layer into layer 0 (A) or 1 (B) of the edit buffer's program. The clipboard
// is only read here, so one copy can be pasted into both layers in turn.
void EditorWindow::PasteLayerAction(int layer) {
  // Before the first Copy Layer the clipboard is empty: nothing happens.
  const LayerImage& clipboard = session_.edit_buffer().layer_clipboard();
  if (!clipboard.HasData()) return;
  session_.edit_buffer().program().ImportLayer(layer, clipboard.Data(), true);
}

// The toggle asks the window for its real state instead of keeping a flag, so it stays right when
// full screen was entered or left by another route.
void EditorWindow::DisplayFullScreenAction() { SetFullScreen(!isFullScreen()); }

// Carries out a command that needs no further data, whether it came from the menu or through
// RunCommandMessage. Each case returns by itself and there is no default, so a compiler that
// checks enum switches can point out a new command without a case. At run time a value without a
// case does nothing.
void EditorWindow::RunCommand(carvelle::Command command) {
  using carvelle::Command;
  switch (command) {
    case Command::kShowMainWindow:
      // All three calls are needed: show alone neither lifts a window that is already visible
      // above the others nor gives it the keyboard.
      show();
      raise();
      activateWindow();
      return;
    case Command::kShowAbout:
      intro_->ShowAbout(width(), height());
      return;
    case Command::kShowHelp:
      // The window is made at the first use and kept in windows_, so later calls bring back the
      // same one at the place where the reader left it.
      HelpWindow::Open(windows_);
      return;
    case Command::kSendEditBuffer: {
      // The check comes first, and a false result ends the command before anything is sent.
      if (!carvelle::CheckInstrument(
              session_.questions(), session_.output(),
              QStringLiteral("Sending the current program to the instrument")))
        return;
      // The edit buffer's program is both the record the send is called on and the record passed
      // to it. It is taken by reference, so no copy of the program is made here.
      ProgramRecord& edit = session_.edit_buffer().program();
      edit.SendEditProgram(edit, true);
      return;
    }
    case Command::kReceiveEditBuffer:
      // The same check as for sending: if it fails, no request goes out.
      if (!carvelle::CheckInstrument(session_.questions(), session_.output(),
                                     QStringLiteral("Receiving the instrument's current program")))
        return;
      // This only asks for the dump. No reply is read here, so the edit buffer must not be taken
      // as updated when the command returns.
      InstrumentSysex::DumpRequest(session_.midi(), kEditBufferRequest, 0, 0);
      return;
    case Command::kWriteProgram:
      session_.edit_buffer_requests().ReqDumpToWRITE();
      return;
    case Command::kShowPiano:
      OnScreenPiano::Show(windows_, session_.midi(), session_.io().preferences,
                          session_.quit_steps());
      return;
    case Command::kShowPad:
      MousePad::ShowFromMenu(controls_.drawn(), windows_, session_.parameters(),
                             session_.edit_buffer(), session_.midi(), session_.questions(),
                             session_.quit_steps());
      return;
    case Command::kShowGenetics:
      ShowView(carvelle::EditorView::kGenetics);
      return;
    case Command::kShowMorpher:
      ShowView(carvelle::EditorView::kMorpher);
      return;
    case Command::kShowPhantomBanks:
      // The window is obtained and shown first, as the argument of the connecting call. The
      // connecting runs at every use of this command, not just the first, which matters when
      // changing what it connects.
      carvelle::ConnectPhantomBanksWindow(
          session_.phantoms(), *PhantomBanksWindow::AccessAndShow(
                                   windows_, session_.midi(), session_.phantoms(),
                                   session_.edit_buffer_requests(), session_.file_chooser(),
                                   session_.staging(), session_.transmit(), session_.quit_steps()));
      return;
    case Command::kShowBankManager:
      BankManagerWindow::AccessAndShow(windows_, session_);
      return;
    case Command::kShowSnapshots:
      SnapshotsWindow::Show(controls_.pictures(), snapshots_, session_.snapshots(),
                            session_.edit_buffer(), session_.stored_files(), session_.midi(),
                            session_.output(), session_.file_chooser(), session_.library(),
                            session_.quit_steps(), this);
      return;
    case Command::kAddSnapshot:
      carvelle::AddSnapshot(session_.stored_files(), session_.snapshots(),
                            session_.edit_buffer().program(), this);
      return;
    case Command::kShowBankView:
      // The view must be switched before the test below, since the lists are given the focus only
      // if the panel has really become visible.
      ShowView(carvelle::EditorView::kBanks);
      // The arrow keys step through the lists at once, without a click.
      if (prbk_ != nullptr && prbk_->isVisible()) prbk_->FocusLists();
      return;
    case Command::kShowGlobalView:
      ShowView(carvelle::EditorView::kGlobals);
      return;
    case Command::kShowVoiceView:
      ShowView(carvelle::EditorView::kVoice);
      return;
    case Command::kShowMidiSetup:
      MidiSetupTimers::ShowMidiSetup(session_.midi());
      return;
    case Command::kShowSequencerA:
      emit SequencerWindowRequested(0);
      return;
    case Command::kShowSequencerB:
      emit SequencerWindowRequested(1);
      return;
    case Command::kShowSequencerSteps: {
      // The window is fetched and shown first, and Popolate is then called at every opening, not
      // just when the window is made.
      SequencerDebugWindow& editor =
          SequencerDebugWindow::Get(windows_, session_.parameters(), session_.edit_buffer());
      editor.show();
      editor.raise();
      editor.Popolate();
      return;
    }
    case Command::kShowSequencerBytes: {
      EditBufferDebugWindow& list =
          EditBufferDebugWindow::Get(windows_, session_.parameters(), session_.midi());
      // The program is handed over before the window is shown, again at every opening. Nothing
      // here passes on later edits, so choosing the command again is the way to hand over the
      // newer state.
      list.DispSq(session_.edit_buffer().program());
      list.show();
      list.raise();
      return;
    }
    case Command::kUndo:
      emit UndoRequested();
      return;
    case Command::kRedo:
      emit RedoRequested();
      return;
    case Command::kToggleSequencer:
      // The signal carries no on or off value, so whoever receives it must know the present state
      // in order to switch it. The arpeggiator signals below say only which one is meant.
      emit SequencerSwitchRequested();
      return;
    case Command::kToggleArpA:
      emit ArpSwitchRequested(0);
      return;
    case Command::kToggleArpB:
      emit ArpSwitchRequested(1);
      return;
  }
}

// Takes either kind of message: a plain command goes to RunCommand, a program request to
// RunProgramCommand.
void EditorWindow::RunCommandMessage(const carvelle::CommandMessage& message) {
  // get_if gives null when the message holds the other type, which leads to the branch below. That
  // branch uses std::get, which throws on a wrong type, so a third message type would need a
  // branch of its own.
  if (const auto* command = std::get_if<carvelle::Command>(&message)) {
    RunCommand(*command);
  } else {
    // The request is passed on as it came, with its own bank and program, beside the current
    // selection. The helpers at the top of the file build such a request themselves.
    carvelle::RunProgramCommand(session_.file_chooser(), session_.io().resource_files,
                                session_.edit_buffer(), session_.edit_buffer_requests(),
                                session_.library(), session_.write_queue(), session_.bank_signals(),
                                session_.midi().selection,
                                std::get<carvelle::ProgramRequest>(message));
  }
}
