/*
 * Builds the child widgets, wires their signals and passes layer and track on to them. A reload
 * runs through Update_Poly, which has the surface load the layer and then refreshes the ruler and
 * the step label. The current track is not kept here but read from Sequen_Module each time. A
 * resize redoes the layout and the background image, and painting only copies that image.
 */
#include "sequencer/ui/SeqEditCon.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "controls/KvoBut.h"
#include "controls/LedCheckClass.h"
#include "sequencer/PolySeqClass.h"
#include "sequencer/Sequen_Module.h"
#include "sequencer/ui/SeqPFun.h"
#include "sequencer/ui/SqS_Hor_Control.h"
#include "sequencer/ui/SqS_Surface_Control.h"

namespace {

constexpr int kButtonStyle = 202;
constexpr int kSurfaceLeft = 15;
constexpr int kRulerTop = 24;
constexpr int kSurfaceTop = kRulerTop + SqS_Hor_Control::kHeight + 2;
// Room below the surface for the tie strip, the velocity lane and the
// scroll bars.
constexpr int kBelowSurface = 267 - kSurfaceTop + 22;
constexpr int kCentreRow = 115;

}  // namespace

SeqEditCon::SeqEditCon(QWidget* parent)
    : QWidget(parent),
      surface_(new SqS_Surface_Control(this)),
      ruler_(new SqS_Hor_Control(this)),
      functions_(new KvoBut(this)),
      auto_note_(new LedCheckClassLb(this)),
      info_(new QLabel(this)) {
  setFocusPolicy(Qt::NoFocus);
  // This is a starting size only; ResizeMe lays the surface out anew on a resize event.
  surface_->setGeometry(kSurfaceLeft, 22, 684, 325);

  connect(functions_, &KvoBut::OpenMe, this, [this] {
    functions_->SetMe(QStringLiteral("FUNCTIONS"), KvoBut::kRaiseChanged, kButtonStyle);
  });
  connect(functions_, &KvoBut::Changed, this, [this] { SeqFunctions_Changed(); });
  functions_->setGeometry(680, 3, 69, 17);

  // The handlers capture t and button by value, because both variables are gone by the time a
  // signal fires. The lights are set by SetCurTrackButtons, not by the click handler itself.
  for (int t = 0; t < 6; ++t) {
    KvoBut* button = new KvoBut(this, t);
    tracks_[static_cast<size_t>(t)] = button;
    connect(button, &KvoBut::OpenMe, this, [button, t] {
      button->SetMe(QString::number(t + 1), KvoBut::kRaiseChanged, kButtonStyle);
    });
    connect(button, &KvoBut::Changed, this, [t] { Sequen_Module::SetCurTrack(t); });
    button->setGeometry(kSurfaceLeft + 34 * t, 3, 32, 17);
  }

  auto_note_->Caption = QStringLiteral("Play Notes");
  // The switch starts 12 pixels after the six 34-pixel button slots: 15 + 204 + 12 = 231.
  auto_note_->setGeometry(kSurfaceLeft + 34 * 6 + 12, 4, 85, 14);
  connect(auto_note_, &carvelle::LedCheckBase::Clicked, this, [this] { AutoNOTE_Clicked(); });
  // The switch shows the preview as it is.
  if (SeqX_Module::SEQ_EDIT) auto_note_->SetValue(SeqX_Module::SEQ_EDIT->PlayNotes_Enabled);

  info_->setStyleSheet(QStringLiteral("color: #F3F3F3;"));
  SetCurTrackButtons();
}

void SeqEditCon::Sequencer_SetValue_PS(int layer) {
  Layer_ID = layer;
  surface_->Layer_ID = layer;
  Update_Poly(Layer_ID, Sequen_Module::Cur_Track);
  SetCurTrackButtons();
  setVisible(true);
}

void SeqEditCon::Center_this(int) {
  if (!SeqX_Module::SEQ_EDIT) return;
  PolySeqClass& model = *SeqX_Module::SEQ_EDIT;
  const int last = model.SequencerLen(Layer_ID, 0);
  // A larger result from Center_it gives a smaller first row: 60 gives 115 - 60 = 55.
  ScrollSurf(kCentreRow - model.Surface(Layer_ID).Center_it(last));
}

// Passing the surface's own pLeft back keeps the horizontal position.
void SeqEditCon::ScrollSurf(int row) { surface_->SetPosition(Sequen_Module::Cur_Track, surface_->pLeft, row, true); }

// The editor's own Layer_ID stays as it was, so a later SetTracks goes back to that layer, not to
// the one passed here.
void SeqEditCon::Update_Poly(int layer, int track) {
  (void)track;
  surface_->Layer_ID = layer;
  surface_->SET_SURFACE();
  Update_SeqLength(layer);
}

void SeqEditCon::Update_SeqLength(int layer) {
  if (SeqX_Module::SEQ_EDIT) ruler_->upDateLen(SeqX_Module::SEQ_EDIT->SequencerLen(layer, 0));
  // SeqLen is the index of the last step, hence the + 1: 15 shows as 16 steps.
  info_->setText(QStringLiteral("Layer %1 - %2 steps").arg(layer == 0 ? "A" : "B").arg(surface_->SeqLen + 1));
}

void SeqEditCon::SetTracks() { Update_Poly(Layer_ID, Sequen_Module::Cur_Track); }

void SeqEditCon::SetCurTrackButtons() {
  for (int t = 0; t < 6; ++t) {
    // Setting all six buttons also turns off the one that was lit before.
    tracks_[static_cast<size_t>(t)]->SetValue(t == Sequen_Module::Cur_Track, QColor(0xF0, 0xA3, 0x02), Qt::black);
  }
}

void SeqEditCon::SeqFunctions_Changed() { SeqPFun::Get(window()).ShowMe(Layer_ID); }

void SeqEditCon::AutoNOTE_Clicked() {
  if (SeqX_Module::SEQ_EDIT) SeqX_Module::SEQ_EDIT->PlayNotes_Enabled = auto_note_->Value;
}

void SeqEditCon::ResizeMe() {
  const int surface_width = std::max(1, width() - kSurfaceLeft - 20);
  // kSurfaceTop cancels out against kBelowSurface, which leaves height() - 289: a height of 614
  // gives 325. The floor of 1 keeps a small window from producing a zero or negative size.
  const int surface_height = std::max(1, height() - kSurfaceTop - kBelowSurface);
  ruler_->setGeometry(kSurfaceLeft, kRulerTop, surface_width, SqS_Hor_Control::kHeight);
  surface_->move(kSurfaceLeft, kSurfaceTop);
  surface_->ResizeSurf(surface_width, surface_height);
  info_->setGeometry(kSurfaceLeft, kSurfaceTop + surface_height + 4, surface_width, 16);
}

void SeqEditCon::resizeEvent(QResizeEvent*) {
  // A new QImage holds undefined pixels, so MakeBackGround has to cover the whole area.
  background_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  QPainter g(&background_);
  Sequen_Module::MakeBackGround(g, width(), height());
  ResizeMe();
}

void SeqEditCon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, background_);
}
