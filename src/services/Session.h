#pragma once

#include <memory>

#include "io/IoState.h"
#include "io/ResourceFiles.h"
#include "midi/MidiState.h"
#include "model/BankListSignals.h"
#include "model/Command.h"
#include "model/EditBuffer.h"
#include "model/Offspring.h"
#include "model/PolySequencer.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "model/SnapshotStore.h"
#include "model/UndoCaptions.h"
#include "services/BankLoaderSignals.h"
#include "services/BankReceive.h"
#include "services/BankTransmit.h"
#include "services/CurrentSamples.h"
#include "services/DumpPacing.h"
#include "services/EditBufferRequests.h"
#include "services/FileChooser.h"
#include "services/FileLoading.h"
#include "services/GlobalSettings.h"
#include "services/GlobalSettingsSignals.h"
#include "services/LibrarySignals.h"
#include "services/PhantomRows.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "services/ProgramMidiOutput.h"
#include "services/ProgramWriteQueue.h"
#include "services/QuitSequence.h"
#include "services/SettingsStore.h"
#include "services/StartSteps.h"
#include "services/TransferStaging.h"

namespace carvelle {

// What the program keeps for its whole run that is not a window: the state
// of every module, the edit buffer (program and announcer), the undo
// history's and the library's announcers, the snapshot list, the way out to
// the transport, and the wiring below the windows that start-up installs into
// that state: the edit buffer's changes go to the MIDI send path, the undo
// history announces its captions through the session's announcer, the bank
// receive, the edit-buffer requests and the slot exchange send through the
// program's transport, the services act on what it
// receives, the data-file accessors fall back to the built-in data the
// program fills from its builders (DefaultResources::BuiltIn), and the
// phantom store reads the basic program and the shipped banks from the
// session's data files.
//
// main() makes one between the application object and the ApplicationShell;
// each test of the services and windows gets its own from the test runner.
// Sessions are independent of one another: each reaches only what it owns.
class Session {
 public:
  explicit Session(const ResourceFiles::BuiltInData& built_in);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The edit buffer: its program (EditBuffer::program) and the announcer
  // of its changes; the editor's own go to the instrument. Keeps the edit
  // path's undo history and layer-sync switches.
  EditBuffer& edit_buffer() { return edit_buffer_; }
  // The parameter table the edit buffer's announcer keeps: built by the
  // parameter-table start-up step (ProgramParameters::BuildParameterTable) and
  // handed to the windows, panels and services that read it.
  ProgramParameters::ParameterTable& parameters() { return edit_buffer_.parameters(); }
  // The file layer's state: preferences and loaded data files.
  IoState& io() { return io_; }
  // The MIDI layer's state: the service, ports, options and the transport.
  MidiState& midi() { return midi_; }
  // Announces the captions of the Edit menu's Undo and Redo entries.
  UndoCaptions& undo_captions() { return undo_captions_; }
  // Announces that the program library changed under the window showing it.
  LibrarySignals& library_signals() { return library_signals_; }

  // The stored banks.
  //
  // The stored copy of the instrument's banks: filled by the bank files'
  // start-up step, handed to the windows, lists and services that read or
  // change a stored program (the slot exchange and the phantom store keep
  // it).
  EditorMemory::ProgramBanks& banks() { return banks_; }
  // Announces what the lists of stored banks show anew; handed to what
  // changes the banks, the current program or the lists' view mode (the
  // bank writes, the write queue, the bank receive and the slot exchange
  // keep it), and connected to the bank lists in the composition root.
  BankListSignals& bank_signals() { return bank_signals_; }

  // The start-up steps the program set (StartSteps::EventOpen runs them).
  StartSteps::Steps& start_steps() { return start_steps_; }
  // The receive of whole banks from the instrument.
  ReceiveSession& receiver() { return receiver_; }
  // The snapshot list and the announcer of its changes.
  SnapshotStore::Snapshots& snapshots() { return snapshots_; }
  // The sequencer model over the edit buffer, made by a start-up step.
  EditorMemory::SequencerModel& sequencer() { return sequencer_; }
  // The genetics generator's children and top offspring; handed to the
  // genetics view, the generators, the program pickers, the bank manager
  // and the phantom store.
  EditorMemory::Offspring& offspring() { return *offspring_; }

  // The phantom banks kept on the computer, with the lists and selection of
  // the windows that show them.
  PhantomRows& phantoms() { return phantoms_; }
  // The jobs waiting for the instrument's edit buffer and their answer timer.
  EditBufferRequests& edit_buffer_requests() { return edit_buffer_requests_; }
  // The settings files (zezid.ini, kvoulmpx.ini): handed to the start-up
  // and quit steps and to the MIDI start and close that read and write
  // them; the file dialogs' start path is one of its values.
  SettingsStore::Files& settings() { return settings_; }
  // The file dialogs' seam, handed to what asks for a file; the shell
  // installs the toolkit's dialogs into it, tests their scripted ones.
  FileChooser::Chooser& file_chooser() { return file_chooser_; }
  // The announcers of the model and the services, each handed to what emits
  // through it and connected to the windows in the composition root.
  //
  // What the exchange of the instrument's global settings changed.
  GlobalSettingsSignals& global_settings_signals() { return global_settings_signals_; }
  // The instrument's global settings as last received.
  GlobalSettings::ReceivedValues& received_global_settings() { return received_global_settings_; }
  // The hand-over of programs read from files to the bank loader window.
  BankLoaderSignals& bank_loader() { return bank_loader_; }

  // The instrument's sample list, loaded at start-up and replaced by the
  // sample-names dump; handed to what shows or replaces it.
  CurrentSamples::SampleList& samples() { return samples_; }

  // The program lists' row height and whether the bank manager's lists
  // follow a view mode; handed to the bank view and the bank manager.
  ProgramListViews::ListState& list_views() { return list_views_; }

  // The transfers' state, handed to the windows and services that run them.
  //
  // The banks the bank loader staged, handed to its window, to the phantom
  // banks' dump into a bank and to the loader's sends.
  TransferStaging::StagingBanks& staging() { return staging_; }
  // The pause between two dumps of a paced write, handed to the bank
  // writes, the write queue and the OS update windows.
  DumpPacing::SpoolPace& spool_pace() { return spool_pace_; }

  // The way out: the saves each part of the program set, and whether the
  // user confirmed the quit.
  QuitSequence::Steps& quit_steps() { return quit_steps_; }

  // The program library: filled by its start-up step, saved by its quit
  // step; handed to the library and bank windows and to what adds to it.
  ProgramLibrary& library() { return library_; }

  // The write of whole banks into the instrument, paced by spool_pace();
  // handed to the commands that start one and to the transmit window.
  TransmitSession& transmit() { return transmit_; }
  // The writes of single programs into slots of a bank, paced by
  // spool_pace(); handed to the commands that fill it and to its window.
  ProgramWriteQueue& write_queue() { return write_queue_; }

  // The exchange pair of bank slots, the program drag the program lists and
  // grids share and the guard an exchange starts; handed to the lists and
  // grids, the bank slots' menu, the phantom banks and the SysEx receive.
  ProgramExchange::SlotExchange& exchange() { return exchange_; }

  // The program's questions: handed to the windows and services that ask or
  // tell; the shell installs the message boxes into it, tests their
  // scripted answers.
  Questions& questions() { return questions_; }

  // The program's way out to the instrument: the transport seen as the
  // model's MidiOutput. Handed to the model objects, services and windows
  // that send or ask whether the instrument is on-line.
  MidiOutput& output() { return midi_output_; }

  // The commands the controls send to the main window: handed to the
  // windows and lists that send one, connected to the main window in the
  // composition root.
  Commands& commands() { return commands_; }

  // What the stored bank files and the stored snapshot file hold on the
  // disk, with their start-up reads and quit-time writes; handed to the
  // start-up and quit steps, the main window's bank lists, the snapshot
  // windows and the snapshot file commands.
  FileLoading::StoredFiles& stored_files() { return stored_files_; }

  // Brings every module's state back to its start-up state in place
  // (references held to it stay good) and wires the session into it again
  // (tests).
  void RenewForTesting();
  // Wires the session into the modules' state again, after a test brought
  // one module back to its start-up state (tests).
  void RewireForTesting();

 private:
  void Wire();

  // The questions' seam, made before everything that keeps a reference to
  // it and gone after it.
  Questions questions_;
  // Not renewed: a renewal keeps its connection to the main window.
  Commands commands_;
  // Keeps nothing but a reference to midi_; made before the objects that
  // send through it and gone after them, so that their sends reach the
  // transport while they go too.
  TransportOutput midi_output_{midi_};
  // The slot exchange: made before the MIDI state, whose
  // receive path it guards, and gone after it.
  ProgramExchange::SlotExchange exchange_;
  // The layers' state: made before the objects that reach it and gone
  // after them, so that they may reach it while they go.
  IoState io_;
  MidiState midi_;
  // Made before the undo history, which keeps it, and gone after it.
  UndoCaptions undo_captions_;
  LibrarySignals library_signals_;
  // The edit buffer, program and announcer: made after its way out, its
  // questions and the undo captions its history announces through, and
  // before the objects that keep it (the sequencer model, the windows);
  // gone after them.
  EditBuffer edit_buffer_{midi_output_, questions_};
  // The stored banks: made before the bank writes and the write queue,
  // which keep them, and gone after them.
  EditorMemory::ProgramBanks banks_;
  // The stored banks' announcer is not renewed (a renewal keeps its
  // connections, as it keeps the windows'); made before the bank writes and
  // the write queue, which keep it.
  BankListSignals bank_signals_;
  // The start-up steps.
  StartSteps::Steps start_steps_;
  // The bank receive: the receive window is connected to it.
  ReceiveSession receiver_;
  // The snapshots.
  SnapshotStore::Snapshots snapshots_;
  // The sequencer model.
  EditorMemory::SequencerModel sequencer_;
  // The genetics offspring, whose half a megabyte of children is made when
  // first reached.
  const std::unique_ptr<EditorMemory::Offspring> offspring_ =
      std::make_unique<EditorMemory::Offspring>();

  // The phantom store; it reads the data files of io_.
  PhantomRows phantoms_;
  // The edit-buffer requests.
  EditBufferRequests edit_buffer_requests_;
  // The settings files: made before the file dialogs' seam,
  // which keeps its start path among their values.
  SettingsStore::Files settings_;
  // The file dialogs' seam: it keeps only a pointer to dialogs installed
  // from outside and a reference into settings_, so a renew leaves it as it
  // is.
  FileChooser::Chooser file_chooser_{settings_.OwnIniValues().default_path, questions_};
  // The announcers: made before the objects that may be connected to them
  // and gone after them.
  GlobalSettingsSignals global_settings_signals_;
  GlobalSettings::ReceivedValues received_global_settings_;
  BankLoaderSignals bank_loader_;
  // The sample list.
  CurrentSamples::SampleList samples_;
  // The program lists' view settings.
  ProgramListViews::ListState list_views_;
  // The transfers' state.
  TransferStaging::StagingBanks staging_;
  DumpPacing::SpoolPace spool_pace_;
  // The bank writes and the write queue: made after their pause and gone
  // before it, gone after the windows connected to them. A renewal resets
  // them in place. The bank writes end a bank receive marked
  // in the MIDI state's selection.
  TransmitSession transmit_{spool_pace_,
                            midi_.selection,
                            banks_,
                            bank_signals_,
                            questions_,
                            midi_output_,
                            edit_buffer_.undo_history()};
  ProgramWriteQueue write_queue_{spool_pace_, banks_, bank_signals_, questions_, midi_output_};
  QuitSequence::Steps quit_steps_;
  // The program library.
  ProgramLibrary library_;
  // The stored files: renewed before the other objects, since a load under
  // way writes the stored banks.
  FileLoading::StoredFiles stored_files_;
  ResourceFiles::BuiltInData built_in_;
};

}  // namespace carvelle
