#include "ui/sequencer/PolySequencerWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "model/ProgramParameters.h"
#include "model/SequencerEditorState.h"
#include "ui/sequencer/NoteSurface.h"
#include "ui/sequencer/PianoRollEditor.h"
#include "ui/sequencer/SequencerFunctionsDialog.h"
#include "ui/sequencer/SequencerRulers.h"
#include "ui/widgets/KeyStateWatcher.h"

namespace {

constexpr QRgb kResizeGround = 0xFF292929;

}  // namespace

SequencerWindows::~SequencerWindows() { delete window_; }

void SequencerWindows::Show(int layer) {
  if (window_ != nullptr && window_->view_layer != layer) window_->close();
  if (window_ == nullptr) new PolySequencerWindow(pictures_, *this);
  window_->ShowMe(layer);
}

void SequencerWindows::Close() {
  if (window_ != nullptr) window_->close();
}

PolySequencerWindow::PolySequencerWindow(carvelle::PictureBook& pictures, SequencerWindows& owner)
    : QWidget(nullptr, Qt::Window),
      pictures_(pictures),
      midi_(owner.midi_),
      sequencer_(owner.sequencer_),
      owner_(&owner),
      editor_(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("SeqGP"));
  setMinimumSize(64, 64);
  setMaximumSize(kMaxWidth, kHeight);
  resize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);
  // The window is the open one from here on: the editor's first track
  // change and the program's views reach it while it is being built.
  owner.window_ = this;
  editor_ = new PianoRollEditor(pictures_, owner.midi_, owner.sequencer_, owner.edit_,
                                owner.selection_, owner.questions_, owner.commands_, this);
  editor_->hide();
  editor_->setGeometry(0, 0, width(), height());
  FollowClockCursor(owner.midi_.transport);
  // The editor's opening makes track 0 current, which reaches it through
  // this window (ShowCurrentTrack) while the window is still being built.
  editor_->Open();
}

PolySequencerWindow::~PolySequencerWindow() = default;

void PolySequencerWindow::ShowCurrentTrack() {
  if (!IsOpen() || editor_ == nullptr) return;
  editor_->SetCurTrackButtons();
  editor_->SetTracks();
}

void PolySequencerWindow::FollowClockCursor(carvelle::Transport& transport) {
  // Only the window that is the open sequencer window moves its ruler.
  const auto open = [this] { return IsOpen(); };
  connect(&transport, &carvelle::Transport::SequencerStepReached, this,
          [this, open](int layer, int step) {
            if (open() && (editor_->view_layer != 0) == (layer != 0))
              editor_->StepRulerView()->RunnerPulse(step);
          });
  connect(&transport, &carvelle::Transport::SequencerStepsStopped, this, [this, open] {
    if (open()) editor_->StepRulerView()->StopRunner();
  });
}

void PolySequencerWindow::ShowMe(int layer) {
  view_layer = layer;
  if (owner_ != nullptr && owner_->last_bounds_) setGeometry(*owner_->last_bounds_);
  ResizeMe();
  setWindowTitle(QStringLiteral("Poly Sequencer ") + ProgramParameters::LayerName(layer));
  editor_->SequencerSetValuePs(layer);
  editor_->CenterThis(layer);
  show();
  raise();
  activateWindow();
}

void PolySequencerWindow::ResizeMe() {
  editor_->setGeometry(0, 0, width(), height());
  // Laid out now, also while the window is still hidden (its resize event
  // would only come at the first show, after the editor was scrolled).
  editor_->ResizeMe();
  editor_->setVisible(true);
}

void PolySequencerWindow::SequencerSetValueAll() { editor_->SequencerSetValuePs(view_layer); }

void PolySequencerWindow::MarkStepRange() {
  NoteSurface* surface = editor_->SqSSurf();
  surface->has_selected_steps = true;
  surface->SetSurface();
}

void PolySequencerWindow::closeEvent(QCloseEvent* event) {
  // In this order: the bounds, the functions dialog, no longer the open
  // window.
  if (owner_ != nullptr) owner_->last_bounds_ = geometry();
  if (functions_ != nullptr) functions_->close();
  if (IsOpen()) owner_->window_ = nullptr;
  event->accept();
}

SequencerFunctionsDialog& PolySequencerWindow::ShowFunctions(int layer) {
  if (functions_ == nullptr) functions_ = new SequencerFunctionsDialog(pictures_, *this);
  functions_->ShowMe(layer);
  return *functions_;
}

void PolySequencerWindow::resizeEvent(QResizeEvent*) { ResizeMe(); }

void PolySequencerWindow::keyPressEvent(QKeyEvent* event) {
  if (!carvelle::HandTextToShortcuts(midi_, *event, true)) event->ignore();
}

void PolySequencerWindow::paintEvent(QPaintEvent* event) {
  // The editor covers the window; the ground shows only while resizing.
  if (event->rect().topLeft() == editor_->pos()) return;
  QPainter p(this);
  p.fillRect(rect(), QColor::fromRgb(kResizeGround));
}

void PolySequencerWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) setFocus();
  QWidget::changeEvent(event);
}

