#include "sequencer/ui/SeqGP.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "keyboard/KeyStateWatcher.h"
#include "midi/MIDI_Module.h"
#include "model/VerU_Module.h"
#include "sequencer/Sequen_Module.h"
#include "sequencer/ui/SeqEditCon.h"
#include "sequencer/ui/SqS_Hor_Control.h"
#include "sequencer/ui/SeqPFun.h"
#include "sequencer/ui/SqS_Surface_Control.h"

namespace Seqen_Module {
bool SeqWin_ON = false;
}  // namespace Seqen_Module

namespace newUpdateModule {
int SeqGP_Left = 0;
int SeqGP_Top = 0;
int SeqGP_Width = 0;
int SeqGP_Height = 0;
}  // namespace newUpdateModule

namespace {

SeqGP* g_window = nullptr;
constexpr QRgb kResizeGround = 0xFF292929;

}  // namespace

SeqGP* SeqGP::Instance() { return g_window; }

SeqGP& SeqGP::Get() {
  if (g_window == nullptr) new SeqGP();
  return *g_window;
}

SeqGP::SeqGP() : QWidget(nullptr, Qt::Window), editor_(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("SeqGP"));
  setMinimumSize(64, 64);
  setMaximumSize(kMaxWidth, kHeight);
  resize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);
  // The window exists from here on: the editor's first track change and
  // the program's views reach it while it is being built.
  g_window = this;
  Seqen_Module::SeqWin_ON = true;
  editor_ = new SeqEditCon(this);
  editor_->hide();
  editor_->setGeometry(0, 0, width(), height());
  carvelle::ProgramViews::SetSequencerWindow(this);
  FollowClockCursor(MIDI_Module::ProgramTransport());
  Sequen_Module::SetTrackView([](int) {
    if (g_window == nullptr || g_window->editor_ == nullptr) return;
    g_window->editor_->SetCurTrackButtons();
    g_window->editor_->SetTracks();
  });
  // The editor's opening makes track 0 current, which reaches it through
  // this window while the window is still being built.
  editor_->Open();
}

SeqGP::~SeqGP() {
  if (g_window == this) {
    g_window = nullptr;
    Seqen_Module::SeqWin_ON = false;
  }
  if (carvelle::ProgramViews::SequencerWindow() == this) carvelle::ProgramViews::SetSequencerWindow(nullptr);
  if (g_window == nullptr) Sequen_Module::SetTrackView(nullptr);
}

void SeqGP::FollowClockCursor(carvelle::Transport& transport) {
  // Only the window that is the open sequencer window moves its ruler.
  const auto open = [this] { return Seqen_Module::SeqWin_ON && g_window == this; };
  connect(&transport, &carvelle::Transport::SequencerStepReached, this,
          [this, open](int layer, int step) {
            if (open() && (editor_->Layer_ID != 0) == (layer != 0)) editor_->SHC()->runner_Pulse(step);
          });
  connect(&transport, &carvelle::Transport::SequencerStepsStopped, this, [this, open] {
    if (open()) editor_->SHC()->runner_Stop();
  });
}

void SeqGP::ShowMe(int layer) {
  Layer_ID = layer;
  using namespace newUpdateModule;
  if (SeqGP_Left != 0 || SeqGP_Top != 0 || SeqGP_Width != 0 || SeqGP_Height != 0) {
    setGeometry(SeqGP_Left, SeqGP_Top, SeqGP_Width, SeqGP_Height);
  }
  ResizeMe();
  setWindowTitle(QStringLiteral("Poly Sequencer ") + VerU_Module::LayerName(layer));
  editor_->Sequencer_SetValue_PS(layer);
  editor_->Center_this(layer);
  show();
  raise();
  activateWindow();
}

void SeqGP::ResizeMe() {
  editor_->setGeometry(0, 0, width(), height());
  // Laid out now, also while the window is still hidden (its resize event
  // would only come at the first show, after the editor was scrolled).
  editor_->ResizeMe();
  editor_->setVisible(true);
}

void SeqGP::Sequencer_SetValue_All() { editor_->Sequencer_SetValue_PS(Layer_ID); }

void SeqGP::MarkStepRange() {
  SqS_Surface_Control* surface = editor_->SqS_Surf();
  surface->HasStepsSelected = true;
  surface->SET_SURFACE();
}

void SeqGP::closeEvent(QCloseEvent* event) {
  // In this order: the flag, the bounds, the functions dialog.
  Seqen_Module::SeqWin_ON = false;
  const QRect bounds = geometry();
  newUpdateModule::SeqGP_Left = bounds.left();
  newUpdateModule::SeqGP_Top = bounds.top();
  newUpdateModule::SeqGP_Width = bounds.width();
  newUpdateModule::SeqGP_Height = bounds.height();
  if (SeqPFun* dialog = SeqPFun::Instance()) dialog->close();
  if (carvelle::ProgramViews::SequencerWindow() == this) carvelle::ProgramViews::SetSequencerWindow(nullptr);
  g_window = nullptr;
  event->accept();
}

void SeqGP::resizeEvent(QResizeEvent*) { ResizeMe(); }

void SeqGP::keyPressEvent(QKeyEvent* event) {
  if (!carvelle::HandTextToShortcuts(*event, true)) event->ignore();
}

void SeqGP::paintEvent(QPaintEvent* event) {
  // The editor covers the window; the ground shows only while resizing.
  if (event->rect().topLeft() == editor_->pos()) return;
  QPainter p(this);
  p.fillRect(rect(), QColor::fromRgb(kResizeGround));
}

void SeqGP::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) setFocus();
  QWidget::changeEvent(event);
}

namespace newUpdateModule {

void ShowSequencer(int layer) {
  if (Seqen_Module::SeqWin_ON && g_window != nullptr && g_window->Layer_ID != layer) {
    SeqGP* old = g_window;
    old->close();
  }
  SeqGP::Get().ShowMe(layer);
}

void ResetSequencerWindow() {
  if (g_window != nullptr) {
    SeqGP* window = g_window;
    window->close();
  }
  SeqGP_Left = SeqGP_Top = SeqGP_Width = SeqGP_Height = 0;
}

}  // namespace newUpdateModule
