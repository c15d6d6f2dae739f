#include "services/Session.h"

#include "midi/EditBufferSends.h"
#include "services/MidiSetupTimers.h"
#include "services/RenewInPlace.h"

namespace carvelle {

Session::Session(const ResourceFiles::BuiltInData& built_in) : built_in_(built_in) {
  SendEditBufferChanges(midi_, edit_buffer_);
  Wire();
}

Session::~Session() = default;

void Session::Wire() {
  ResourceFiles::UseBuiltInData(io_.resource_files, built_in_);
  edit_buffer_.undo_history().AnnounceCaptionsTo(&undo_captions_);
  receiver_.UseOutput(midi_output_);
  edit_buffer_requests_.UseOutput(midi_output_);
  edit_buffer_requests_.UseEditProgram(edit_buffer_.program());
  edit_buffer_requests_.UseAnnouncer(midi_.received_data);
  exchange_.UseOutput(midi_output_);
  // The stored banks, handed to the slot exchange before the receive path
  // that reads them through it is connected.
  exchange_.UseBanks(banks_);
  exchange_.UseUndoHistory(edit_buffer_.undo_history());
  MidiSetupTimers::ConnectReceivers(midi_, edit_buffer_, edit_buffer_requests_, exchange_);
  phantoms_.UseFiles(io_.resource_files);
  phantoms_.UseLibrary(library_);
  library_.AnnounceChangesTo(&library_signals_);
  phantoms_.UseExchange(exchange_);
  phantoms_.UseOffspring(*offspring_);
  phantoms_.UseBanks(banks_);
  phantoms_.UseEditBuffer(edit_buffer_);
  receiver_.UseSelection(midi_.selection);
  receiver_.UseBankLists(bank_signals_);
  exchange_.UseBankLists(bank_signals_);
  // The questions' seam, handed to the session's objects that ask.
  receiver_.UseQuestions(questions_);
  edit_buffer_requests_.UseQuestions(questions_);
  phantoms_.UseQuestions(questions_);
  exchange_.UseQuestions(questions_);
  // The snapshot list, handed to the stored files that read and write it.
  stored_files_.UseSnapshots(snapshots_);
}

void Session::RenewForTesting() {
  // The stored files first: a load under way writes the stored banks. Then
  // the other modules, the last made first.
  RenewInPlace(stored_files_);
  RenewInPlace(banks_);
  RenewInPlace(settings_);
  RenewInPlace(*offspring_);
  RenewInPlace(exchange_);
  RenewInPlace(library_);
  RenewInPlace(quit_steps_);
  RenewInPlace(spool_pace_);
  RenewInPlace(staging_);
  RenewInPlace(list_views_);
  RenewInPlace(samples_);
  RenewInPlace(edit_buffer_requests_);
  RenewInPlace(phantoms_);
  RenewInPlace(sequencer_);
  RenewInPlace(snapshots_);
  RenewInPlace(receiver_);
  RenewInPlace(start_steps_);
  RenewInPlace(midi_);
  RenewInPlace(io_);
  // The windows install their asker again when they are made.
  questions_.SetAsker(nullptr);
  transmit_.Reset();
  write_queue_.Reset();
  received_global_settings_ = GlobalSettings::ReceivedValues();
  // The edit buffer's program, the edit path's undo history, layer sync and
  // clipboards and the parameter table, which the edit buffer's announcer
  // keeps (the program keeps its link to it, the history its program).
  edit_buffer_.program() = ProgramRecord();
  edit_buffer_.undo_history().Constructor();
  edit_buffer_.sync_switches() = SyncSwitches();
  edit_buffer_.group_clipboard() = GroupClipboard();
  edit_buffer_.layer_clipboard() = LayerImage();
  ProgramParameters::Empty(edit_buffer_.parameters());
  Wire();
}

void Session::RewireForTesting() { Wire(); }

}  // namespace carvelle
