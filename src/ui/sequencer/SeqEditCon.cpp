/*
 * Builds the piano-roll editor for one layer and keeps its views in step. The constructor wires
 * the child widgets' signals to handlers that either hand a new scroll position to the
 * neighbouring views or pass an edit on and redraw from the sequencer model. The note surface
 * leads the scrolling: its position reports move the lane, captions, tie row, ruler and note
 * column. Layer_ID must be set here and in the children before a reload. Steps are zero-based, 0
 * to 63, and a sequence length is the index of its last step.
 */
#include "ui/sequencer/SeqEditCon.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "model/Command.h"
#include "model/Declaration_Module.h"
#include "model/PolySeqClass.h"
#include "model/SeqPolyClass.h"
#include "model/Sequen_Module.h"
#include "model/newUpdateModule.h"
#include "services/Ulm_MIDI_Module.h"
#include "ui/sequencer/SQ_ScrollClass.h"
#include "ui/sequencer/SeqGP.h"
#include "ui/sequencer/SqS_CapTie_control.h"
#include "ui/sequencer/SqS_Hor_Control.h"
#include "ui/sequencer/SqS_Surface_Control.h"
#include "ui/sequencer/SqS_Velocity_Control.h"
#include "ui/widgets/KvoBut.h"
#include "ui/widgets/LedCheckClass.h"

namespace {

constexpr int kButtonStyle = 202;
constexpr int kTrackStyle = 77;
constexpr int kSurfaceLeft = 76;
constexpr int kSurfaceTop = 44;
constexpr int kGap = 2;
constexpr int kScrollRepeatMs = 250;
constexpr int kEditBufferRequest = 6;
constexpr QRgb kTrackOnBack = 0xFF808080;
constexpr QRgb kTrackOnText = 0xFFFFFFFF;
constexpr QRgb kTrackOffBack = 0xFF000000;
constexpr QRgb kTrackOffText = 0xFFC0C0C0;

void AddUndo(carvelle::EditCommand command) { newUpdateModule::State().UNDO_PARAM.AddMParams(command); }

}  // namespace

// The label is a child of the editor, which deletes it. A pixel_size of 0 keeps the default font
// size.
QLabel* SeqEditCon::MakeLabel(const QString& text, QRgb colour, int pixel_size, QRect bounds) {
  auto* label = new QLabel(text, this);
  QFont font = label->font();
  if (pixel_size > 0) font.setPixelSize(pixel_size);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
  label->setPalette(palette);
  label->setGeometry(bounds);
  return label;
}

SeqEditCon::SeqEditCon(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // The widget is still hidden here, so Qt holds the resize event back until it is shown.
  // Delivered now, it would run ResizeMe on child pointers that are not set yet.
  resize(1000, 600);
  // The children in their tab order.
  surface_ = new SqS_Surface_Control(this);
  surface_->setGeometry(15, 22, 684, 325);
  velocity_ = new SqS_Velocity_Control(this);
  velocity_->move(119, 311);
  velocity_captions_ = new SqS_CapVel_Control(this);
  velocity_captions_->move(119, 450);
  scale_ = new NoteVelCntr(this);
  scale_->setGeometry(-7, 370, 100, 121);
  vel_label_ = MakeLabel(QStringLiteral("Vel:"), 0xFFDADADA, 12, QRect(44, 514, 24, 20));
  vel_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  MakeLabel(QStringLiteral("Sequencer Length:"), 0xFFE0E0E0, 11, QRect(108, 3, 110, 15));
  length_ = new SQ_ScrollClass(1, this);
  length_->setGeometry(220, 2, 453, 18);
  length_->Max = 63;
  length_->LargeChange = 2;
  column_ = new SqS_Ver_Control(this);
  ruler_ = new SqS_Hor_Control(this);
  mode_ = new SqS_Mode_Control(this);
  tie_label_ = MakeLabel(QStringLiteral("Tie:"), 0xFFDADADA, 12, QRect(44, 539, 24, 20));
  tie_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ties_ = new SqS_CapTie_control(this);
  ties_->move(119, 514);
  functions_ = new KvoBut(this);
  functions_->setGeometry(680, 3, 69, 17);
  for (int t = 0; t < 6; ++t) {
    KvoBut* button = new KvoBut(this, t);
    tracks_[static_cast<size_t>(t)] = button;
    button->setGeometry(-25, 377 + 18 * t, 28, 14);
  }
  track_label_ = MakeLabel(QStringLiteral("Track"), 0xFFDADADA, 12, QRect(-25, 353, 42, 20));
  info_ = MakeLabel(
      QStringLiteral("To insert or delete a note use mouse right click pop-up. Use Cntl+Z or Y to undo and redo changes.."),
      0xFFC0C0C0, 0, QRect(192, 560, 755, 20));
  slider_t_ = new SQ_ScrollClass(0, this);
  slider_t_->setGeometry(858, 22, 18, 325);
  slider_t_->Max = 63;
  slider_t_->LargeChange = 2;
  slider_l_ = new SQ_ScrollClass(1, this);
  slider_l_->setGeometry(137, 476, 536, 18);
  slider_l_->Max = 63;
  slider_l_->LargeChange = 2;
  scroll_timer_ = new Scroll_Timer(this);
  auto_note_ = new LedCheckClassLb(this);
  auto_note_->setGeometry(759, 4, 85, 14);
  auto_note_->Caption = QStringLiteral("Play Notes");
  auto_note_->tSize = 10;
  auto_note_->GroupType = 1;
  auto_note_->setToolTip(QStringLiteral("If enabled, a  selected note will be played."));
  // The switch shows the preview as it is (it outlives the window).
  if (SeqX_Module::State().SEQ_EDIT) auto_note_->SetValue(SeqX_Module::State().SEQ_EDIT->PlayNotes_Enabled);
  debug_ = new KvoBut(this);
  debug_->setGeometry(830, 3, 43, 17);
  debug_->hide();
  request_ = new KvoBut(this);
  request_->setGeometry(875, 3, 30, 17);
  request_->hide();

  // Captions before the buttons are first drawn.
  functions_->SetMe(QStringLiteral("FUNCTIONS"), KvoBut::kRaiseChanged, kButtonStyle);
  for (int t = 0; t < 6; ++t) {
    tracks_[static_cast<size_t>(t)]->SetMe(QString::number(t + 1), KvoBut::kRaiseChanged, kTrackStyle);
  }
  debug_->SetMe(QStringLiteral("DEBUG"), KvoBut::kRaiseChanged, kButtonStyle);
  request_->SetMe(QStringLiteral("Req"), KvoBut::kRaiseChanged, kButtonStyle);

  // The note surface.
  connect(surface_, &SqS_Surface_Control::PositionChanged, this, &SeqEditCon::SqSSurfPositionChanged);
  connect(surface_, &SqS_Surface_Control::SetMaxArea, this, &SeqEditCon::SqSSurfSetMaxArea);
  connect(surface_, &SqS_Surface_Control::WheelScroll, this, &SeqEditCon::SqSSurfWheelScroll);
  connect(surface_, &SqS_Surface_Control::Update, this, &SeqEditCon::UpdatePoly);
  connect(surface_, &SqS_Surface_Control::TextOutput, info_, &QLabel::setText);
  connect(surface_, &SqS_Surface_Control::TieHasChanged, ties_, &SqS_CapTie_control::MakeChangeTie);
  connect(surface_, &SqS_Surface_Control::DrawModeChange, velocity_, &SqS_Velocity_Control::SeqSelectPenMode);
  connect(surface_, &SqS_Surface_Control::ChangeCurrentTrack, this, [](int track) { Sequen_Module::SetCurTrack(track); });
  // The lane, the captions and the tie row.
  connect(velocity_, &SqS_Velocity_Control::ValueChanged, this, [this](int track, int step, int) { SqSVelValueChanged(track, step); });
  connect(velocity_captions_, &SqS_CapVel_Control::ValueChanged, this, &SeqEditCon::SqSCapVValueChanged);
  connect(ties_, &SqS_CapTie_control::hasChanged, this, &SeqEditCon::SqSCapTHasChanged);
  // The scroll bars.
  // The length as the model holds it, as the voice page shows it: "0"
  // while step 0 lies outside the sequence (the scroller cannot go below 1).
  length_->GetCaption = [this] {
    const SeqPolyClass* seq = Declaration_Module::Sequencer().EVL_SEQ.get();
    // Adds one to turn the last step's index into a count: index 15 reads 16, and -1 reads 0.
    return QString::number((seq != nullptr ? seq->SequencerLen(Layer_ID, 0) : length_->Value) + 1);
  };
  connect(length_, &SQ_ScrollClass::Changed, this, &SeqEditCon::ScrLenChanged);
  // The undo step is recorded on the press or wheel turn and ScrLenChanged adds none, so a drag
  // that raises many Changed reports does not pile up entries.
  connect(length_, &SQ_ScrollClass::OnMouseDown, this, [] { AddUndo(carvelle::EditCommand::kSequencerLength); });
  connect(length_, &SQ_ScrollClass::OnMouseWheel, this, [] { AddUndo(carvelle::EditCommand::kSequencerLength); });
  connect(slider_t_, &SQ_ScrollClass::Changed, this, [this] { ScrollSurf(slider_t_->Value); });
  connect(slider_l_, &SQ_ScrollClass::Changed, this, [this] {
    surface_->SetPosition(Sequen_Module::State().Cur_Track, slider_l_->Value, slider_t_->Value, true);
  });
  // All three bars share one repeat timer. The lambdas copy the bar pointer, because the loop
  // variable is gone by the time an arrow is pressed.
  for (SQ_ScrollClass* bar : {length_, slider_t_, slider_l_}) {
    connect(bar, &SQ_ScrollClass::ArrowStart, this, [this, bar](int step) { scroll_timer_->Start(bar, kScrollRepeatMs, step); });
    connect(bar, &SQ_ScrollClass::ArrowStop, this, [this] { scroll_timer_->Stop(); });
  }
  // Buttons, switch and timers.
  connect(functions_, &KvoBut::Changed, this, [this] { SeqFunctionsChanged(); });
  for (int t = 0; t < 6; ++t) {
    // Only the shared current track changes here; SetCurTrackButtons sets the button colours from
    // it.
    connect(tracks_[static_cast<size_t>(t)], &KvoBut::Changed, this, [t] { Sequen_Module::SetCurTrack(t); });
  }
  connect(auto_note_, &carvelle::LedCheckBase::Clicked, this, [this] { AutoNOTEClicked(); });
  connect(debug_, &KvoBut::Changed, this, [this] { SeqDebChanged(); });
  connect(request_, &KvoBut::Changed, this, [this] { SeqDebRChanged(); });
  timer_cnt_.setSingleShot(true);
  timer_cnt_.setInterval(5);
  connect(&timer_cnt_, &QTimer::timeout, this, [this] { TimerCntAction(); });
  timer_cnt_.start();
  timer2_.setSingleShot(true);
  timer2_.setInterval(7000);
  connect(&timer2_, &QTimer::timeout, this, [this] { Timer2Action(); });
  timer2_.start();
}

SeqEditCon::~SeqEditCon() = default;

void SeqEditCon::Open() {
  mode_->setGeometry(16, 24, 60, 20);
  ruler_->setGeometry(76, 24, ruler_->width(), SqS_Hor_Control::kHeight);
  column_->setGeometry(16, kSurfaceTop, SqS_Ver_Control::kWidth, column_->height());
  surface_->move(kSurfaceLeft, kSurfaceTop);
  ResizeMe();
  Sequen_Module::SetCurTrack(0);
  surface_->VisibleTracks({true, true, true, true, true, true});
}

// Works from the top down, so the surface must already have its final x and y. It is sized first,
// from what the other rows leave free; y then walks down past the lane, captions, tie row and
// horizontal bar.
void SeqEditCon::ResizeMe() {
  const int W = width();
  const int H = height();
  const int h = H - surface_->y() - kGap - velocity_->height() - kGap - velocity_captions_->height() - kGap - ties_->height() - kGap -
                slider_l_->height() - 10;
  // Another 20 pixels come off on top of the 10 above, so 30 stay free below the horizontal bar
  // for the info line. Ws and Hs are then read back, so the neighbours align with the size the
  // surface really has.
  surface_->ResizeSurf(W - surface_->x() - 20, h - 20);
  const int Ws = surface_->width();
  const int Hs = surface_->height();
  ruler_->ResizeMe(Ws);
  column_->ResizeVerCnt(SqS_Ver_Control::kWidth, Hs);
  slider_t_->move(surface_->x() + Ws + 3, surface_->y());
  slider_t_->setSize(Hs);
  const int L = surface_->x();
  // With the column at x 16 this gives 50, and the width of 26 set below ends the scale at 76, the
  // surface's left edge.
  scale_->move(column_->x() + 34, scale_->y());
  velocity_->move(L, velocity_->y());
  velocity_captions_->move(L, velocity_captions_->y());
  slider_l_->move(L, slider_l_->y());
  int y = surface_->y() + Hs + kGap;
  velocity_->move(velocity_->x(), y);
  scale_->move(scale_->x(), y);
  track_label_->move(10, y);
  for (int i = 0; i < 6; ++i) tracks_[static_cast<size_t>(i)]->move(12, y + 20 + 18 * i);
  y += velocity_->height() + kGap;
  scale_->resize(scale_->width(), velocity_->height());
  velocity_captions_->move(velocity_captions_->x(), y);
  vel_label_->move(vel_label_->x(), y);
  y += velocity_captions_->height() + kGap;
  ties_->setGeometry(L, y, Ws, ties_->height());
  tie_label_->move(tie_label_->x(), y);
  y += ties_->height() + kGap;
  slider_l_->move(slider_l_->x(), y);
  velocity_captions_->resize(Ws, velocity_captions_->height());
  velocity_->resize(Ws, velocity_->height());
  slider_l_->setSize(Ws);
  scale_->resize(26, scale_->height());
  info_->move(50, y + 16);
  info_->setText(QString());
  // The ruler and the note column start again at the first step and row,
  // and the surface's size sets the scroll bars' ranges: position every
  // view where the surface is.
  surface_->SetPosition(Sequen_Module::State().Cur_Track, surface_->pLeft, surface_->pTop, true);
}

void SeqEditCon::SequencerSetValuePs(int layer) {
  Layer_ID = layer;
  surface_->Layer_ID = layer;
  ties_->Layer_ID = layer;
  velocity_captions_->Layer_ID = layer;
  velocity_->Layer_ID = layer;
  ruler_->Layer_ID = layer;
  // The layer must be in the children by now: SetTracks makes them redraw, and they carry their
  // own copy of Layer_ID.
  SetTracks();
  setVisible(true);
  update();
}

// Rows count down from note 127 at row 0. For a top note of 72 the first row becomes 127 - 72 - 12
// = 43, which is note 84, leaving the twelve rows of 84 to 73 above it. Without the edit model
// nothing scrolls.
void SeqEditCon::CenterThis(int) {
  if (!SeqX_Module::State().SEQ_EDIT) return;
  PolySeqClass& model = *SeqX_Module::State().SEQ_EDIT;
  const int last = model.SequencerLen(Layer_ID, 0);
  const int top = model.Surface(Layer_ID).CenterIt(last);
  ScrollSurf(127 - top - 12);
}

void SeqEditCon::ScrollSurf(int row) {
  surface_->SetPosition(Sequen_Module::State().Cur_Track, slider_l_->Value, row, true);
  column_->SetPosition(Sequen_Module::State().Cur_Track, row, true);
  // Only the bar's value is clamped: CenterThis gives row -5 for a top note of 120. The inner max
  // keeps the upper bound at 0 or more, since std::clamp needs its bounds in order.
  slider_t_->SetPosition(std::clamp(row, 0, std::max(0, slider_t_->Max)), false);
}

void SeqEditCon::UpdatePoly(int layer, int track) {
  const SeqPolyClass* seq = Declaration_Module::Sequencer().EVL_SEQ.get();
  if (seq == nullptr) return;
  const int len = seq->SequencerLen(layer, 0);
  UpdateSeqLength(layer);
  // The bar only follows the model here, hence the false. Its Changed signal runs ScrLenChanged,
  // which sends the length and calls UpdatePoly again.
  length_->SetPosition(len, false);
  velocity_->PaintMe(track);
  // The full rebuild: every column, every note, the function range's tint.
  surface_->SetSurface();
}

void SeqEditCon::UpdateSeqLength(int layer) {
  const SeqPolyClass* seq = Declaration_Module::Sequencer().EVL_SEQ.get();
  if (seq == nullptr) return;
  const int len = seq->SequencerLen(layer, 0);
  ruler_->upDateLen(len);
  velocity_->upDateLen(len);
  velocity_captions_->upDateLen(len);
  ties_->upDateLen(len);
}

// Starts at the head of a note and follows its ties. With steps 5 and 6 tied to step 4, a call for
// 4 redraws 4, 5 and 6, while a call for 5 returns at once. Steps outside 0 to 63 are ignored.
void SeqEditCon::UpdateSeqStep(int layer, int track, int step) {
  const SeqPolyClass* seq = Declaration_Module::Sequencer().EVL_SEQ.get();
  if (seq == nullptr || step < 0 || step > 63 || seq->IsTie(layer, track, step)) return;
  auto redraw = [&](int s) {
    // The column is painted before its note, so that the note ends up on top.
    surface_->PaintSurfaceCol(s);
    surface_->PaintNote(s, false);
    velocity_->SetVelValue(track, s, seq->GetValueVel(layer, track, s), false);
    ties_->SetTieValue(track, s, seq->GetValueTie(layer, track, s), false);
  };
  redraw(step);
  for (int s = step + 1; s <= 63 && seq->IsTie(layer, track, s); ++s) redraw(s);
  surface_->D_R_A_W();
}

// UpdatePoly hands the captions and the tie row only the length, so both are painted here as well.
void SeqEditCon::SetTracks() {
  UpdatePoly(Layer_ID, Sequen_Module::State().Cur_Track);
  velocity_captions_->PaintMe();
  ties_->PaintMe(Sequen_Module::State().Cur_Track);
}

// Clears the other buttons before lighting the current one; a Cur_Track outside 0 to 5 leaves all
// six unlit.
void SeqEditCon::SetCurTrackButtons() {
  for (int t = 0; t < 6; ++t) {
    if (t != Sequen_Module::State().Cur_Track) {
      tracks_[static_cast<size_t>(t)]->SetValue(false, QColor::fromRgb(kTrackOffBack), QColor::fromRgb(kTrackOffText));
    }
  }
  if (Sequen_Module::State().Cur_Track >= 0 && Sequen_Module::State().Cur_Track < 6) {
    tracks_[static_cast<size_t>(Sequen_Module::State().Cur_Track)]->SetValue(true, QColor::fromRgb(kTrackOnBack),
                                                                    QColor::fromRgb(kTrackOnText));
  }
}

// Needs a SeqGP as the top-level window. Under any other window the cast gives null and the click
// does nothing.
void SeqEditCon::SeqFunctionsChanged() {
  if (auto* sequencer = dynamic_cast<SeqGP*>(window())) sequencer->ShowFunctions(Layer_ID);
}

void SeqEditCon::AutoNOTEClicked() {
  if (SeqX_Module::State().SEQ_EDIT) SeqX_Module::State().SEQ_EDIT->PlayNotes_Enabled = auto_note_->Value;
}

void SeqEditCon::SeqDebChanged() { carvelle::SendCommand(carvelle::Command::kShowSequencerBytes); }

void SeqEditCon::SeqDebRChanged() { Ulm_MIDI_Module::DumpRequest(kEditBufferRequest, 0, 0); }

void SeqEditCon::Timer2Action() { info_->setText(QString()); }

void SeqEditCon::SqSSurfPositionChanged(int track, int left, int top) {
  velocity_->SetPosition(left);
  velocity_captions_->SetPosition(track, left);
  ties_->SetPosition(track, left);
  ruler_->SetPosition(left, true);
  column_->SetPosition(track, top, true);
  // A row beyond the bar's range leaves the bar where it was. The bar is following the surface
  // here, so it is set with false, as in ScrollSurf.
  if (top >= 0 && top <= slider_t_->Max) slider_t_->SetPosition(top, false);
}

void SeqEditCon::SqSSurfSetMaxArea(int max_left, int max_top) {
  slider_l_->Max = max_left;
  slider_t_->Max = max_top;
}

// Moves just the bar; the surface follows through the bar's Changed signal and ScrollSurf. A turn
// that would overshoot is dropped, not shortened: with Max 40 and Value 39, a delta of 3 gives 42
// and nothing moves.
void SeqEditCon::SqSSurfWheelScroll(int delta) {
  const int n = slider_t_->Value + delta;
  if (slider_t_->Min <= n && n <= slider_t_->Max) slider_t_->SetPosition(n, true);
}

// Tied steps carry the note on, so those after this one are repainted with it, up to step 63. The
// lane raised the report and is not redrawn here. Without a sequence only the one step is
// repainted.
void SeqEditCon::SqSVelValueChanged(int track, int step) {
  const SeqPolyClass* seq = Declaration_Module::Sequencer().EVL_SEQ.get();
  velocity_captions_->SetVelCaption(track, step, true);
  surface_->PaintSurfaceCol(step);
  surface_->PaintNote(step, false);
  for (int s = step + 1; seq != nullptr && s <= 63 && seq->IsTie(Layer_ID, track, s); ++s) {
    surface_->PaintSurfaceCol(s);
    surface_->PaintNote(s, false);
  }
  surface_->D_R_A_W();
}

// Works as an on/off switch for one note. At velocity 90 the click stores 90 in TAG and sets 0;
// the next click finds 0 and brings 90 back. With nothing stored the note gets 100.
void SeqEditCon::SqSCapVValueChanged(int track, int step) {
  const SeqPolyClass* seq = Declaration_Module::Sequencer().EVL_SEQ.get();
  if (seq == nullptr || track < 0 || track > 5 || step < 0 || step > 63) return;
  // Comes after the range check, so a rejected click leaves no undo entry, and before SetVelValue,
  // so the entry precedes the change.
  AddUndo(carvelle::EditCommand::kNoteVelocity);
  int& remembered = velocity_captions_->TAG[static_cast<size_t>(track)][static_cast<size_t>(step)];
  const int v = seq->GetValueVel(Layer_ID, track, step);
  int velocity = 0;
  if (v < 1) {
    velocity = remembered >= 1 ? remembered : 100;
  } else {
    remembered = v;
  }
  velocity_->SetVelValue(track, step, velocity, true);
}

// A tie can join or split notes across steps, so the whole track view is rebuilt and the step is
// not needed.
void SeqEditCon::SqSCapTHasChanged(int track, int) {
  UpdatePoly(Layer_ID, track);
  velocity_captions_->PaintMe();
  ties_->PaintMe(track);
}

// UpdatePoly reads the length back from the model, so the bar and the views show what the model
// kept, not what was asked for.
void SeqEditCon::ScrLenChanged() {
  if (SeqPolyClass* seq = Declaration_Module::Sequencer().EVL_SEQ.get()) seq->SendSequencerLength(Layer_ID, length_->Value);
  UpdatePoly(Layer_ID, Sequen_Module::State().Cur_Track);
}

// Paints the background once per size and reuses it for later paint events. The painter is local,
// so it has finished with BUFF before paintEvent draws the image.
void SeqEditCon::InitBuff() {
  if (width() == gwidth && height() == gHeight) return;
  BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  gwidth = width();
  gHeight = height();
  QPainter g(&BUFF);
  Sequen_Module::MakeBackGround(g, gwidth, gHeight);
}

void SeqEditCon::resizeEvent(QResizeEvent*) { ResizeMe(); }

void SeqEditCon::paintEvent(QPaintEvent*) {
  // Children are clipped out by the toolkit: the background only shows
  // around them.
  InitBuff();
  QPainter p(this);
  p.drawImage(0, 0, BUFF);
  QFont font = p.font();
  font.setBold(true);
  font.setPointSize(12);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(8, 16, Layer_ID == 0 ? QStringLiteral("LAYER A") : QStringLiteral("LAYER B"));
}
