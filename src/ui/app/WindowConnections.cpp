#include "ui/app/WindowConnections.h"

#include <functional>
#include <memory>
#include <vector>

#include "midi/ReceivedDataSignals.h"
#include "model/BankListSignals.h"
#include "model/ParameterSignals.h"
#include "model/ProgramDisplay.h"
#include "model/SnapshotSignals.h"
#include "services/BankLoaderSignals.h"
#include "services/BankReceive.h"
#include "services/BankTransmit.h"
#include "services/GlobalSettings.h"
#include "services/GlobalSettingsSignals.h"
#include "services/LibrarySignals.h"
#include "services/MidiSetupTimers.h"
#include "services/PhantomRows.h"
#include "services/ProgramListViews.h"
#include "services/ProgramWriteQueue.h"
#include "services/Session.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/SnapshotsWindow.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/BankManagerWindow.h"
#include "ui/banks/PhantomBanksPanel.h"
#include "ui/banks/PhantomBanksWindow.h"
#include "ui/banks/ReceiveWindow.h"
#include "ui/banks/StagedBanksWindow.h"
#include "ui/banks/TransmitWindow.h"
#include "ui/banks/WriteQueueWindow.h"
#include "ui/diagnostics/DumpCompareWindow.h"
#include "ui/editor/VoicePanelCalls.h"
#include "ui/globals/GlobalSettingsPanel.h"
#include "ui/midi/MidiSetupWindow.h"
#include "ui/midi/MidiWindows.h"
#include "ui/sequencer/PolySequencerWindow.h"
#include "ui/templates/TemplateWindows.h"
#include "ui/widgets/ManagerListsLink.h"

namespace carvelle {

void ConnectMainWindow(EditorWindow& window, Session& session, KeptWindows& windows) {
  UndoCaptions& captions = session.undo_captions();
  QObject::connect(&captions, &UndoCaptions::UndoCaptionChanged, &window,
                   &EditorWindow::SetMenuUndo);
  QObject::connect(&captions, &UndoCaptions::RedoCaptionChanged, &window,
                   &EditorWindow::SetMenuRedo);

  // After the parameter controls (connected when they follow the table), so
  // that they hold the program's values before the panels draw them.
  ParameterSignals& parameters = session.edit_buffer().parameter_signals();
  QObject::connect(&parameters, &ParameterSignals::ProgramReplaced, &window,
                   &EditorWindow::VoiceDisplay);

  // The voice editor's panels draw each changed value and the editor's
  // switches; also after the parameter controls.
  FollowPanelAnnouncements(session.edit_buffer(), window, [&window](int layer, int kind) {
    return window.VoicePanel(layer, kind);
  });

  ProgramDisplay& display = session.edit_buffer().display();
  QObject::connect(&display, &ProgramDisplay::ProgramShown, &window,
                   [&templates = window.Templates()] { templates.UpdateAll(); });
  QObject::connect(&display, &ProgramDisplay::PadSyncChanged, &window, &EditorWindow::ShowPadSync);
  QObject::connect(&display, &ProgramDisplay::DumpChecked, &window,
                   [&windows](const QByteArray& reference, const QByteArray& dump) {
                     if (DumpCompareWindow* compare = DumpCompareWindow::Existing(windows)) {
                       compare->CompareMEM(reference);
                       compare->CompareMEM(dump);
                     }
                   });

  // After the main window's own bank lists (connected as it is built).
  BankListSignals& banks = session.bank_signals();
  const auto manager_link = [&windows]() -> ManagerListsLink* {
    BankManagerWindow* manager = BankManagerWindow::Get(windows);
    return manager != nullptr ? manager->ListsLink() : nullptr;
  };
  QObject::connect(&banks, &BankListSignals::BankChanged, &window, [manager_link](int bank) {
    if (ManagerListsLink* link = manager_link()) link->UpdateProgramBanks(bank);
  });
  QObject::connect(&banks, &BankListSignals::ListViewModeChanged, &window,
                   [manager_link](int mode) {
                     if (ManagerListsLink* link = manager_link()) link->ChangeView(mode);
                   });
  ConnectLibraryCounts(session.library_signals(), window, windows);
}

void ConnectLibraryCounts(LibrarySignals& library, QObject& context, KeptWindows& windows) {
  // Queued: a change made in the middle of a list's own editing is shown
  // once that editing is done.
  QObject::connect(
      &library, &LibrarySignals::ContentsChanged, &context,
      [&windows] {
        if (BankManagerWindow* manager = BankManagerWindow::Get(windows)) manager->LibraryChanged();
      },
      Qt::QueuedConnection);
}

void DisconnectMainWindow(EditorWindow& window, Session& session) {
  QObject::disconnect(&session.undo_captions(), nullptr, &window, nullptr);
  QObject::disconnect(&session.edit_buffer().parameter_signals(), nullptr, &window, nullptr);
  QObject::disconnect(&session.edit_buffer().display(), nullptr, &window, nullptr);
  QObject::disconnect(&session.bank_signals(), nullptr, &window, nullptr);
  QObject::disconnect(&session.library_signals(), nullptr, &window, nullptr);
}

void ConnectBankLists(BankListsPanel& lists, BankListSignals& banks) {
  QObject::connect(&banks, &BankListSignals::BankChanged, &lists,
                   &BankListsPanel::UpdateProgramBanks);
  QObject::connect(&banks, &BankListSignals::ProgramSelected, &lists,
                   &BankListsPanel::SelectProgram);
  QObject::connect(&banks, &BankListSignals::ListViewModeChanged, &lists,
                   &BankListsPanel::ChangeView);
  QObject::connect(&banks, &BankListSignals::CategoryRenamed, &lists,
                   &BankListsPanel::CategoryRenamed);
}

void ConnectManagerLists(ManagerListsLink& link, QObject& context, BankListSignals& banks) {
  QObject::connect(&banks, &BankListSignals::BankChanged, &context,
                   [&link](int bank) { link.UpdateProgramBanks(bank); });
  QObject::connect(&banks, &BankListSignals::ListViewModeChanged, &context,
                   [&link](int mode) { link.ChangeView(mode); });
}

void ConnectSequencerWindows(SequencerWindows& windows, ProgramDisplay& display) {
  QObject::connect(&display, &ProgramDisplay::ProgramShown, &windows, [&windows] {
    if (PolySequencerWindow* open = windows.Open()) open->SequencerSetValueAll();
  });
  QObject::connect(&display, &ProgramDisplay::StepRangeChanged, &windows, [&windows] {
    if (PolySequencerWindow* open = windows.Open()) open->MarkStepRange();
  });
  QObject::connect(&display, &ProgramDisplay::SequencerTrackChanged, &windows, [&windows] {
    if (PolySequencerWindow* open = windows.Open()) open->ShowCurrentTrack();
  });
}

void ConnectSnapshotsWindow(SnapshotsWindow& window, SnapshotSignals& snapshots) {
  QObject::connect(&snapshots, &SnapshotSignals::SnapshotAdded, &window,
                   &SnapshotsWindow::SnapAdded);
}

void ConnectBankLoaderWindow(KeptWindows& windows, MidiState& midi, FileChooser::Chooser& chooser,
                             BankLoaderSignals& loader, BankListSignals& bank_lists,
                             TransferStaging::StagingBanks& staging, ProgramLibrary& library,
                             TransmitSession& transmit, Questions& questions, EditBuffer& edit) {
  QObject::disconnect(&loader, &BankLoaderSignals::BanksLoaded, &loader, nullptr);
  QObject::disconnect(&loader, &BankLoaderSignals::SysexLoaded, &loader, nullptr);
  QObject::connect(&loader, &BankLoaderSignals::BanksLoaded, &loader,
                   [&windows, &midi, &chooser, &loader, &bank_lists, &staging, &library, &transmit,
                    &questions, &edit](const QByteArray& data, const QString& status, int bank) {
                     StagedBanksWindow::Get(windows, midi, chooser, loader, bank_lists, staging,
                                            library, transmit, questions, edit)
                         .LoadBanksToBanks(data, status, bank);
                   });
  QObject::connect(
      &loader, &BankLoaderSignals::SysexLoaded, &loader,
      [&windows, &midi, &chooser, &loader, &bank_lists, &staging, &library, &transmit, &questions,
       &edit](const QList<QByteArray>& dumps, const QString& status, int bank) {
        StagedBanksWindow::Get(windows, midi, chooser, loader, bank_lists, staging, library,
                               transmit, questions, edit)
            .LoadSysexToBanks(dumps, status, bank);
      });
}

namespace {

// The tables below are all that makes these windows on first use: an
// announcement of the session that is not listed in its window's table
// makes no window, and every emission of it before the window is made (by
// another listed one) is lost. A new signal the window follows goes here.
//
// Calls pair(signal, slot) for each announcement of the program write queue
// and the write queue window's slot that shows it.
template <class Pair>
void WriteQueuePairs(Pair&& pair) {
  pair(&ProgramWriteQueue::FirstLineChanged, &WriteQueueWindow::SetFirstLine);
  pair(&ProgramWriteQueue::SecondLineChanged, &WriteQueueWindow::SetSecondLine);
  pair(&ProgramWriteQueue::ListCleared, &WriteQueueWindow::ClearList);
  pair(&ProgramWriteQueue::ListRowAdded, &WriteQueueWindow::AddListRow);
  pair(&ProgramWriteQueue::DoneVisibleChanged, &WriteQueueWindow::SetDoneVisible);
  pair(&ProgramWriteQueue::OkVisibleChanged, &WriteQueueWindow::SetOkVisible);
  pair(&ProgramWriteQueue::SpoolPeriodChanged, &WriteQueueWindow::SetSpoolPeriod);
  pair(&ProgramWriteQueue::ExpandedChanged, &WriteQueueWindow::SetExpanded);
  // Direct: the fill that asks for the window waits for its close.
  pair(&ProgramWriteQueue::ShowRequested, &WriteQueueWindow::ShowModal);
  pair(&ProgramWriteQueue::CloseRequested, &WriteQueueWindow::CloseWindow);
}

// The same for the bank transmit session and the transmit window.
template <class Pair>
void TransmitPairs(Pair&& pair) {
  pair(&TransmitSession::TitleChanged, &TransmitWindow::SetTitle);
  pair(&TransmitSession::ProgressChanged, &TransmitWindow::SetProgress);
  pair(&TransmitSession::StatusChanged, &TransmitWindow::SetStatus);
  pair(&TransmitSession::SpoolPeriodChanged, &TransmitWindow::SetSpoolPeriod);
  pair(&TransmitSession::StartEnabledChanged, &TransmitWindow::SetStartEnabled);
  // Direct: ShowAndSend waits for the window's close.
  pair(&TransmitSession::ShowRequested, &TransmitWindow::ShowModal);
  pair(&TransmitSession::CloseRequested, &TransmitWindow::CloseWindow);
}

// What the first-use connections of one window share: the kept window (made
// when missing), its lasting connections, and the first-use connections to
// end once it is made.
template <class Window>
struct FirstUse {
  std::function<Window&()> get;
  std::function<void(Window&)> connect;
  std::vector<QMetaObject::Connection> connections;
};

// Connects `signal` of `sender` so that the first emission of it, or of any
// other signal connected with the same `first_use`, gets the window, makes
// its lasting connections and ends the first-use connections; that emission
// then reaches the window's `slot` as the later ones do. The connection
// ends with `context`.
template <class Window, class Sender, class Slot, class... Args>
void OnFirstUse(Sender& sender, void (Sender::*signal)(Args...), Slot slot,
                const std::shared_ptr<FirstUse<Window>>& first_use, QObject& context) {
  first_use->connections.push_back(QObject::connect(
      &sender, signal, &context, [&sender, signal, slot, first_use](Args... args) {
        Window& window = first_use->get();
        // Made before this emission, a lasting connection has it reach the
        // window already (the connection is unique: none is made twice).
        const bool reaches =
            !QObject::connect(&sender, signal, &window, slot, Qt::UniqueConnection);
        first_use->connect(window);
        for (const QMetaObject::Connection& connection : first_use->connections) {
          QObject::disconnect(connection);
        }
        if (!reaches) std::invoke(slot, window, args...);
      }));
}

// The kept `Window` of `source` made when `source` first announces any of
// the signals `pairs` lists, then connected for good by `connect_window`; that
// first announcement reaches it too.
template <class Window, class Source, class Pairs>
void ConnectOnFirstUse(Source& source, KeptWindows& windows, QObject& context,
                       void (*connect_window)(Source&, Window&), Pairs pairs) {
  auto first_use = std::make_shared<FirstUse<Window>>();
  first_use->get = [&source, &windows]() -> Window& { return Window::Get(windows, source); };
  first_use->connect = [&source, connect_window](Window& window) { connect_window(source, window); };
  pairs([&source, &first_use, &context](auto signal, auto slot) {
    OnFirstUse<Window>(source, signal, slot, first_use, context);
  });
}

}  // namespace

void ConnectWriteQueueWindow(ProgramWriteQueue& queue, WriteQueueWindow& window) {
  WriteQueuePairs([&queue, &window](auto signal, auto slot) {
    QObject::connect(&queue, signal, &window, slot, Qt::UniqueConnection);
  });
}

void ConnectTransmitWindow(TransmitSession& session, TransmitWindow& window) {
  TransmitPairs([&session, &window](auto signal, auto slot) {
    QObject::connect(&session, signal, &window, slot, Qt::UniqueConnection);
  });
}

void ConnectWriteQueueWindowOnFirstUse(ProgramWriteQueue& queue, KeptWindows& windows,
                                       QObject& context) {
  ConnectOnFirstUse<WriteQueueWindow>(queue, windows, context, &ConnectWriteQueueWindow,
                                      [](auto&& pair) { WriteQueuePairs(pair); });
}

void ConnectTransmitWindowOnFirstUse(TransmitSession& session, KeptWindows& windows,
                                     QObject& context) {
  ConnectOnFirstUse<TransmitWindow>(session, windows, context, &ConnectTransmitWindow,
                                    [](auto&& pair) { TransmitPairs(pair); });
}

void ConnectReceiveWindow(ReceiveSession& session, ReceiveWindow& window) {
  const auto connect = [&session, &window](auto signal, auto slot) {
    QObject::connect(&session, signal, &window, slot, Qt::UniqueConnection);
  };
  connect(&ReceiveSession::HeadingChanged, &ReceiveWindow::SetHeading);
  connect(&ReceiveSession::ProgressMaximumChanged, &ReceiveWindow::SetProgressMaximum);
  connect(&ReceiveSession::ProgressChanged, &ReceiveWindow::SetProgress);
  connect(&ReceiveSession::StatusChanged, &ReceiveWindow::SetStatus);
  connect(&ReceiveSession::SliderMoved, &ReceiveWindow::SetSlider);
  connect(&ReceiveSession::DelayLabelChanged, &ReceiveWindow::SetDelayLabel);
  connect(&ReceiveSession::ShowRequested, &ReceiveWindow::ShowWindow);
  connect(&ReceiveSession::CloseRequested, &ReceiveWindow::CloseWindow);
}

void ConnectPhantomBanksWindow(PhantomRows& store, PhantomBanksWindow& window) {
  PhantomBanksPanel* panel = window.Panel();
  const auto connect = [&store, panel](auto signal, auto slot) {
    QObject::connect(&store, signal, panel, slot, Qt::UniqueConnection);
  };
  connect(&PhantomRows::BankListChanged, &PhantomBanksPanel::ShowBankList);
  connect(&PhantomRows::SlotListChanged, &PhantomBanksPanel::ShowSlotList);
  connect(&PhantomRows::SlotRowChanged, &PhantomBanksPanel::ShowSlotRow);
  connect(&PhantomRows::SlotSelectionChanged, &PhantomBanksPanel::ShowSlotSelection);
}

// Received data.

void ConnectReceivedData(Session& session, EditorWindow& window) {
  // Each announcement reaches the window once, however often it connects:
  // a job served twice would add a program twice.
  DisconnectReceivedData(session, window);
  ReceivedDataSignals& received = session.midi().received_data;
  const auto connect = [&received, &window](auto signal, auto slot) {
    QObject::connect(&received, signal, &window, slot);
  };
  // Direct: the dump handler goes on once the box was closed.
  connect(&ReceivedDataSignals::MessageRequested, &EditorWindow::ShowMessage);
  connect(&ReceivedDataSignals::EditBufferForLibrary, &EditorWindow::AddToLibrary);
  connect(&ReceivedDataSignals::EditBufferForPhantom, &EditorWindow::AddToPhantom);
  connect(&ReceivedDataSignals::EditBufferForWriteDialog, &EditorWindow::OpenWriteDialog);
  connect(&ReceivedDataSignals::EditBufferForClipboard, &EditorWindow::CopyToClipboard);
  connect(&ReceivedDataSignals::EditBufferForFile, &EditorWindow::SaveToFile);
  connect(&ReceivedDataSignals::EditBufferJobsTimedOut, &EditorWindow::ReportMissingEditBuffer);
  connect(&ReceivedDataSignals::SampleNamesReceived, &EditorWindow::SaveSamples);
  QObject::connect(&received, &ReceivedDataSignals::BankReceived, &window,
                   [&banks = session.bank_signals()](int bank) {
                     ProgramListViews::UpdateProgramBanks(banks, bank);
                   });
  QObject::connect(
      &received, &ReceivedDataSignals::GlobalsDumpReceived, &window,
      [&received = session.received_global_settings(), &globals = session.global_settings_signals(),
       &output = session.output()](const QByteArray& message) {
        GlobalSettings::MainDump(received, globals, output, message);
      });
  QObject::connect(&received, &ReceivedDataSignals::GlobalValueReceived, window.GlbC(),
                   &GlobalSettingsPanel::MainParameter);
  ConnectReceiveSessionToDumps(received, session.receiver(), window);
}

void DisconnectReceivedData(Session& session, EditorWindow& window) {
  ReceivedDataSignals& received = session.midi().received_data;
  QObject::disconnect(&received, nullptr, &window, nullptr);
  QObject::disconnect(&received, nullptr, window.GlbC(), nullptr);
}

void ConnectReceiveSessionToDumps(ReceivedDataSignals& received, ReceiveSession& receiver,
                                  QObject& context) {
  QObject::connect(
      &received, &ReceivedDataSignals::ReceiveProgressed, &context,
      [&receiver](int value, const QString& status) { receiver.ReceiveProgress(value, status); });
  QObject::connect(
      &received, &ReceivedDataSignals::ReceiveRequestDue, &context,
      [&receiver](int type, int bank, int program) { receiver.FireRequest(type, bank, program); });
  QObject::connect(&received, &ReceivedDataSignals::ReceiveFinished, &context,
                   [&receiver] { receiver.CloseReceive(); });
}

// The global view.

void ConnectGlobalSettingsPanel(GlobalSettingsPanel& panel, GlobalSettingsSignals& globals) {
  const auto connect = [&globals, &panel](auto signal, auto slot) {
    QObject::connect(&globals, signal, &panel, slot, Qt::UniqueConnection);
  };
  connect(&GlobalSettingsSignals::ValueChanged, &GlobalSettingsPanel::ShowValue);
  // In this order: a dump shows the channel before its values.
  connect(&GlobalSettingsSignals::ChannelFollowed, &GlobalSettingsPanel::ShowMidiChannel);
  connect(&GlobalSettingsSignals::ValuesReceived, &GlobalSettingsPanel::DisplayMain);
}

// The MIDI setup window.

void ConnectMidiWindows(MidiSetupTimers& setup, MidiWindows& windows) {
  QObject::connect(&setup, &MidiSetupTimers::ShowSetupRequested, &windows, &MidiWindows::ShowSetup,
                   Qt::UniqueConnection);
  QObject::connect(&windows, &MidiWindows::SetupWindowMade, &windows,
                   [&setup, &windows] {
                     // From now on the window answers the requests itself.
                     QObject::disconnect(&setup, &MidiSetupTimers::ShowSetupRequested, &windows,
                                         &MidiWindows::ShowSetup);
                     ConnectMidiSetupWindow(setup, *windows.SetupWindow());
                   });
}

void ConnectMidiSetupWindow(MidiSetupTimers& setup, MidiSetupWindow& window) {
  const auto connect = [&setup, &window](auto signal, auto slot) {
    QObject::connect(&setup, signal, &window, slot, Qt::UniqueConnection);
  };
  connect(&MidiSetupTimers::SetupStateChanged, &MidiSetupWindow::SetupStateChanged);
  connect(&MidiSetupTimers::PortsListed, &MidiSetupWindow::PortsListed);
  connect(&MidiSetupTimers::ShowSetupRequested, &MidiSetupWindow::ShowSetup);
}

}  // namespace carvelle
