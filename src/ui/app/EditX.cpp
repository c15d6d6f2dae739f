#include "ui/app/EditX.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QtDebug>

#include "format/SessionState.h"
#include "io/Preferences_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/N_o_t_e_s.h"
#include "model/Declaration_Module.h"
#include "model/VerU_Module.h"
#include "model/VerU_Par_Module.h"
#include "services/Add_MIDI_Module.h"
#include "services/Additions_Module.h"
#include "services/App.h"
#include "services/Bank_Module.h"
#include "services/Declaration_Module_Shell.h"
#include "services/EditBufferTarget.h"
#include "services/FileH.h"
#include "services/File_Manager.h"
#include "services/Global_Module.h"
#include "services/LibraryImport.h"
#include "services/NewLibrary_Module.h"
#include "services/Program_Module.h"
#include "services/Sample_Module.h"
#include "services/Ulm_MIDI_Module.h"
#include "ui/app/EditACon.h"
#include "ui/app/IntroCon.h"
#include "ui/app/MenuEdit.h"
#include "ui/app/PrefWin.h"
#include "ui/app/TopFrame.h"
#include "ui/app/Wood_Class.h"
#include "ui/banks/BankLista_cont.h"
#include "ui/banks/PRBK_cont.h"
#include "ui/banks/P_BANK.h"
#include "ui/banks/writesnd.h"
#include "ui/editor/Group_Class.h"
#include "ui/generators/GeneratorPanelHooks.h"
#include "ui/generators/MorpherCont.h"
#include "ui/generators/MousePad.h"
#include "ui/generators/PatchMaker.h"
#include "ui/generators/SndMutCont.h"
#include "ui/globals/Glob_Con.h"
#include "ui/globals/SampleWin.h"
#include "ui/keyboard/SplitW.h"
#include "ui/midi/MIDIIndicator.h"
#include "ui/midi/MidiSetupWindow.h"
#include "ui/midi/OnLineClass.h"
#include "ui/templates/TemplateWindows.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/renwin.h"

namespace {

// The window's size before the preferences place it.
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 746;
// The window's size limit outside full screen.
constexpr int kMaximumWidth = 3000;
constexpr int kMaximumHeight = 1050;
// The frame around the window before the window manager has told it.
constexpr QMargins kFrameEstimate(4, 30, 4, 4);
// Timer periods.
constexpr int kEditBufferDelay = 100;
constexpr int kIntroDelay = 200;
// The edit-buffer jobs wait as long as a whole edit-buffer dump takes to
// arrive over a slow MIDI link.
constexpr int kEditBufferDumpSize = 4688;
// The request type of the instrument's edit buffer.
constexpr int kEditBufferRequest = 6;
// The top frame's height at open and in every layout; the layer
// containers' tops and height.
constexpr int kFrameHeightAtOpen = 24;
constexpr int kFrameHeight = 26;
constexpr int kLayerATop = 26;
constexpr int kLayerBTop = 370;
constexpr int kLayerHeight = 344;
// The display group (the imitation of the instrument's display).
constexpr int kDisplayGroup = 24;
constexpr int kLastParameterGroup = 23;
// Byte of the split point.
constexpr int kSplitPoint = 409;

// The main window while it lives.
struct MainWindow {
  EditX* g_instance = nullptr;
};
MainWindow& S() { return carvelle::SessionState::Of<MainWindow>(); }

// Shows the editor's MIDI channel in the MIDI setup window while it is open.
void ShowChannelInMidiSetup(int channel) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* setup = qobject_cast<MidiSetupWindow*>(widget);
    if (setup == nullptr) setup = widget->findChild<MidiSetupWindow*>();
    if (setup != nullptr && setup->isVisible()) setup->MChannel->SetChannel(channel);
  }
}

// Writes the settings files of the generator views that were shown this
// run; every failure is said.
carvelle::Status SaveGeneratorSettings(MorpherCont* morpher, SndMutCont* genetics) {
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

EditX::EditX(QWidget* parent)
    : QMainWindow(parent),
      area_(new QWidget(this)),
      menu_(new MenuEdit(this)),
      edp_b_(new EditACon(area_)),
      edp_a_(new EditACon(area_)),
      dspl_(new TopFrame(area_)),
      wood_l_(new Wood_Class(area_)),
      wood_r_(new Wood_Class(area_)),
      intro_(nullptr) {
  S().g_instance = this;
  setObjectName(QStringLiteral("EditX"));
  setWindowTitle(QStringLiteral("Carvelle"));
  setMinimumSize(380, 64);
  setMaximumSize(kMaximumWidth, kMaximumHeight);
  resize(kDesignWidth, kDesignHeight);
  setMenuBar(menu_);
  area_->setAutoFillBackground(true);
  QPalette ground = area_->palette();
  ground.setColor(QPalette::Window, QColor(0x20, 0x21, 0x24));
  area_->setPalette(ground);
  setCentralWidget(area_);

  // The right panel paints the right-hand wood.
  wood_r_->woodType = 1;
  edp_a_->SetFrame(dspl_, wood_l_);
  edp_b_->SetFrame(dspl_, wood_l_);
  intro_ = new IntroCon(this);
  // The bank view opens hidden; opening it loads the stored banks.
  prbk_ = new PRBK_cont(area_);
  prbk_->SetSidePanel(wood_l_);
  prbk_->hide();
  // The global view waits hidden beside the editor area until first shown.
  glbc_ = new Glob_Con(area_);
  // Each connection check that finds the instrument asks for the settings
  // the global view still lacks.
  connect(&dspl_->TimerONLINE(), &QTimer::timeout, glbc_, &Glob_Con::InstrumentChecked);
  connect(glbc_, &Glob_Con::MidiChannelFollowed, this, &ShowChannelInMidiSetup);
  // The morpher and genetics views are made when first asked for (Morpher,
  // SndMut).

  timer1_.setSingleShot(true);
  timer1_.setInterval(kEditBufferDelay);
  connect(&timer1_, &QTimer::timeout, this, &EditX::Timer1Action);
  timer_intr_.setSingleShot(true);
  timer_intr_.setInterval(kIntroDelay);
  connect(&timer_intr_, &QTimer::timeout, this, &EditX::TimerIntrAction);
  timer_ed_.setSingleShot(true);
  timer_ed_.setInterval(carvelle::ReplyTimeoutMs(kEditBufferDumpSize));
  connect(&timer_ed_, &QTimer::timeout, this, &EditX::TimerEDAction);

  TopFrame::Links frame_links;
  frame_links.groups_changed = [this](int page) { GroupsChanged(page); };
  frame_links.voice_shown = [] { return VerU_FunctionsModule::State().Display_Type == kVoiceView; };
  frame_links.show_voice = [] { VerU_FunctionsModule::OrganizeEdit(kVoiceView, 0); };
  dspl_->SetLinks(frame_links);

  // Over the window in use: a box over the main window would raise it above
  // the window the user was working in.
  message_ = [this](const QString& text) {
    QWidget* active = QApplication::activeWindow();
    QMessageBox::information(active != nullptr ? active : this, QStringLiteral("Carvelle"), text);
  };
  open_url_ = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  write_dialog_ = [] { writesnd::Open(); };

  RegisterSeams();
  AddMenuHandlers();
  qApp->installEventFilter(this);
  EventOpen();
}

EditX::~EditX() {
  qApp->removeEventFilter(this);
  ForgetSeams();
  if (S().g_instance == this) S().g_instance = nullptr;
}

EditX* EditX::Get() { return S().g_instance; }

void EditX::RegisterSeams() {
  VerU_FunctionsModule::SetHost(this);
  carvelle::ProgramViews::SetEditor(this);
  carvelle::ProgramViews::SetUndoMenu(this);
  Program_Module::SetDumpRoutingTarget(this);
  carvelle::Transport& transport = MIDI_Module::ProgramTransport();
  connect(&transport, &carvelle::Transport::ActivityChanged, dspl_->MIndi(),
          &MIDIIndicator::ShowActivity);
  connect(&transport, &carvelle::Transport::OnlineCheckStarted, dspl_->StatOnLine(),
          &OnLineClass::StartOnlineTimer);
  carvelle::SetCommandHandler(
      [this](const carvelle::CommandMessage& message) { RunCommandMessage(message); });
  Add_MIDI_Module::SetAnswerTimerStarter([this] { timer_ed_.start(); });

  connect(&FileH::Phantoms(), &PhantomClass::RenameRequested, this,
          [](int slot) { renwin::Get()->SetRenamePhan(slot); });

  // The group panels' displays open the rename dialog on the edit buffer,
  // the split-point window and the sample browser.
  for (EditACon* layer : {edp_a_, edp_b_}) {
    connect(layer, &EditACon::RenameRequested, this,
            [](const QString& code) { renwin::Get()->SetRename(Declaration_Module::State().EVL_EDIT, 0, 0, code); });
    connect(layer, &EditACon::SplitWindowRequested, this, &SplitW::OpenAt);
    connect(layer, &EditACon::SampleBrowserRequested, this, &SampleWin::Open);
  }

  IntroCon::Links intro_links;
  intro_links.show_main_window = [this] {
    show();
    raise();
  };
  intro_links.start_first_request = [this] { timer1_.start(); };
  intro_->SetLinks(intro_links);

  Additions_Module::SetQuitStep(Additions_Module::QuitStep::kWindowBounds, [this] {
    StoreBounds();
    return carvelle::Status::Ok();
  });
  Additions_Module::SetQuitStep(Additions_Module::QuitStep::kSaveGeneratorSettings,
                                [this] { return SaveGeneratorSettings(morpher_, snd_mut_); });
  carvelle::TemplateWindows::Install();
  carvelle::EditBufferTarget::Default().main_parameter = [this](int n, int v) { glbc_->MainParameter(n, v); };
}

void EditX::ForgetSeams() {
  if (VerU_FunctionsModule::Host() == this) VerU_FunctionsModule::SetHost(nullptr);
  if (carvelle::ProgramViews::Editor() == this) carvelle::ProgramViews::SetEditor(nullptr);
  if (carvelle::ProgramViews::UndoMenu() == this) carvelle::ProgramViews::SetUndoMenu(nullptr);
  if (Program_Module::DumpTarget() == this) Program_Module::SetDumpRoutingTarget(nullptr);
  carvelle::SetCommandHandler(nullptr);
  Add_MIDI_Module::SetAnswerTimerStarter(nullptr);
  Additions_Module::SetQuitStep(Additions_Module::QuitStep::kWindowBounds, &carvelle::Status::Ok);
  Additions_Module::SetQuitStep(Additions_Module::QuitStep::kSaveGeneratorSettings, &carvelle::Status::Ok);
  carvelle::TemplateWindows::Uninstall();
  carvelle::EditBufferTarget::Default().main_parameter = nullptr;
  PatchMaker::CloseAll();
  MousePad::CloseAll();
}

void EditX::EventOpen() {
  dspl_->setBounds(dspl_->x(), dspl_->y(), dspl_->width(), kFrameHeightAtOpen);
  edp_a_->InitializeEdit(0);
  edp_b_->InitializeEdit(1);
  // A new window shows no view until the switch below.
  VerU_FunctionsModule::State().Display_Type = 0;
  VerU_FunctionsModule::ResizeAll();
  Declaration_Module::State().EVL_EDIT.Display_Sound();
  GroupsChanged(0);
  if (QAction* debug = menu_->Item(QStringLiteral("HelpDebugNRPN"))) debug->setVisible(false);
  intro_->raise();
}

QSize EditX::FullPageSize() const {
  // The first page is the widest: the instrument panels with the display
  // panel beside them, between the wooden sides; both layers below the strip.
  const int width = VerU_Module::Table().GrpWidth[1] + VerU_Module::Table().GrpWidth[kDisplayGroup] +
                    2 * Declaration_Module::State().Wood_Width;
  const int height = menu_->sizeHint().height() + kLayerBTop + kLayerHeight;
  return QSize(width, height).expandedTo(QSize(kDesignWidth, kDesignHeight));
}

void EditX::Place() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // Before the window is first shown its frame is unknown; this is a
  // title bar and borders of the common window managers.
  const QMargins frame =
      isVisible() ? QMargins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                             frameGeometry().right() - geometry().right(),
                             frameGeometry().bottom() - geometry().bottom())
                  : kFrameEstimate;
  QRect inner;
  if (!Preferences_Module::HasSavedSize()) {
    inner = Preferences_Module::FirstWindowPlace(available, FullPageSize(), frame);
  } else {
    // The saved size, centred on the main screen's free area.
    inner = geometry().translated(-available.topLeft());
    Preferences_Module::SetEditXposition(&inner, available.size());
    inner.translate(available.topLeft());
    QList<QRect> screens;
    for (const QScreen* each : QGuiApplication::screens()) screens << each->availableGeometry();
    inner = Preferences_Module::OnScreenPlace(inner, frame, screens, available);
  }
  // A window manager places a new window by its frame's corner.
  resize(inner.size());
  move(inner.topLeft() - QPoint(frame.left(), frame.top()));
}

void EditX::SetFullScreen(bool on) {
  if (on) {
    if (!isFullScreen()) normal_bounds_ = geometry();
    // Full screen covers the whole screen, beyond the normal size limit.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
  } else if (isFullScreen()) {
    showNormal();
    setMaximumSize(kMaximumWidth, kMaximumHeight);
    // The restore may keep the full-screen size: back to the bounds before.
    if (normal_bounds_.isValid()) setGeometry(normal_bounds_);
  }
  menuBar()->setVisible(!isFullScreen());
}

void EditX::StoreBounds() const {
  const QRect bounds = geometry();
  Preferences_Module::State().ED_WIN_L = bounds.left();
  Preferences_Module::State().ED_WIN_T = bounds.top();
  Preferences_Module::State().ED_WIN_W = bounds.width();
  Preferences_Module::State().ED_WIN_H = bounds.height();
}

void EditX::setBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
}

void EditX::setSize(int width, int height) { resize(width, height); }

QUrl EditX::HelpAddress() { return QUrl(IntroCon::WebAddress() + QStringLiteral("/help")); }

// Start-up and activation.

void EditX::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_once_) return;
  shown_once_ = true;
  timer_intr_.start();  // the intro runs once per run
}

void EditX::TimerIntrAction() {
  if (intro_started_) return;
  intro_started_ = true;
  timer_intr_.stop();
  intro_->ShowIntro(width(), height());
  RunAfterIntro();
}

void EditX::WhenIntroGone(std::function<void()> action) {
  after_intro_.push_back(std::move(action));
  RunAfterIntro();
}

void EditX::RunAfterIntro() {
  if (!intro_started_ || !intro_->isHidden() || after_intro_.empty()) return;
  // From the event loop: an action may open a modal box.
  for (std::function<void()>& action : after_intro_) QTimer::singleShot(0, this, std::move(action));
  after_intro_.clear();
}

void EditX::Timer1Action() { Ulm_MIDI_Module::DumpRequest(kEditBufferRequest, 0, 0); }

bool EditX::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) EventActivate();
  return QMainWindow::event(event);
}

void EditX::EventActivate() {
  if (Declaration_Module::State().Win_split) {
    if (close_split_) {
      close_split_();
    } else {
      SplitW::CloseIfOpen();
    }
  }
  if (!blockEDR) timer1_.start();
  blockEDR = false;
  setFocus();
}

void EditX::TimerEDAction() {
  if (Add_MIDI_Module::Jobs().WRITE_ADD_toLIB || Add_MIDI_Module::Jobs().WRITE_ADD_toPHAN ||
      Add_MIDI_Module::Jobs().WRITE_ADD_toCOPY) {
    ShowMessage(QStringLiteral("Check connection."));
  }
  if (Add_MIDI_Module::Jobs().WRITE_ADD_toSAVE || Add_MIDI_Module::Jobs().WRITE_ADD_toWRITE) {
    ShowMessage(QStringLiteral("Check connection."));
  }
  if (Add_MIDI_Module::Jobs().WRITE_ADD_toWRITE && write_dialog_) write_dialog_();
  Add_MIDI_Module::Reset();
}

void EditX::AddToLibrary() {
  // The bank manager shows the library: a missing one is created (and so
  // opens), a hidden one stays hidden.
  P_BANK* manager = P_BANK::Access();
  QString note;
  const carvelle::Status added = LibraryImport::LoadProgramSingleToLib(Declaration_Module::State().EVL_EDIT.getData(), &note);
  const QString& message = LibraryImport::MessageOf(added, note);
  if (!message.isEmpty()) ShowMessage(message);
  manager->DisplayCats();
}

void EditX::AddToPhantom() {
  const PX_program& edit = Declaration_Module::State().EVL_EDIT;
  (void)FileH::Phantoms().ExeAddCurrentProg(edit.trimName(), edit.Cat(), true);
}

void EditX::OpenWriteDialog() {
  if (write_dialog_) write_dialog_();
}

void EditX::CopyToClipboard() { NewLibrary_Module::State().PLIB.CopyAddOneProgram(Declaration_Module::State().EVL_EDIT, true); }

void EditX::SaveToFile(const QByteArray& dump, const QString& name) {
  (void)File_Manager::SaveSingleProgramAs(dump, name);
}

void EditX::MainDump(const QByteArray& message) { Global_Module::MainDump(message); }

void EditX::SaveSamples(const QByteArray& message) {
  // A damaged list is dropped as any damaged message is; the table and the
  // files keep what they had.
  if (const carvelle::Status saved = Sample_Module::SaveSamples(message); !saved.ok()) {
    qWarning().noquote() << saved.reason();
    return;
  }
  if (SampleWin* browser = SampleWin::Existing()) browser->ReceivedSam();
}

// The global view.

void EditX::ShowGlobalSettings() { ShowView(6); }

void EditX::InitializeGlobals() { glbc_->InitializeGlobals(); }

bool EditX::ShowGlobalWarning() { return GlbWarning::Ask(this); }

void EditX::RequestGlobals() {
  Ulm_MIDI_Module::DumpRequest(14, Program_Module::State().Cur_SBn, Program_Module::State().Cur_SPr);
}

// Views and pages.

MorpherCont* EditX::Morpher() {
  if (morpher_ == nullptr) {
    // Hidden, away from the editor area, until the view switch places it;
    // its pad shows the pads' layer sync as it is now.
    morpher_ = new MorpherCont(area_);
    morpher_->setGeometry(-179, -38, 162, 117);
    morpher_->hide();
    morpher_->Hooks().SetPadSync(VerU_Module::Switches().PadLayer_SYNC);
  }
  return morpher_;
}

SndMutCont* EditX::SndMut() {
  if (snd_mut_ == nullptr) {
    snd_mut_ = new SndMutCont(area_);
    snd_mut_->setGeometry(1036, -57, 172, 117);
    snd_mut_->hide();
    snd_mut_->Hooks().SetPadSync(VerU_Module::Switches().PadLayer_SYNC);
  }
  return snd_mut_;
}

void EditX::ShowView(int view) {
  using carvelle::EditorPart;
  if (view == 3) (void)Morpher();
  if (view == 4) (void)SndMut();
  const EditorPart part = view == 1   ? EditorPart::kBanks
                          : view == 3 ? EditorPart::kMorpher
                          : view == 4 ? EditorPart::kGenetics
                          : view == 6 ? EditorPart::kGlobals
                                      : EditorPart::kLayerA;
  if (view == kVoiceView || (view != 0 && Has(part))) VerU_FunctionsModule::OrganizeEdit(view, 0);
}

QWidget* EditX::Part(carvelle::EditorPart part) const {
  using carvelle::EditorPart;
  switch (part) {
    case EditorPart::kTopStrip: return dspl_;
    case EditorPart::kLayerA: return edp_a_;
    case EditorPart::kLayerB: return edp_b_;
    case EditorPart::kIntro: return intro_;
    case EditorPart::kBanks: return prbk_;
    case EditorPart::kGlobals: return glbc_;
    case EditorPart::kMorpher: return morpher_;
    case EditorPart::kGenetics: return snd_mut_;
    case EditorPart::kWoodL: return wood_l_;
    case EditorPart::kWoodR: return wood_r_;
    default: return nullptr;
  }
}

bool EditX::Has(carvelle::EditorPart part) const { return Part(part) != nullptr; }
int EditX::WindowWidth() const { return area_->width(); }
int EditX::WindowHeight() const { return area_->height(); }

int EditX::PartWidth(carvelle::EditorPart part) const {
  const QWidget* widget = Part(part);
  return widget != nullptr ? widget->width() : Declaration_Module::State().Wood_Width;
}

bool EditX::IsVisible(carvelle::EditorPart part) const {
  const QWidget* widget = Part(part);
  return widget != nullptr && !widget->isHidden();
}

void EditX::SetVisible(carvelle::EditorPart part, bool visible) {
  if (QWidget* widget = Part(part)) widget->setVisible(visible);
}

void EditX::SetTop(carvelle::EditorPart part, int top) {
  if (QWidget* widget = Part(part)) widget->move(widget->x(), top);
}

void EditX::SetBounds(carvelle::EditorPart part, int left, int top, int width, int height) {
  // The generator views fit their contents to the height they are given.
  if (part == carvelle::EditorPart::kMorpher && morpher_ != nullptr) return morpher_->setBounds(left, top, width, height);
  if (part == carvelle::EditorPart::kGenetics && snd_mut_ != nullptr) return snd_mut_->setBounds(left, top, width, height);
  // Qt moves or sizes nothing when the bounds are the current ones.
  if (QWidget* widget = Part(part)) widget->setGeometry(left, top, width, height);
}

carvelle::GeneratorPanelHooks* EditX::GeneratorSettings(carvelle::EditorPart part) const {
  if (part == carvelle::EditorPart::kMorpher && morpher_ != nullptr) return &morpher_->Hooks();
  if (part == carvelle::EditorPart::kGenetics && snd_mut_ != nullptr) return &snd_mut_->Hooks();
  return nullptr;
}

void EditX::PrepareGenerator(carvelle::EditorPart part) {
  if (part == carvelle::EditorPart::kMorpher && morpher_ != nullptr && !morpher_->Loaded) morpher_->OpenMe();
  if (part == carvelle::EditorPart::kGenetics && snd_mut_ != nullptr && !snd_mut_->Loaded) snd_mut_->OpenMe();
}

void EditX::GeneratorShown(carvelle::EditorPart part, bool pad_sync) {
  if (carvelle::GeneratorPanelHooks* settings = GeneratorSettings(part)) settings->Shown(pad_sync);
}

void EditX::GeneratorHidden(carvelle::EditorPart part) {
  if (carvelle::GeneratorPanelHooks* settings = GeneratorSettings(part)) settings->Hidden();
}

void EditX::ArrangeMe(carvelle::EditorPart layer) {
  EditACon* container = layer == carvelle::EditorPart::kLayerB ? edp_b_ : edp_a_;
  container->ArrangeMe(0);
}

void EditX::ScaleWood(carvelle::EditorPart side) {
  (side == carvelle::EditorPart::kWoodR ? wood_r_ : wood_l_)->ScaleMe();
}

void EditX::HideIntro() { intro_->HideMe(); }

void EditX::GroupsChanged(int page) {
  // The page's places first: switching to the voice view arranges the
  // panels for them, so no panel of another page is shown on the way.
  VerU_Par_Module::ConstructGroupLefts(page);
  dspl_->ShowPage(page);
  if (VerU_FunctionsModule::State().Display_Type != kVoiceView) {
    VerU_FunctionsModule::OrganizeEdit(kVoiceView, 1000);
    return;
  }
  edp_a_->ArrangeMe(0);
  edp_b_->ArrangeMe(0);
}

void EditX::RefreshGroups() {
  if (VerU_FunctionsModule::State().Display_Type != kVoiceView) return;
  edp_a_->ArrangeMe(0);
  edp_b_->ArrangeMe(0);
  edp_a_->RefreshMe();
  edp_b_->RefreshMe();
}

void EditX::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A new layout closes the intro and about panel; its timers run on.
  if (!intro_->isHidden()) intro_->HideMe();
}

// The edit buffer in the voice view.

void EditX::VoiceDisplay() {
  PX_program& edit = Declaration_Module::State().EVL_EDIT;
  EditACon::Panel* lcd_a = edp_a_->ParGroupA(kDisplayGroup);
  EditACon::Panel* lcd_b = edp_b_->ParGroupA(kDisplayGroup);
  lcd_a->SetLcd(edit.trimName(), edit.Category(),
                 Declaration_Module::FormatPrg(Program_Module::State().Cur_SBn, Program_Module::State().Cur_SPr));
  lcd_b->SetLcd(edit.LayerNameB(), QString(), QString());
  for (EditACon* layer : {edp_a_, edp_b_}) {
    for (int group = 1; group <= kLastParameterGroup; ++group) {
      EditACon::Panel* panel = layer->ParGroupA(group);
      if (panel->isVisible) panel->ParamSSetGroup();
    }
  }
  lcd_a->ParamSSetGroup();
  edit.InstrumentLcd1(0);
  edit.InstrumentLcd1(1);
  edit.InstrumentLcd2(0);
  edit.InstrumentLcd2(1);
  lcd_a->ZoneSSetValue(0, edit.DATA[kSplitPoint]);
}

carvelle::GroupPanelView* EditX::ParGroupA(int layer, int group) {
  EditACon* container = layer == 0 ? edp_a_ : edp_b_;
  return container->ParGroupA(group);
}

void EditX::SetMenuUndo(const QString& caption) {
  if (QAction* item = menu_->Item(QStringLiteral("EditUndo"))) item->setText(caption);
}

void EditX::SetMenuRedo(const QString& caption) {
  if (QAction* item = menu_->Item(QStringLiteral("EditRedo"))) item->setText(caption);
}

void EditX::ShowMessage(const QString& text) {
  if (message_) message_(text);
}

void EditX::UpdateProgramBanks(int bank) {
  carvelle::ProgramViews::UpdateProgramBanks(bank);
}

// Keys, closing and the text-field guard.

void EditX::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Home) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    SetFullScreen(false);
    QMainWindow::keyPressEvent(event);
    return;
  }
  if (!carvelle::HandToShortcuts(*event, false)) QMainWindow::keyPressEvent(event);
}

QStringList EditX::BankLoadProblems() const { return prbk_->BankHolder()->LoadProblems(); }

bool EditX::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_ && event->type() == QEvent::Resize) VerU_FunctionsModule::ResizeAll();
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

void EditX::closeEvent(QCloseEvent* event) {
  if (App::EventCancelClose()) {
    event->ignore();
    return;
  }
  StoreBounds();
  event->accept();
  QCoreApplication::quit();
}
