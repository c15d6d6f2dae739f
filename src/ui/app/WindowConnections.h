#pragma once

class BankListsPanel;
class EditorWindow;
class GlobalSettingsPanel;
class MidiSetupTimers;
class MidiSetupWindow;
class PhantomBanksWindow;
class PhantomRows;
class ProgramLibrary;
class QObject;
class ReceiveWindow;
class SequencerWindows;
class SnapshotsWindow;
class TransmitWindow;
class WriteQueueWindow;
namespace FileChooser {
class Chooser;
}
namespace TransferStaging {
class StagingBanks;
}

namespace carvelle {

class BankListSignals;
class BankLoaderSignals;
class EditBuffer;
class Questions;
class GlobalSettingsSignals;
class KeptWindows;
class LibrarySignals;
class ManagerListsLink;
class ProgramDisplay;
class MidiWindows;
class ProgramWriteQueue;
class ReceiveSession;
class TransmitSession;
class ReceivedDataSignals;
struct MidiState;
class Session;
class SnapshotSignals;

// Where the windows connect to what the model and the session announce
// (the session's UndoCaptions, ParameterSignals, ProgramDisplay,
// BankListSignals, SnapshotSignals) and to the transfer sessions of the
// services (transmit, receive, the write queue). A window reached through a
// lambda is looked up at each announcement and left alone while it does not
// exist.

// The main window's voice editor redraws a replaced program and its panels
// draw each changed value and the editor's switches (both after the
// parameter controls took the values), its Edit menu takes the undo captions, its pads (and the
// X-Y Pad window's) the pads' layer sync; the template windows follow the
// shown program, the dump-comparison window the dump checks, the bank
// manager window's lists the bank changes and view modes (after the main
// window's own bank lists, connected first) and its category boxes every
// change of the library (queued). The undo captions are those
// of `session`; the dump-comparison and bank manager windows are those
// `windows` keeps. The connections end with `window` (DisconnectMainWindow:
// before it is taken apart).
void ConnectMainWindow(EditorWindow& window, Session& session, KeptWindows& windows);
void DisconnectMainWindow(EditorWindow& window, Session& session);

// Every change of the library announced on `library`, from whatever window,
// reaches the bank manager window that `windows` keeps, when there is one
// (BankManagerWindow::LibraryChanged: its category boxes' counts and
// names), queued, while `context` lives. ConnectMainWindow makes it.
void ConnectLibraryCounts(LibrarySignals& library, QObject& context, KeptWindows& windows);

// The main window's bank lists take every list update `banks` announces.
// The connections end with `lists`.
void ConnectBankLists(BankListsPanel& lists, BankListSignals& banks);
// The bank manager's lists behind `link` take the bank changes and view
// modes `banks` announces; the connections end with `context`, which must
// not outlive `link`. The main window connects the bank manager window's
// own link.
void ConnectManagerLists(ManagerListsLink& link, QObject& context, BankListSignals& banks);

// The open window of `windows` follows the shown program, the sequencer
// functions' step range and the current track, as `display` announces them.
// The connections end with `windows`.
void ConnectSequencerWindows(SequencerWindows& windows, ProgramDisplay& display);

// The Snapshots window appends a row for each snapshot `snapshots`
// announces added. The connection ends with `window`.
void ConnectSnapshotsWindow(SnapshotsWindow& window, SnapshotSignals& snapshots);

// What the file readers hand the bank loader `loader` is staged, listed and
// shown by the bank loader window, made by the first such hand-over and kept
// in `windows`. Connecting again changes nothing; the connections last as
// long as `loader`, and `windows` must outlive them. The window is made over
// `midi`, `chooser`, `bank_lists`, `staging`, `library`, `transmit` and
// `questions`, which must outlive it.
void ConnectBankLoaderWindow(KeptWindows& windows, MidiState& midi, FileChooser::Chooser& chooser,
                             BankLoaderSignals& loader, BankListSignals& bank_lists,
                             TransferStaging::StagingBanks& staging, ProgramLibrary& library,
                             TransmitSession& transmit, Questions& questions, EditBuffer& edit);

// The program write queue's window shows what the queue `queue` announces
// and is shown and closed by it. Connecting again changes nothing; the
// connections end with `window`.
void ConnectWriteQueueWindow(ProgramWriteQueue& queue, WriteQueueWindow& window);
// The same for the bank transmit window and the transmit session `session`,
// and for the bank receive window and the receive session `session`.
void ConnectTransmitWindow(TransmitSession& session, TransmitWindow& window);
void ConnectReceiveWindow(ReceiveSession& session, ReceiveWindow& window);

// The write queue window and the transmit window as the running program has
// them: made (and kept in `windows`) when `queue` or `session` first
// announces anything, which then reaches the window as everything after it
// does (ConnectWriteQueueWindow, ConnectTransmitWindow); a run that writes
// or transmits nothing does not make them. Until then the connections end
// with `context`; `windows` must outlive them.
void ConnectWriteQueueWindowOnFirstUse(ProgramWriteQueue& queue, KeptWindows& windows,
                                       QObject& context);
void ConnectTransmitWindowOnFirstUse(TransmitSession& session, KeptWindows& windows,
                                     QObject& context);

// The phantom banks window's lists show what the phantom store `store` lists
// for them. Connecting again changes nothing; the connections end with the
// window's panel.
void ConnectPhantomBanksWindow(PhantomRows& store, PhantomBanksWindow& window);

// What the instrument sends beyond the edit buffer and the banks (the
// received-data announcer of the session's MIDI state) reaches the main
// window: the message for a short
// dump, the bank lists' refresh, the jobs waiting for an edit-buffer dump,
// the global settings (a dump is taken into the global settings, which
// announce it on the session's GlobalSettingsSignals; the global view takes
// single values) and the sample list; the bank receive's steps reach the
// session's receiver. Connecting again changes nothing; the connections end
// with `window` (DisconnectReceivedData: before it is taken apart).
void ConnectReceivedData(Session& session, EditorWindow& window);
void DisconnectReceivedData(Session& session, EditorWindow& window);
// The receive session `receiver` alone follows the bank receive's steps
// `received` announces; the connections end with `context`.
void ConnectReceiveSessionToDumps(ReceivedDataSignals& received, ReceiveSession& receiver,
                                  QObject& context);

// The global view redraws an edited value, shows a received dump's values
// and passes on the channel the editor followed, as `globals` announces
// them. Connecting again changes nothing; the connections end with `panel`.
void ConnectGlobalSettingsPanel(GlobalSettingsPanel& panel, GlobalSettingsSignals& globals);

// The MIDI setup window of `windows` is made on the first request of
// `setup` to show it and then connected in its place (ConnectMidiSetupWindow).
void ConnectMidiWindows(MidiSetupTimers& setup, MidiWindows& windows);
// `window` shows the state of `setup` as it changes and answers the
// requests to show it. Connecting again changes nothing; the connections
// end with `window`.
void ConnectMidiSetupWindow(MidiSetupTimers& setup, MidiSetupWindow& window);

}  // namespace carvelle
