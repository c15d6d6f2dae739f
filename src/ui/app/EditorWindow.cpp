#include "ui/app/EditorWindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtDebug>
#include <algorithm>
#include <iterator>

#include "io/EditorPreferences.h"
#include "midi/MidiConnection.h"
#include "midi/OnlineCheck.h"
#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/ParameterLayout.h"
#include "model/ProgramParameters.h"
#include "services/CurrentSamples.h"
#include "services/EditBufferRequests.h"
#include "services/FileCommands.h"
#include "services/InstrumentSysex.h"
#include "services/LibraryImport.h"
#include "services/PhantomRows.h"
#include "services/ProgramExchange.h"
#include "services/QuitSequence.h"
#include "services/Session.h"
#include "ui/app/CreditRoll.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/PreferencesDialog.h"
#include "ui/app/SnapshotsWindow.h"
#include "ui/app/TopFrame.h"
#include "ui/app/WindowConnections.h"
#include "ui/app/WoodPanel.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/BankManagerWindow.h"
#include "ui/banks/StoredBankLists.h"
#include "ui/editor/GroupPanel.h"
#include "ui/generators/GeneratorPanelHooks.h"
#include "ui/generators/MorpherPanel.h"
#include "ui/generators/MousePad.h"
#include "ui/generators/OffspringLists.h"
#include "ui/generators/PadControl.h"
#include "ui/generators/PatchMaker.h"
#include "ui/globals/GlobalSettingsPanel.h"
#include "ui/globals/SampleSelectWindow.h"
#include "ui/keyboard/SplitPointWindow.h"
#include "ui/midi/MidiActivityLamps.h"
#include "ui/midi/MidiSetupWindow.h"
#include "ui/midi/OnlineIndicator.h"
#include "ui/templates/TemplateWindows.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/PageScrollArea.h"
#include "ui/widgets/RenameDialog.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui/widgets/param/ParameterControls.h"

using carvelle::EditorView;

namespace {

// The window's size before the preferences place it.
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 746;
// Timer periods.
constexpr int kEditBufferDelay = 100;
constexpr int kIntroDelay = 200;
// The request type of the instrument's edit buffer.
constexpr int kEditBufferRequest = 6;
// The display's place for a program taken from no slot of the banks.
constexpr char kNotInABank[] = "- Not in a Bank -";
// The top frame's height at open and in every layout; the lower layer
// container's top and the layer containers' height.
constexpr int kFrameHeightAtOpen = 24;
constexpr int kFrameHeight = 26;
constexpr int kLayerBTop = 370;
constexpr int kLayerHeight = 344;
// The display group (the imitation of the instrument's display).
constexpr int kDisplayGroup = 24;
constexpr int kLastParameterGroup = 23;
// Byte of the split point.
constexpr int kSplitPoint = 409;
// How long the line at the window's foot stays when not clicked away.
constexpr int kFootLineMs = 30000;
// The editor views a restart may come back to besides the voice view.
constexpr EditorView kKeptViews[] = {EditorView::kBanks, EditorView::kMorpher,
                                     EditorView::kGenetics, EditorView::kGlobals};

// Shows the editor's MIDI channel in the MIDI setup window while it is open.
void ShowChannelInMidiSetup(int channel) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* setup = qobject_cast<MidiSetupWindow*>(widget);
    if (setup == nullptr) setup = widget->findChild<MidiSetupWindow*>();
    if (setup != nullptr && setup->isVisible()) setup->channel_selector->SetChannel(channel);
  }
}

// Writes the settings files of the generator views that were shown this
// run; every failure is said.
carvelle::Status SaveGeneratorSettings(MorpherPanel* morpher, OffspringLists* genetics) {
  QStringList failures;
  if (morpher != nullptr) {
    if (const carvelle::Status status = morpher->Hooks().SaveForQuit(); !status.ok()) failures << status.reason();
  }
  if (genetics != nullptr) {
    if (const carvelle::Status status = genetics->Hooks().SaveForQuit(); !status.ok()) failures << status.reason();
  }
  if (failures.isEmpty()) return carvelle::Status::Ok();
  return carvelle::Status::Error(failures.join(QLatin1Char('\n')));
}

// The keys whose commands must not take a key press from a text field.
bool IsTextEditingShortcut(const QKeyEvent* key) {
  if (!(key->modifiers() & Qt::ControlModifier)) return false;
  switch (key->key()) {
    case Qt::Key_C: case Qt::Key_V: case Qt::Key_A:
    case Qt::Key_W: case Qt::Key_N: case Qt::Key_F:
      return true;
    default:
      return false;
  }
}

bool IsTextField(const QWidget* widget) {
  if (widget == nullptr) return false;
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
  return qobject_cast<const QTextEdit*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

}  // namespace

EditorWindow::EditorWindow(carvelle::Session& session, carvelle::ParameterControls& controls,
                           carvelle::KeptWindows& windows, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      controls_(controls),
      windows_(windows),
      area_(new QWidget(this)),
      menu_(new MainMenuBar(this)),
      edp_b_(new LayerContainer(controls.pictures(), controls.drawn(), session.parameters(),
                                session.io().preferences, session.banks(), session.bank_loader(),
                                session.bank_signals(), session.output(), session.sequencer(),
                                session.samples(), session.edit_buffer(), session.questions(),
                                area_)),
      edp_a_(new LayerContainer(controls.pictures(), controls.drawn(), session.parameters(),
                                session.io().preferences, session.banks(), session.bank_loader(),
                                session.bank_signals(), session.output(), session.sequencer(),
                                session.samples(), session.edit_buffer(), session.questions(),
                                area_)),
      dspl_(new TopFrame(controls.pictures(), session.midi(), area_)),
      wood_l_(new WoodPanel(controls.pictures(), area_)),
      wood_r_(new WoodPanel(controls.pictures(), area_)),
      intro_(nullptr),
      templates_(controls.pictures(), controls.drawn(), session.edit_buffer(),
                 session.file_chooser(), session.banks(), session.samples(),
                 session.library().category_names) {
  setObjectName(QStringLiteral("EditX"));
  setWindowTitle(QStringLiteral("Carvelle"));
  resize(kDesignWidth, kDesignHeight);
  setMenuBar(menu_);
  area_->setAutoFillBackground(true);
  QPalette ground = area_->palette();
  ground.setColor(QPalette::Window, QColor(0x20, 0x21, 0x24));
  area_->setPalette(ground);
  // The editor area never gets smaller than a whole page of both layers:
  // a smaller window scrolls it, so nothing of the page is out of reach.
  area_scroll_ = new PageScrollArea(this);
  area_scroll_->setObjectName(QStringLiteral("EditAreaScroll"));
  area_scroll_->setFocusPolicy(Qt::NoFocus);
  area_scroll_->setPalette(ground);
  area_scroll_->SetPage(area_, PageAreaSize());
  // The foot line, while it shows, goes under the area: a column of the two.
  auto* body = new QWidget(this);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(area_scroll_);
  setCentralWidget(body);
  // The smallest window shows the whole menu bar and the top strip's height
  // above the area's horizontal scroll bar.
  setMinimumSize(menu_->sizeHint().width(),
                 menu_->sizeHint().height() + kFrameHeight +
                     area_scroll_->horizontalScrollBar()->sizeHint().height());

  // The right panel paints the right-hand wood.
  wood_r_->wood_type = 1;
  edp_a_->SetFrame(dspl_, wood_l_);
  edp_b_->SetFrame(dspl_, wood_l_);
  intro_ = new CreditRoll(this);
  // The bank view opens hidden; opening it loads the stored banks.
  prbk_ = new BankListsPanel(
      controls_.pictures(), session_.io().resource_files, session_.stored_files(), session_.midi(),
      session_.output(), session_.edit_buffer(), session_.bank_loader(), session_.bank_signals(),
      session_.samples(), session_.list_views(), session_.library(), session_.exchange(),
      session_.questions(), session_.commands(), windows_, area_);
  prbk_->SetSidePanel(wood_l_);
  prbk_->hide();
  // The global view waits hidden beside the editor area until first shown.
  glbc_ = new GlobalSettingsPanel(controls_.pictures(), controls_.settings(), session_.midi(),
                                  session_.io().preferences, session_.global_settings_signals(),
                                  session_.edit_buffer(), session_.output(),
                                  session_.received_global_settings(), session_.questions(), area_);
  // Each connection check that finds the instrument asks for the settings
  // the global view still lacks.
  connect(&dspl_->OnlineTimer(), &QTimer::timeout, glbc_, &GlobalSettingsPanel::InstrumentChecked);
  connect(glbc_, &GlobalSettingsPanel::MidiChannelFollowed, this, &ShowChannelInMidiSetup);
  // The morpher and genetics views are made when first asked for (Morpher,
  // SndMut).

  edit_buffer_request_timer_.setSingleShot(true);
  edit_buffer_request_timer_.setInterval(kEditBufferDelay);
  connect(&edit_buffer_request_timer_, &QTimer::timeout, this, &EditorWindow::RequestEditBuffer);
  intro_timer_.setSingleShot(true);
  intro_timer_.setInterval(kIntroDelay);
  connect(&intro_timer_, &QTimer::timeout, this, &EditorWindow::IntroTimerAction);

  connect(dspl_, &TopFrame::PageChosen, this, &EditorWindow::GroupsChanged);
  connect(dspl_, &TopFrame::VoiceViewWanted, this, [this] {
    if (views_.DisplayView() != EditorView::kVoice) views_.OrganizeEdit(EditorView::kVoice);
  });

  RegisterSeams();
  AddMenuHandlers();
  qApp->installEventFilter(this);
  EventOpen();
}

EditorWindow::~EditorWindow() {
  qApp->removeEventFilter(this);
  ForgetSeams();
}

SnapshotsWindow* EditorWindow::Snapshots() const { return snapshots_.data(); }

void EditorWindow::RegisterSeams() {
  carvelle::ConnectBankLists(*prbk_, session_.bank_signals());
  carvelle::ConnectGlobalSettingsPanel(*glbc_, session_.global_settings_signals());
  carvelle::ConnectMainWindow(*this, session_, windows_);
  carvelle::ConnectReceivedData(session_, *this);
  carvelle::Transport& transport = session_.midi().transport;
  connect(&transport, &carvelle::Transport::ActivityChanged, dspl_->MidiLamps(),
          &MidiActivityLamps::ShowActivity);
  connect(&transport, &carvelle::Transport::OnlineCheckStarted, dspl_->StatOnLine(),
          &OnlineIndicator::StartOnlineTimer);
  // Every command of the controls, the shortcut keys, the group panels'
  // buttons and the phantom banks is carried out here.
  const auto run = [this](const carvelle::CommandMessage& message) { RunCommandMessage(message); };
  connect(&session_.commands(), &carvelle::Commands::Requested, this, run);
  connect(&session_.midi().key_commands, &carvelle::Commands::Requested, this, run);
  connect(&session_.phantoms(), &PhantomRows::CommandRequested, this, run);
  connect(dspl_, &TopFrame::CommandRequested, this, run);

  connect(&session_.phantoms(), &PhantomRows::RenameRequested, this, [this](int slot) {
    RenameDialog::Get(session_.questions(), session_.library().category_names)
        ->SetRenamePhan(session_.phantoms(), slot);
  });

  // The group panels' displays open the rename dialog on the edit buffer,
  // the split-point window and the sample browser.
  for (LayerContainer* layer : {edp_a_, edp_b_}) {
    connect(layer, &LayerContainer::RenameRequested, this, [this](const QString& code) {
      RenameDialog::Get(session_.questions(), session_.library().category_names)
          ->SetRename(session_.edit_buffer().program(), 0, 0, code);
    });
    connect(layer, &LayerContainer::CommandRequested, this, run);
    connect(layer, &LayerContainer::SplitWindowRequested, this, [this](int left, int top) {
      SplitPointWindow::OpenAt(windows_, session_.midi(), session_.edit_buffer(), left, top);
    });
    connect(layer, &LayerContainer::SampleBrowserRequested, this,
            [this](int layer_shown, int instrument) {
              SampleSelectWindow::Open(
                  controls_.drawn(), windows_, session_.midi(), session_.output(),
                  session_.edit_buffer(), session_.io().preferences, session_.samples(),
                  session_.exchange(), session_.questions(), layer_shown, instrument);
            });
  }

  connect(intro_, &CreditRoll::MainWindowDue, this, [this] {
    show();
    raise();
  });
  connect(intro_, &CreditRoll::FirstRequestDue, this,
          [this] { edit_buffer_request_timer_.start(); });
  connect(intro_, &CreditRoll::HelpRequested, this, [this] { RunCommand(carvelle::Command::kShowHelp); });

  QuitSequence::Steps& quit = session_.quit_steps();
  QuitSequence::SetQuitStep(quit, QuitSequence::QuitStep::kWindowBounds, [this] {
    StoreBounds();
    return carvelle::Status::Ok();
  });
  QuitSequence::SetQuitStep(quit, QuitSequence::QuitStep::kSaveGeneratorSettings,
                            [this] { return SaveGeneratorSettings(morpher_, snd_mut_); });
  carvelle::TemplateWindows::Install(quit, templates_, windows_);
}

void EditorWindow::ForgetSeams() {
  carvelle::DisconnectMainWindow(*this, session_);
  carvelle::DisconnectReceivedData(session_, *this);
  session_.commands().disconnect(this);
  session_.midi().key_commands.disconnect(this);
  disconnect(&session_.phantoms(), &PhantomRows::CommandRequested, this, nullptr);
  QuitSequence::Steps& quit = session_.quit_steps();
  QuitSequence::SetQuitStep(quit, QuitSequence::QuitStep::kWindowBounds, &carvelle::Status::Ok);
  QuitSequence::SetQuitStep(quit, QuitSequence::QuitStep::kSaveGeneratorSettings,
                            &carvelle::Status::Ok);
  carvelle::TemplateWindows::Uninstall(quit, templates_, windows_);
  PatchMaker::CloseAll(windows_);
  MousePad::CloseAll(windows_);
}

void EditorWindow::EventOpen() {
  dspl_->SetBounds(dspl_->x(), dspl_->y(), dspl_->width(), kFrameHeightAtOpen);
  edp_a_->InitializeEdit(0);
  edp_b_->InitializeEdit(1);
  // A new window shows no view until the switch below.
  views_.ForgetShownView();
  views_.ResizeAll();
  session_.edit_buffer().program().DisplaySound();
  GroupsChanged(0);
  if (QAction* debug = menu_->Item(QStringLiteral("HelpDebugNRPN"))) debug->setVisible(false);
  intro_->raise();
}

QSize EditorWindow::FullPageSize() const {
  const QSize area = PageAreaSize();
  return QSize(area.width(), menu_->sizeHint().height() + area.height())
      .expandedTo(QSize(kDesignWidth, kDesignHeight));
}

QSize EditorWindow::PageAreaSize() const {
  // The first page is the widest: the instrument panels with the display
  // panel beside them, between the wooden sides; both layers below the strip.
  const ProgramParameters::ParameterTable& parameters = session_.parameters();
  const int width =
      parameters.group_widths[1] + parameters.group_widths[kDisplayGroup] + 2 * WoodPanel::kWidth;
  return QSize(std::max(width, kDesignWidth), kLayerBTop + kLayerHeight);
}

void EditorWindow::Place() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // Before the window is first shown its frame is unknown; this is a
  // title bar and borders of the common window managers.
  const QMargins frame = isVisible() ? carvelle::FrameOf(*this) : carvelle::kFrameEstimate;
  // Where the window system places windows itself, only the size is ours.
  const bool placed_by_system = carvelle::WindowSystemPlacesWindows();
  const EditorPreferences::Preferences& preferences = session_.io().preferences;
  if (!EditorPreferences::HasSavedSize(preferences)) {
    const QRect inner = EditorPreferences::FirstWindowPlace(available, FullPageSize(), frame);
    resize(inner.size());
    // A window manager places a new window by its frame's corner.
    if (!placed_by_system) move(inner.topLeft() - QPoint(frame.left(), frame.top()));
  } else {
    // Where it was left, on the screen that holds its centre; the inner
    // rectangle is placed as it was kept, whatever frame the window manager
    // draws around it.
    QList<QRect> screens{available};
    for (const QScreen* each : QGuiApplication::screens()) {
      if (each != screen) screens << each->availableGeometry();
    }
    const QRect normal = EditorPreferences::RestoredPlace(EditorPreferences::SavedPlace(preferences),
                                                          preferences.window_state, screens, frame)
                             .normal;
    if (placed_by_system) {
      resize(normal.size());
    } else {
      setGeometry(normal);
    }
  }
  // Shown as it was left: the rectangle set above is what un-maximising and
  // leaving full screen return to.
  switch (preferences.window_state) {
    case EditorPreferences::WindowState::kNormal:
      break;
    case EditorPreferences::WindowState::kMaximized:
      setWindowState(Qt::WindowMaximized);
      break;
    case EditorPreferences::WindowState::kFullScreen:
      normal_bounds_ = geometry();
      setWindowState(Qt::WindowFullScreen);
      menuBar()->setVisible(false);
      break;
  }
}

void EditorWindow::ShowKeptView() {
  const EditorPreferences::Preferences& preferences = session_.io().preferences;
  GroupsChanged(static_cast<int>(preferences.shown_page));
  const EditorView view = carvelle::EditorViewOfNumber(preferences.shown_view);
  if (std::find(std::begin(kKeptViews), std::end(kKeptViews), view) != std::end(kKeptViews)) {
    ShowView(view);
  }
}

void EditorWindow::SetFullScreen(bool on) {
  if (on) {
    if (!isFullScreen()) normal_bounds_ = geometry();
    showFullScreen();
  } else if (isFullScreen()) {
    showNormal();
    // The restore may keep the full-screen size: back to the bounds before.
    if (normal_bounds_.isValid()) setGeometry(normal_bounds_);
  }
  menuBar()->setVisible(!isFullScreen());
}

void EditorWindow::StoreBounds() const {
  // The bounds kept are those leaving full screen or un-maximising returns to.
  const QRect bounds = isFullScreen() && normal_bounds_.isValid() ? normal_bounds_ : normalGeometry();
  EditorPreferences::Preferences& preferences = session_.io().preferences;
  preferences.window_left = bounds.left();
  preferences.window_top = bounds.top();
  preferences.window_width = bounds.width();
  preferences.window_height = bounds.height();
  using State = EditorPreferences::WindowState;
  preferences.window_state = isFullScreen() ? State::kFullScreen
                             : isMaximized() ? State::kMaximized
                                             : State::kNormal;
  preferences.shown_view = carvelle::EditorViewNumber(views_.DisplayView());
  preferences.shown_page = std::max(dspl_->ShownPage(), 0);
}

void EditorWindow::SetBoundsAt(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
}

void EditorWindow::SetSize(int width, int height) { resize(width, height); }

// Start-up and activation.

void EditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_once_) return;
  shown_once_ = true;
  intro_timer_.start();  // the intro runs once per run
}

void EditorWindow::IntroTimerAction() {
  if (intro_started_) return;
  intro_started_ = true;
  intro_timer_.stop();
  intro_->ShowIntro(width(), height());
  RunAfterIntro();
}

void EditorWindow::RunAfterIntro() {
  if (!intro_started_ || !intro_->isHidden() || intro_gone_) return;
  intro_gone_ = true;
  emit IntroGone();
}

void EditorWindow::RequestEditBuffer() {
  InstrumentSysex::DumpRequest(session_.midi(), kEditBufferRequest, 0, 0);
}

bool EditorWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) EventActivate();
  return QMainWindow::event(event);
}

void EditorWindow::EventActivate() {
  if (SplitPointWindow::IsOpen(windows_)) SplitPointWindow::CloseIfOpen(windows_);
  if (!block_first_redraw) edit_buffer_request_timer_.start();
  block_first_redraw = false;
  setFocus();
}

void EditorWindow::ReportMissingEditBuffer() {
  const carvelle::EditBufferJobMarks& jobs = session_.edit_buffer_requests().Jobs();
  if (jobs.add_to_library || jobs.add_to_phantom || jobs.copy_to_clipboard) {
    ShowMessage(QStringLiteral("Check connection."));
  }
  if (jobs.save_to_file || jobs.open_write) {
    ShowMessage(QStringLiteral("Check connection."));
  }
  if (jobs.open_write) emit WriteDialogRequested();
}

void EditorWindow::AddToLibrary() {
  // The bank manager shows the library: a missing one is created (and so
  // opens), a hidden one stays hidden.
  BankManagerWindow* manager = BankManagerWindow::Access(windows_, session_);
  QString note;
  const carvelle::Status added =
      LibraryImport::LoadProgramSingleToLib(session_.library(), session_.library_signals(),
                                            session_.edit_buffer().program().Data(), &note);
  const QString& message = LibraryImport::MessageOf(added, note);
  if (!message.isEmpty()) ShowMessage(message);
  manager->DisplayCategories();
}

void EditorWindow::AddToPhantom() {
  const ProgramRecord& edit = session_.edit_buffer().program();
  (void)session_.phantoms().ExeAddCurrentProg(edit.TrimName(), edit.Cat(), true);
}

void EditorWindow::OpenWriteDialog() { emit WriteDialogRequested(); }

void EditorWindow::CopyToClipboard() {
  session_.library().CopyAddOneProgram(session_.edit_buffer().program(), true);
}

void EditorWindow::SaveToFile(const QByteArray& dump, const QString& name) {
  (void)FileCommands::SaveSingleProgramAs(session_.file_chooser(), dump, name);
}

void EditorWindow::SaveSamples(const QByteArray& message) {
  // A damaged list is dropped as any damaged message is; the table and the
  // files keep what they had.
  if (const carvelle::Status saved = session_.samples().Save(session_.banks(), message);
      !saved.ok()) {
    qWarning().noquote() << saved.reason();
    return;
  }
  if (SampleSelectWindow* browser = SampleSelectWindow::Existing(windows_)) browser->ReceivedSam();
}

// The global view.

void EditorWindow::ShowGlobalSettings() { ShowView(EditorView::kGlobals); }

// Views and pages.

MorpherPanel* EditorWindow::Morpher() {
  if (morpher_ == nullptr) {
    // Hidden, away from the editor area, until the view switch places it;
    // its pad shows the pads' layer sync as it is now.
    morpher_ = new MorpherPanel(
        controls_.pictures(), controls_.drawn(), session_.parameters(), session_.edit_buffer(),
        session_.midi(), session_.edit_buffer_requests(), session_.library(), session_.exchange(),
        session_.questions(), session_.commands(), windows_, area_);
    morpher_->setGeometry(-179, -38, 162, 117);
    morpher_->hide();
    morpher_->Hooks().SetPadSync(session_.edit_buffer().sync_switches().pad_layers_linked);
  }
  return morpher_;
}

OffspringLists* EditorWindow::SndMut() {
  if (snd_mut_ == nullptr) {
    snd_mut_ = new OffspringLists(
        controls_.pictures(), controls_.drawn(), session_.parameters(), session_.edit_buffer(),
        session_.midi(), session_.edit_buffer_requests(), session_.library(), session_.exchange(),
        session_.offspring(), session_.questions(), session_.commands(), windows_, area_);
    snd_mut_->setGeometry(1036, -57, 172, 117);
    snd_mut_->hide();
    snd_mut_->Hooks().SetPadSync(session_.edit_buffer().sync_switches().pad_layers_linked);
  }
  return snd_mut_;
}

void EditorWindow::ShowView(EditorView view) {
  using carvelle::EditorPart;
  if (view == EditorView::kMorpher) (void)Morpher();
  if (view == EditorView::kGenetics) (void)SndMut();
  EditorPart part = EditorPart::kLayerA;
  switch (view) {
    case EditorView::kNone: return;
    case EditorView::kVoice: break;
    case EditorView::kBanks: part = EditorPart::kBanks; break;
    case EditorView::kMorpher: part = EditorPart::kMorpher; break;
    case EditorView::kGenetics: part = EditorPart::kGenetics; break;
    case EditorView::kGlobals: part = EditorPart::kGlobals; break;
  }
  if (views_.Has(part)) views_.OrganizeEdit(view);
}

void EditorWindow::GroupsChanged(int page) {
  // The page's places first: switching to the voice view arranges the
  // panels for them, so no panel of another page is shown on the way.
  ParameterLayout::ConstructGroupLefts(session_.parameters(), page);
  dspl_->ShowPage(page);
  if (views_.DisplayView() != EditorView::kVoice) {
    views_.OrganizeEdit(EditorView::kVoice);
    return;
  }
  edp_a_->ArrangeMe(0);
  edp_b_->ArrangeMe(0);
}

void EditorWindow::RefreshGroups() {
  if (views_.DisplayView() != EditorView::kVoice) return;
  edp_a_->ArrangeMe(0);
  edp_b_->ArrangeMe(0);
  edp_a_->RefreshMe();
  edp_b_->RefreshMe();
}

void EditorWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A new layout closes the intro and about panel; its timers run on.
  if (!intro_->isHidden()) intro_->HideMe();
}

// The line at the window's foot.

void EditorWindow::ShowFootLine(const QString& text) {
  if (foot_line_ == nullptr) {
    // In the column under the scroll area: the area is laid out above it
    // (the bank lists end above it) and takes the room back when it goes.
    foot_line_ = new QLabel(centralWidget());
    foot_line_->setObjectName(QStringLiteral("FootLine"));
    foot_line_->setAutoFillBackground(true);
    foot_line_->setContentsMargins(6, 1, 6, 1);
    foot_line_->setWordWrap(true);
    centralWidget()->layout()->addWidget(foot_line_);
    foot_line_timer_.setSingleShot(true);
    foot_line_timer_.setInterval(kFootLineMs);
    connect(&foot_line_timer_, &QTimer::timeout, this, &EditorWindow::FootLineTimerAction);
  }
  foot_line_->setText(text);
  foot_line_->show();
  // Meanwhile the area may be that much shorter than a whole page, so that
  // a window of a page's height shows the line without scrolling the area.
  foot_line_room_ = foot_line_->heightForWidth(area_scroll_->width());
  views_.FitAreaToView();
  foot_line_timer_.start();
}

void EditorWindow::FootLineTimerAction() {
  foot_line_timer_.stop();
  if (foot_line_ == nullptr) return;
  foot_line_->hide();
  foot_line_room_ = 0;
  views_.FitAreaToView();
}

bool EditorWindow::WheelOverControl(QPoint at) const {
  const QWidget* viewport = area_scroll_->viewport();
  for (const QWidget* w = viewport->childAt(at); w != nullptr && w != viewport;
       w = w->parentWidget()) {
    const QPoint inside = w->mapFrom(viewport, at);
    if (const auto* panel = qobject_cast<const GroupPanel*>(w)) {
      return panel->WheelTurnsControlAt(inside.x(), inside.y());
    }
    if (const auto* globals = qobject_cast<const GlobalSettingsPanel*>(w)) {
      return globals->FindControl(inside.x(), inside.y()) >= 0;
    }
  }
  return false;
}

// The edit buffer in the voice view.

void EditorWindow::VoiceDisplay() {
  ProgramRecord& edit = session_.edit_buffer().program();
  LayerContainer::Panel* lcd_a = edp_a_->GroupPanelAt(kDisplayGroup);
  LayerContainer::Panel* lcd_b = edp_b_->GroupPanelAt(kDisplayGroup);
  const carvelle::ProgramSelection& selection = session_.midi().selection;
  // The current slot names the program only while the edit buffer was taken
  // from it; a program from a file, a snapshot or the library is in no bank.
  const QString place =
      session_.edit_buffer().IsFromSlot(selection.current_bank, selection.current_program)
          ? carvelle::FormatPrg(selection.current_bank, selection.current_program)
          : QString::fromLatin1(kNotInABank);
  lcd_a->SetLcd(edit.TrimName(), edit.Category(session_.library().category_names), place);
  lcd_b->SetLcd(edit.LayerNameB(), QString(), QString());
  for (LayerContainer* layer : {edp_a_, edp_b_}) {
    for (int group = 1; group <= kLastParameterGroup; ++group) {
      LayerContainer::Panel* panel = layer->GroupPanelAt(group);
      if (panel->panel_shown) panel->ShowEditBuffer();
    }
  }
  lcd_a->ShowEditBuffer();
  for (int kind : {1, 2}) {
    for (LayerContainer* layer : {edp_a_, edp_b_}) layer->GroupPanelAt(kind)->ShowSampleChoice();
  }
  lcd_a->ZoneSSetValue(0, edit.data_bytes[kSplitPoint]);
}

GroupPanel* EditorWindow::VoicePanel(int layer, int kind) const {
  const LayerContainer* container = layer == 0 ? edp_a_ : edp_b_;
  return container->GroupPanelAt(kind);
}

void EditorWindow::SetMenuUndo(const QString& caption) {
  if (QAction* item = menu_->Item(QStringLiteral("EditUndo"))) item->setText(caption);
}

void EditorWindow::SetMenuRedo(const QString& caption) {
  if (QAction* item = menu_->Item(QStringLiteral("EditRedo"))) item->setText(caption);
}

void EditorWindow::ShowPadSync(bool on) {
  if (MousePad* pad = MousePad::Existing(windows_)) pad->Pad()->SetValue(on);
  if (snd_mut_ != nullptr) snd_mut_->Pad()->SetValue(on);
  if (morpher_ != nullptr) morpher_->Pad()->SetValue(on);
}

void EditorWindow::ShowMessage(const QString& text) { emit MessageToShow(text); }

// Keys, closing and the text-field guard.

void EditorWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Home) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    SetFullScreen(false);
    QMainWindow::keyPressEvent(event);
    return;
  }
  if (!carvelle::HandToShortcuts(session_.midi(), *event, false)) QMainWindow::keyPressEvent(event);
}

QStringList EditorWindow::BankLoadProblems() const { return prbk_->BankHolder()->LoadProblems(); }

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_ && event->type() == QEvent::Resize) views_.ResizeAll();
  // A wheel turn that a control took (and let pass on, as the controls do)
  // does not scroll the page as well.
  if (event->type() == QEvent::Wheel && watched == area_scroll_->viewport() &&
      WheelOverControl(static_cast<QWheelEvent*>(event)->position().toPoint())) {
    event->accept();
    return true;
  }
  // A click on the foot line puts it away.
  if (foot_line_ != nullptr && watched == foot_line_ && event->type() == QEvent::MouseButtonPress)
    FootLineTimerAction();
  if (watched == intro_ && event->type() == QEvent::Hide) RunAfterIntro();
  // A text field keeps its editing keys: the override hands the key to it
  // instead of to a menu command of the same key.
  if (event->type() == QEvent::ShortcutOverride && IsTextField(qobject_cast<QWidget*>(watched)) &&
      IsTextEditingShortcut(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (QuitSequence::EventCancelClose(session_.questions(), session_.quit_steps(), session_.io(),
                                     session_.settings(), session_.midi())) {
    event->ignore();
    return;
  }
  StoreBounds();
  event->accept();
  // Everything is saved. The quit asks every window shown to close and
  // stays when one refuses, as the tool windows that only hide on a close
  // do: they go out of sight first.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->hide();
  }
  QCoreApplication::quit();
}
