#include "ui/app/ApplicationShell.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "format/MemoryPages.h"
#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "io/ResourceFiles.h"
#include "io/SettingsFiles.h"
#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "model/BankListSignals.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/PolySequencer.h"
#include "model/ProgramParameters.h"
#include "model/SnapshotStore.h"
#include "pictures/PictureBook.h"
#include "platform/MidiStartup.h"
#include "services/FileChooser.h"
#include "services/FileLoading.h"
#include "services/KnobFilm.h"
#include "services/LibraryStore.h"
#include "services/MidiPorts.h"
#include "services/MidiSetupTimers.h"
#include "services/PhantomRows.h"
#include "services/ProgramListViews.h"
#include "services/QuitSequence.h"
#include "services/SequencerClock.h"
#include "services/SettingsStore.h"
#include "services/Shortcuts.h"
#include "services/StartSteps.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/QtFileDialogs.h"
#include "ui/app/QuestionBox.h"
#include "ui/app/TopFrame.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/WriteWindow.h"
#include "ui/editor/PanelSequencerCursors.h"
#include "ui/globals/GlobalSetupHelpWindow.h"
#include "ui/keyboard/KeyboardWindows.h"
#include "ui/midi/MidiSetupWindow.h"
#include "ui/midi/MidiWindows.h"
#include "ui/midi/PopupNote.h"
#include "ui/sequencer/PolySequencerWindow.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/QtMenuPresenter.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

// The code-drawn pictures the main window asks for before its first frame,
// in the order it asks for them: the voice editor's first groups (lamp
// keys, the small keyboard, titles, panel ground, the instrument display),
// the button skins, the side woods its first paint shows, then what the
// panels draw in that paint (their buttons, the display's small screen and
// logo, the link lamp, the value fields' frame).
QStringList PicturesBeforeFirstFrame() {
  return {QStringLiteral("LED_px_rect_0"), QStringLiteral("uOct127drk"), QStringLiteral("pxf_ins1"),
          QStringLiteral("Img_Group_PX"),  QStringLiteral("MoLCD"),      QStringLiteral("LED_px_sqr_0"),
          QStringLiteral("pxf_ins2"),      QStringLiteral("ButtSlvR"),   QStringLiteral("ButtSlvL"),
          QStringLiteral("ButtSlvR18"),    QStringLiteral("ButtSlvL18"), QStringLiteral("SideWood_L"),
          QStringLiteral("SideWood_R"),    QStringLiteral("ButtDjL"),    QStringLiteral("ButtDjR"),
          QStringLiteral("MoLCD_sm"),      QStringLiteral("LcdLogo"),    QStringLiteral("LED_Ch0"),
          QStringLiteral("Px_Label_Cnt")};
}

using StartStep = StartSteps::StartStep;
using QuitStep = QuitSequence::QuitStep;

constexpr int kSequencerKind = 17;  // the voice editor's sequencer panels

// The computer keyboard: the key state the player polls, and the pop-up
// that shows its octave and velocity steps; the windows are those `windows`
// keeps.
void WireKeyboard(carvelle::MidiState& midi, carvelle::KeptWindows& windows) {
  carvelle::KeyStateWatcher::Install(midi);
  carvelle::InstallKeyboardWindows(midi, windows);
  QObject::connect(
      &midi.status_texts, &carvelle::StatusTexts::TextShown,
      [&midi, &windows](const QString& text) { PopupNote::Get(windows, midi)->ShowText(text); });
}

// The phantom banks: loaded after the SysEx header, written last at quit.
void WirePhantomBanks(StartSteps::Steps& start_steps, QuitSequence::Steps& quit,
                      PhantomRows& phantoms) {
  StartSteps::SetStartStep(start_steps, StartStep::kPhantomBanks,
                           [&phantoms] { return phantoms.StartUp(); });
  QuitSequence::SetQuitStep(quit, QuitStep::kSavePhantomBanks,
                            [&phantoms] { return phantoms.SaveAtQuit(); });
}

// The program lists' view mode: taken from the preferences as they are
// read, put back into them before they are written at quit.
void WireListViewMode(StartSteps::Steps& start_steps, QuitSequence::Steps& quit,
                      carvelle::IoState& io, ProgramListViews::ListState& list_views) {
  StartSteps::SetStartStep(start_steps, StartStep::kReadPreferences, [&io, &list_views] {
    const carvelle::Status read = EditorPreferences::ReadWritePref(io.preferences, true);
    ProgramListViews::TakeKeptViewMode(list_views, io.preferences);
    return read;
  });
  QuitSequence::SetQuitStep(quit, QuitStep::kWritePreferences, [&io, &list_views] {
    ProgramListViews::KeepViewMode(list_views, io.preferences);
    return EditorPreferences::ReadWritePref(io.preferences, false);
  });
}

void WireStartSteps(carvelle::Session& session, carvelle::PictureBook& pictures,
                    const ApplicationShell& shell, QObject* midi_owner,
                    const EditBufferSequencerClock* clock) {
  carvelle::MidiState& midi = session.midi();
  carvelle::IoState& io = session.io();
  SettingsStore::Files& settings = session.settings();
  StartSteps::Steps& steps = session.start_steps();
  UndoHistory& undo_history = session.edit_buffer().undo_history();
  StartSteps::SetStartStep(steps, StartStep::kUndoHistory, [&undo_history] {
    undo_history.Constructor();
    return carvelle::Status::Ok();
  });
  StartSteps::SetStartStep(steps, StartStep::kParameterQueue, [&midi] {
    midi.transport.ParameterQueue().Clear();
    return carvelle::Status::Ok();
  });
  StartSteps::SetStartStep(steps, StartStep::kKeyboardDefaults, [&midi] {
    midi.keyboard.midi_volume = static_cast<int>(carvelle::kDefaultVelocity);
    midi.keyboard.octave = KeyboardSettings::kDefaultOctave;
    return carvelle::Status::Ok();
  });
  StartSteps::SetStartStep(steps, StartStep::kReceiveType, [&midi] {
    midi.selection.receive_kind = -1;
    return carvelle::Status::Ok();
  });
  StartSteps::SetStartStep(steps, StartStep::kMidi, [&midi, &settings, midi_owner] {
    carvelle::MidiService* service = carvelle::NewSystemMidiService(midi_owner);
    return carvelle::ExplainMidiStart(MidiPorts::MidiInitialize(midi, settings, service), *service);
  });
  StartSteps::SetStartStep(
      steps, StartStep::kSequencerDrawing, [&session, &shell, &midi, midi_owner, clock] {
        EditorMemory::MakeSequencerDrawing(session.sequencer(), session.output(),
                                           session.edit_buffer());
        // The clock followers read the clock divide and the lengths through it.
        MidiConnection::SetSequencerClockSource(midi, clock);
        // The sequencer panels' play-step cursors, for the whole run.
        ConnectPanelSequencerCursors(midi.transport, midi_owner, [&shell](int layer) {
          const EditorWindow* window = shell.MainWindow();
          return window != nullptr ? window->VoicePanel(layer, kSequencerKind) : nullptr;
        });
        return carvelle::Status::Ok();
      });
  StartSteps::SetStartStep(steps, StartStep::kParameterTable, [&session] {
    ProgramParameters::BuildParameterTable(session.edit_buffer());
    return carvelle::Status::Ok();
  });
  StartSteps::SetStartStep(steps, StartStep::kEditBuffer, [&session, &io] {
    ProgramRecord& edit = session.edit_buffer().program();
    edit.InitializeFrom(BasicProgramA(io.resource_files));
    if (edit.OK()) return carvelle::Status::Ok();
    return carvelle::Status::Error(QStringLiteral("the basic program could not be loaded"));
  });
  StartSteps::SetStartStep(steps, StartStep::kSequencerModel, [&session] {
    EditorMemory::MakeEvlSeq(session.sequencer(), session.edit_buffer());
    return carvelle::Status::Ok();
  });
  StartSteps::SetStartStep(steps, StartStep::kKnobFilm, [&pictures, &io] {
    return KnobFilm::BuildKnobFilmFromResource(pictures, io);
  });
}

// The MIDI step fails only when there is no MIDI service at all.
QString MidiStepPrefix() {
  return QString::fromLatin1(StartSteps::StartStepName(StartStep::kMidi)) + QStringLiteral(": ");
}

// Runs `action` over `window` once its start-up intro has gone (from the
// event loop, so that nothing shows under the splash), or soon when it has
// already gone.
void WhenIntroGone(EditorWindow* window, const std::function<void()>& action) {
  if (window->IntroHasGone()) {
    QTimer::singleShot(0, window, action);
    return;
  }
  QObject::connect(window, &EditorWindow::IntroGone, window, action, Qt::QueuedConnection);
}

// The main window registers the window-bounds step itself.
void WireQuitSteps(QuitSequence::Steps& quit, carvelle::MidiState& midi,
                   SettingsStore::Files& settings) {
  QuitSequence::SetQuitStep(quit, QuitStep::kCloseMidi,
                            [&midi, &settings] { return MidiPorts::CloseMidi(midi, settings); });
}

// The snapshot list and its file (the session hands the list to the file
// side): every change marks the list for the quit-time write.
void WireSnapshots(SnapshotStore::Snapshots& snapshots, FileLoading::StoredFiles& stored_files) {
  carvelle::SnapshotSignals& announcer = snapshots.announcer;
  QObject::connect(&announcer, &carvelle::SnapshotSignals::ListChanged, &announcer,
                   [&stored_files] { stored_files.snapshots_modified = true; });
}

}  // namespace

ApplicationShell::ApplicationShell(carvelle::Session& session,
                                   carvelle::ParameterControls& controls,
                                   carvelle::KeptWindows& windows)
    : session_(session),
      controls_(controls),
      windows_(windows),
      sequencer_(std::make_unique<SequencerWindows>(windows.pictures(), session.midi(),
                                                    session.sequencer(), session.edit_buffer(),
                                                    session.questions(), session.commands())) {
  // The session has wired the model to the transport and the services to
  // what it receives; the parameter controls follow the parameter table.
  controls_.Follow(session_.edit_buffer());
  // The open poly sequencer window follows the program's announcements.
  carvelle::ConnectSequencerWindows(*sequencer_, session_.edit_buffer().display());
  WireKeyboard(session_.midi(), windows_);
  // The Yes/No box waits for the main window.
  carvelle::InstallQuestionBoxes(session_.questions(), nullptr);
  session_.questions().SetMenuPresenter(&menu_presenter_);
  session_.file_chooser().SetFileDialogs(&file_dialogs_);
  session_.stored_files().InstallQuitSteps(session_.quit_steps(), session_.banks());
  WireSnapshots(session_.snapshots(), session_.stored_files());
  WireStartSteps(session_, controls_.pictures(), *this, &midi_owner_, &sequencer_clock_);
  LibraryStore::WireStartAndQuit(session_.start_steps(), session_.quit_steps(), session_.library());
  WirePhantomBanks(session_.start_steps(), session_.quit_steps(), session_.phantoms());
  WireListViewMode(session_.start_steps(), session_.quit_steps(), session_.io(),
                   session_.list_views());
}

ApplicationShell::~ApplicationShell() {
  // Pictures still being drawn ahead need the application object.
  controls_.pictures().FinishDrawing();
  // The session outlives the shell: nothing in it points at the shell's
  // members once it has gone.
  session_.questions().SetMenuPresenter(nullptr);
  session_.file_chooser().SetFileDialogs(nullptr);
  MidiConnection::SetSequencerClockSource(session_.midi(), nullptr);
  QuitSequence::SetQuitStep(session_.quit_steps(), QuitStep::kCloseMidi, {});
}

void ApplicationShell::ConnectMenuRequests(EditorWindow& window) {
  QObject::connect(&window, &EditorWindow::UndoRequested, &window,
                   [this] { session_.edit_buffer().undo_history().FunctionUndo(); });
  QObject::connect(&window, &EditorWindow::RedoRequested, &window,
                   [this] { session_.edit_buffer().undo_history().FunctionRedo(); });
  QObject::connect(&window, &EditorWindow::SequencerSwitchRequested, &window, [this] {
    const int state = session_.edit_buffer().program().sequencer_state == 0 ? 1 : 0;
    ProgramParameters::SetSequencerOnOff(session_.edit_buffer(), 0, state, true);
  });
  // The switches record no undo step.
  QObject::connect(&window, &EditorWindow::ArpSwitchRequested, &window, [this](int layer) {
    ProgramParameters::ToggleArp(session_.edit_buffer(), layer);
  });
  QObject::connect(&window, &EditorWindow::SequencerWindowRequested, &window,
                   [this](int layer) { sequencer_->Show(layer); });
}

QStringList ApplicationShell::Start() {
  // The knob pictures are decoded on a worker while the steps before the
  // knob film run; that step takes them in.
  carvelle::ResourceFiles::BeginReadingKnobPictures(session_.io().resource_files);
  // So are the pictures the window asks for before its first frame; each is
  // taken in where it is first asked for.
  controls_.pictures().BeginDrawing(PicturesBeforeFirstFrame());
  // Files an earlier version left one folder deeper come up before any is read.
  QStringList problems = FolderFiles::MoveFilesFromNestedFolders();
  // The stored banks are read on a worker while the window is built: nothing
  // before the taking in below reads them.
  session_.stored_files().BeginBankFiles(session_.banks());
  // So is the phantom bank collection, taken in at its start step.
  session_.phantoms().BeginStartUp();
  problems << StartSteps::EventOpen(session_.start_steps(), session_.io(), session_.settings(),
                                    session_.midi());
  // The default banks a missing bank file falls back to are read while the
  // window is built: begun after the steps, whose report of the data files'
  // problems would wait for the read.
  session_.stored_files().BeginDefaultBanksWhenMissing(session_.io().resource_files);
  // Opening the main window's bank view loads the sample list.
  window_ = std::make_unique<EditorWindow>(session_, controls_, windows_);
  placer_ = std::make_unique<carvelle::WindowPlacer>(*window_);
  // Once the intro has gone, what start-up used and let go of (the splash,
  // the default banks, the files read) goes back to the system.
  WhenIntroGone(window_.get(), [] { carvelle::ReturnFreedPages(); });
  ConnectMenuRequests(*window_);
  ConnectMainWindowOutlets(*window_);
  problems << window_->BankLoadProblems()
           << session_.stored_files().WaitForBankFiles(
                  session_.banks(), session_.io().resource_files, session_.bank_signals());
  for (const QString& problem :
       carvelle::ResourceFiles::Problems(session_.io().resource_files)) {
    if (!problems.contains(problem)) problems.append(problem);
  }
  carvelle::InstallQuestionBoxes(session_.questions(), window_.get());
  window_->Place();
  // The stored banks are in: the bank view may be the one kept.
  window_->ShowKeptView();
  window_->show();
  // What the first frame does not show is made while the window system
  // maps the window: the frame is painted once the event loop runs.
  carvelle::MidiWindows* midi_windows = carvelle::CreateMidiWindows(
      session_.midi(), session_.questions(), session_.output(), window_.get());
  carvelle::ConnectMidiWindows(MidiSetupTimers::Get(session_.midi()), *midi_windows);
  // The top strip's "MIDI" button is lit while the setup window shows.
  QObject::connect(midi_windows, &carvelle::MidiWindows::SetupWindowMade, window_.get(),
                   [this, midi_windows] {
                     window_->TopFrameView()->FollowMidiSetup(midi_windows->SetupWindow());
                   });
  QObject::connect(midi_windows, &carvelle::MidiWindows::GlobalSetupRequested, window_.get(),
                   [this] { GlobalSetupHelpWindow::Open(windows_); });
  // The transfer windows are made when first used and live for the rest of
  // the run, hidden until used again.
  carvelle::ConnectTransmitWindowOnFirstUse(session_.transmit(), windows_, *window_);
  carvelle::ConnectWriteQueueWindowOnFirstUse(session_.write_queue(), windows_, *window_);
  WireQuitSteps(session_.quit_steps(), session_.midi(), session_.settings());
  FollowLibraryLoad();
  // Taken in already (something read the library while the window was
  // built): its problem goes with the others.
  const carvelle::Status library = session_.library().TakeLoadResult();
  if (!library.ok()) {
    problems << QString("%1: %2").arg(StartSteps::StartStepName(StartStep::kLibrary),
                                      library.reason());
  }
  return problems;
}

void ApplicationShell::FollowLibraryLoad() {
  if (!session_.library().LoadPending()) return;
  constexpr int kTickMs = 50;
  library_line_ = new QLabel(window_.get());
  library_line_->setObjectName(QStringLiteral("LibraryLoadLine"));
  library_line_->setAutoFillBackground(true);
  library_line_->setContentsMargins(6, 1, 6, 1);
  library_watch_.setInterval(kTickMs);
  QObject::connect(&library_watch_, &QTimer::timeout, [this] { LibraryLoadTick(); });
  library_watch_.start();
  ShowLibraryLoad();
  // The file is read once the window is on screen, not while it is built.
  QTimer::singleShot(0, window_.get(), [this] { session_.library().StartReading(); });
}

void ApplicationShell::ShowLibraryLoad() {
  if (library_line_ == nullptr) return;
  library_line_->setText(
      QString("Loading the library... %1%").arg(session_.library().LoadPercent()));
  library_line_->adjustSize();
  library_line_->move(0, window_->height() - library_line_->height());
  library_line_->show();
  library_line_->raise();
}

void ApplicationShell::LibraryLoadTick() {
  ProgramLibrary& library = session_.library();
  if (library.LoadPending() && !library.LoadReady()) {
    ShowLibraryLoad();
    return;
  }
  library_watch_.stop();
  delete library_line_;
  library.WaitForLoad();  // nothing left to wait for
  // The loaded names replace the default ones the bank view and the edit
  // buffer's display may show.
  for (int category = 0; category < ProgramLibrary::kCategories; ++category)
    emit session_.bank_signals().CategoryRenamed(category);
  const int shown = session_.edit_buffer().program().Cat();
  if (shown < ProgramLibrary::kCategories &&
      library.category_names[static_cast<size_t>(shown)] != LibraryStore::DefaultCategory(shown)) {
    window_->VoiceDisplay();
  }
  const carvelle::Status loaded = library.TakeLoadResult();
  if (loaded.ok()) return;
  const QStringList problems{
      QString("%1: %2").arg(StartSteps::StartStepName(StartStep::kLibrary), loaded.reason())};
  ReportWhenIntroGone(window_.get(), problems);
}

QString ApplicationShell::OfflineSentence() {
  return QStringLiteral(
      "Carvelle cannot reach the instrument because no MIDI service was found; it works offline "
      "(editing, banks, library, files), and MIDI > MIDI Setup is where to connect.");
}

bool ApplicationShell::OnlyMidiMissing(const QStringList& problems) {
  if (problems.isEmpty()) return false;
  const QString midi_step = MidiStepPrefix();
  return std::all_of(problems.begin(), problems.end(), [&midi_step](const QString& problem) {
    return problem.startsWith(midi_step);
  });
}

void ApplicationShell::ReportStartProblems(const QStringList& problems) {
  // A later start without MIDI says so in a line and the OFF-LINE
  // indicator; a box would have to be clicked away at every start.
  if (session_.io().preferences.file_found && OnlyMidiMissing(problems)) {
    EditorWindow* window = window_.get();
    WhenIntroGone(window, [window] { window->ShowFootLine(OfflineSentence()); });
    return;
  }
  ReportWhenIntroGone(window_.get(), problems);
}

std::unique_ptr<QMessageBox> ApplicationShell::ProblemBox(QWidget* parent, const QStringList& problems) {
  if (problems.isEmpty()) return nullptr;
  const QString midi_step = MidiStepPrefix();
  QStringList midi;
  QStringList others;
  for (const QString& problem : problems) {
    if (problem.startsWith(midi_step)) {
      midi << problem.mid(midi_step.size());
    } else {
      others << problem;
    }
  }
  QStringList parts;
  if (!midi.isEmpty()) parts << OfflineSentence();
  if (!others.isEmpty()) parts << "Carvelle started, but some of its parts are missing:\n\n" + others.join("\n");
  auto box = std::make_unique<QMessageBox>(others.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                                           QStringLiteral("Carvelle"), parts.join("\n\n"), QMessageBox::Ok, parent);
  if (!midi.isEmpty()) box->setDetailedText(midi.join("\n"));
  return box;
}

void ApplicationShell::ReportProblems(QWidget* parent, const QStringList& problems) {
  const std::unique_ptr<QMessageBox> box = ProblemBox(parent, problems);
  if (box == nullptr) return;
  box->exec();
}

void ApplicationShell::ReportWhenIntroGone(EditorWindow* window, const QStringList& problems) {
  WhenIntroGone(window, [window, problems] { ReportProblems(window, problems); });
}

void ApplicationShell::ConnectMainWindowOutlets(EditorWindow& window) {
  // Over the window in use: a box over the main window would raise it above
  // the window the user was working in.
  QObject::connect(&window, &EditorWindow::MessageToShow, &window, [&window](const QString& text) {
    QWidget* active = QApplication::activeWindow();
    QMessageBox::information(active != nullptr ? active : &window, QStringLiteral("Carvelle"),
                             text);
  });
  carvelle::Session& session = session_;
  carvelle::KeptWindows& windows = windows_;
  QObject::connect(&window, &EditorWindow::WriteDialogRequested, &window, [&session, &windows] {
    WriteWindow::Open(windows, session.midi(), session.banks(), session.edit_buffer(),
                      session.bank_signals(), session.output(), session.phantoms(),
                      session.questions(), session.library().category_names);
  });
}
