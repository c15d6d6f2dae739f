/*
 * Builds the piano roll page of the sequencer and keeps its views in step: the note surface, the
 * lanes below it, the rulers and the scroll bars. User input arrives as child signals wired in the
 * constructor; edits go to the sequencer, and UpdatePoly or a narrower repaint then reads the
 * stored state back into the views. Scrolling goes through the surface, whose PositionChanged and
 * SetMaxArea signals place the other views and set the bars' ranges. Open must place the surface
 * before ResizeMe, which lays out the rest from it.
 */
#include "ui/sequencer/PianoRollEditor.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "model/Command.h"
#include "model/EditBuffer.h"
#include "model/PianoRollModel.h"
#include "model/PolySequencer.h"
#include "model/Question.h"
#include "model/SequencerEditorState.h"
#include "services/InstrumentSysex.h"
#include "ui/sequencer/NoteSurface.h"
#include "ui/sequencer/PolySequencerWindow.h"
#include "ui/sequencer/SequencerRulers.h"
#include "ui/sequencer/SequencerScrollBar.h"
#include "ui/sequencer/TieCaptions.h"
#include "ui/sequencer/VelocityLane.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/LedCheck.h"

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

}  // namespace

// A pixel_size of 0 keeps the default font size, as the info line does. The label becomes a child
// of this editor, which deletes it.
QLabel* PianoRollEditor::MakeLabel(const QString& text, QRgb colour, int pixel_size, QRect bounds) {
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

PianoRollEditor::PianoRollEditor(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                                 EditorMemory::SequencerModel& sequencer,
                                 carvelle::EditBuffer& edit,
                                 SequencerEditorState::EditorSelection& selection,
                                 const carvelle::Questions& questions, carvelle::Commands& commands,
                                 QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      midi_(midi),
      sequencer_(sequencer),
      edit_(edit),
      selection_(selection),
      commands_(commands) {
  setFocusPolicy(Qt::StrongFocus);
  // The widget is not shown yet, so Qt holds the resize event back until it is; by then the
  // children ResizeMe works on exist.
  resize(1000, 600);
  // The children in their tab order.
  surface_ = new NoteSurface(sequencer_, edit_, selection_, questions, this);
  surface_->setGeometry(15, 22, 684, 325);
  velocity_ = new VelocityLane(sequencer_, edit_, selection_, this);
  velocity_->move(119, 311);
  velocity_captions_ = new VelocityCaptions(sequencer_, selection_, this);
  velocity_captions_->move(119, 450);
  scale_ = new NoteVelCntr(this);
  scale_->setGeometry(-7, 370, 100, 121);
  vel_label_ = MakeLabel(QStringLiteral("Vel:"), 0xFFDADADA, 12, QRect(44, 514, 24, 20));
  vel_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  MakeLabel(QStringLiteral("Sequencer Length:"), 0xFFE0E0E0, 11, QRect(108, 3, 110, 15));
  length_ = new SequencerScrollBar(pictures_, 1, this);
  length_->setGeometry(220, 2, 453, 18);
  // The bar's value is the index of the last step, 0 to 63, which ShowLength shows as a length of
  // 1 to 64.
  length_->max_value = 63;
  length_->large_change = 2;
  column_ = new NoteColumn(pictures_, this);
  ruler_ = new StepRuler(sequencer_, this);
  mode_ = new RulerCorner(this);
  tie_label_ = MakeLabel(QStringLiteral("Tie:"), 0xFFDADADA, 12, QRect(44, 539, 24, 20));
  tie_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ties_ = new TieCaptions(sequencer_, edit_, selection_, this);
  ties_->move(119, 514);
  functions_ = new CommandButton(pictures_, this);
  functions_->setGeometry(680, 3, 69, 17);
  for (int t = 0; t < 6; ++t) {
    CommandButton* button = new CommandButton(pictures_, this, t);
    tracks_[static_cast<size_t>(t)] = button;
    button->setGeometry(-25, 377 + 18 * t, 28, 14);
  }
  track_label_ = MakeLabel(QStringLiteral("Track"), 0xFFDADADA, 12, QRect(-25, 353, 42, 20));
  info_ = MakeLabel(
      QStringLiteral("To insert or delete a note use mouse right click pop-up. Use Cntl+Z or Y to undo and redo changes.."),
      0xFFC0C0C0, 0, QRect(192, 560, 755, 20));
  slider_t_ = new SequencerScrollBar(pictures_, 0, this);
  slider_t_->setGeometry(858, 22, 18, 325);
  slider_t_->max_value = 63;
  slider_t_->large_change = 2;
  slider_l_ = new SequencerScrollBar(pictures_, 1, this);
  slider_l_->setGeometry(137, 476, 536, 18);
  slider_l_->max_value = 63;
  slider_l_->large_change = 2;
  scroll_timer_ = new ScrollRepeatTimer(this);
  auto_note_ = new LabelledLedCheck(pictures_, this);
  auto_note_->setGeometry(759, 4, 85, 14);
  auto_note_->caption_text = QStringLiteral("Play Notes");
  auto_note_->text_size = 10;
  auto_note_->group_type = 1;
  auto_note_->setToolTip(QStringLiteral("If enabled, a  selected note will be played."));
  // The switch shows the preview as it is (it outlives the window).
  if (sequencer_.piano_roll) auto_note_->SetValue(sequencer_.piano_roll->play_notes);
  debug_ = new CommandButton(pictures_, this);
  debug_->setGeometry(830, 3, 43, 17);
  debug_->hide();
  request_ = new CommandButton(pictures_, this);
  request_->setGeometry(875, 3, 30, 17);
  request_->hide();

  // Captions before the buttons are first drawn.
  functions_->SetMe(QStringLiteral("FUNCTIONS"), CommandButton::kRaiseChanged, kButtonStyle);
  for (int t = 0; t < 6; ++t) {
    tracks_[static_cast<size_t>(t)]->SetMe(QString::number(t + 1), CommandButton::kRaiseChanged,
                                           kTrackStyle);
  }
  debug_->SetMe(QStringLiteral("DEBUG"), CommandButton::kRaiseChanged, kButtonStyle);
  request_->SetMe(QStringLiteral("Req"), CommandButton::kRaiseChanged, kButtonStyle);

  // The note surface.
  connect(surface_, &NoteSurface::PositionChanged, this, &PianoRollEditor::SqSSurfPositionChanged);
  connect(surface_, &NoteSurface::SetMaxArea, this, &PianoRollEditor::SqSSurfSetMaxArea);
  connect(surface_, &NoteSurface::WheelScroll, this, &PianoRollEditor::SqSSurfWheelScroll);
  connect(surface_, &NoteSurface::Update, this, &PianoRollEditor::UpdatePoly);
  connect(surface_, &NoteSurface::TextOutput, info_, &QLabel::setText);
  // An end drag changes no tie by itself: the surface only signals the change it wants, and the
  // tie row receives it here.
  connect(surface_, &NoteSurface::TieHasChanged, ties_, &TieCaptions::MakeChangeTie);
  connect(surface_, &NoteSurface::DrawModeChange, velocity_, &VelocityLane::SeqSelectPenMode);
  connect(surface_, &NoteSurface::ChangeCurrentTrack, this, [this](int track) {
    SequencerEditorState::SetCurTrack(edit_.display(), selection_, track);
  });
  // The lane, the captions and the tie row.
  connect(velocity_, &VelocityLane::ValueChanged, this,
          [this](int track, int step, int) { SqSVelValueChanged(track, step); });
  connect(velocity_captions_, &VelocityCaptions::ValueChanged, this,
          &PianoRollEditor::SqSCapVValueChanged);
  connect(ties_, &TieCaptions::HasChanged, this, &PianoRollEditor::SqSCapTHasChanged);
  // The scroll bars.
  ShowLength();
  connect(length_, &SequencerScrollBar::Changed, this, &PianoRollEditor::ScrLenChanged);
  // The undo step is taken at the press or wheel turn rather than in ScrLenChanged, which runs on
  // each Changed, so a drag of the bar needs only one.
  connect(length_, &SequencerScrollBar::OnMouseDown, this,
          [this] { edit_.undo_history().AddMParams(carvelle::EditCommand::kSequencerLength); });
  connect(length_, &SequencerScrollBar::OnMouseWheel, this,
          [this] { edit_.undo_history().AddMParams(carvelle::EditCommand::kSequencerLength); });
  connect(slider_t_, &SequencerScrollBar::Changed, this,
          [this] { ScrollSurf(slider_t_->current_value); });
  connect(slider_l_, &SequencerScrollBar::Changed, this, [this] {
    surface_->SetPosition(selection_.current_track, slider_l_->current_value,
                          slider_t_->current_value, true);
  });
  for (SequencerScrollBar* bar : {length_, slider_t_, slider_l_}) {
    connect(bar, &SequencerScrollBar::ArrowStart, this,
            [this, bar](int step) { scroll_timer_->Start(bar, kScrollRepeatMs, step); });
    connect(bar, &SequencerScrollBar::ArrowStop, this, [this] { scroll_timer_->Stop(); });
  }
  // Buttons, switch and timers.
  connect(functions_, &CommandButton::Changed, this, [this] { SeqFunctionsChanged(); });
  for (int t = 0; t < 6; ++t) {
    connect(tracks_[static_cast<size_t>(t)], &CommandButton::Changed, this,
            [this, t] { SequencerEditorState::SetCurTrack(edit_.display(), selection_, t); });
  }
  connect(auto_note_, &carvelle::LedCheckBase::Clicked, this, [this] { PlayNotesClicked(); });
  connect(debug_, &CommandButton::Changed, this, [this] { OpenSequencerBytes(); });
  connect(request_, &CommandButton::Changed, this, [this] { RequestClicked(); });
  startup_timer_.setSingleShot(true);
  startup_timer_.setInterval(5);
  connect(&startup_timer_, &QTimer::timeout, this, [this] { StartupTimerAction(); });
  startup_timer_.start();
  // The hint goes after seven seconds at the latest: ResizeMe clears it too, and so does pointer
  // movement over the surface away from a note's end.
  info_clear_timer_.setSingleShot(true);
  info_clear_timer_.setInterval(7000);
  connect(&info_clear_timer_, &QTimer::timeout, this, [this] { InfoClearTimerAction(); });
  info_clear_timer_.start();
}

PianoRollEditor::~PianoRollEditor() = default;

// Fixes the top left corners of the surface and its rulers, then lets ResizeMe derive the rest. In
// the reverse order the layout would be computed from the provisional position set in the
// constructor.
void PianoRollEditor::Open() {
  mode_->setGeometry(16, 24, 60, 20);
  ruler_->setGeometry(76, 24, ruler_->width(), StepRuler::kHeight);
  column_->setGeometry(16, kSurfaceTop, NoteColumn::kWidth, column_->height());
  surface_->move(kSurfaceLeft, kSurfaceTop);
  ResizeMe();
  SequencerEditorState::SetCurTrack(edit_.display(), selection_, 0);
  surface_->VisibleTracks({true, true, true, true, true, true});
}

// The surface gets the height left after the lanes, the tie row, the bar and the gaps, and those
// are stacked below it in that order. At a width of 1000 with the surface at x 76, it becomes 1000
// - 76 - 20 = 904 wide, which shows 904 / 30 = 30 steps.
void PianoRollEditor::ResizeMe() {
  const int W = width();
  const int H = height();
  const int h = H - surface_->y() - kGap - velocity_->height() - kGap - velocity_captions_->height() - kGap - ties_->height() - kGap -
                slider_l_->height() - 10;
  surface_->ResizeSurf(W - surface_->x() - 20, h - 20);
  // Read back instead of reusing the values passed, since ResizeSurf keeps the old size when
  // either is below 1.
  const int Ws = surface_->width();
  const int Hs = surface_->height();
  ruler_->ResizeMe(Ws);
  column_->ResizeVerCnt(NoteColumn::kWidth, Hs);
  slider_t_->move(surface_->x() + Ws + 3, surface_->y());
  slider_t_->SetSize(Hs);
  const int L = surface_->x();
  scale_->move(column_->x() + 34, scale_->y());
  velocity_->move(L, velocity_->y());
  velocity_captions_->move(L, velocity_captions_->y());
  slider_l_->move(L, slider_l_->y());
  // y runs down the stack: each row is placed at y, which then moves on by the row's height and a
  // gap.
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
  slider_l_->SetSize(Ws);
  scale_->resize(26, scale_->height());
  info_->move(50, y + 16);
  info_->setText(QString());
  // The ruler and the note column start again at the first step and row,
  // and the surface's size sets the scroll bars' ranges: position every
  // view where the surface is.
  surface_->SetPosition(selection_.current_track, surface_->scroll_left, surface_->scroll_top,
                        true);
}

// Switches the page to a layer. The views read the sequencer by their own view_layer, so all are
// set before SetTracks redraws; one set later would be painted with the old layer's data.
void PianoRollEditor::SequencerSetValuePs(int layer) {
  view_layer = layer;
  surface_->view_layer = layer;
  ties_->view_layer = layer;
  velocity_captions_->view_layer = layer;
  velocity_->view_layer = layer;
  ruler_->view_layer = layer;
  ShowLength();
  SetTracks();
  setVisible(true);
  update();
}

// Row r has note 127 - r at the top, so this asks for the note 12 above CenterIt's result there: a
// result of 72 gives row 43, with note 84 on top. Without a piano roll model the view stays where
// it is.
void PianoRollEditor::CenterThis(int) {
  if (!sequencer_.piano_roll) return;
  PianoRollModel& model = *sequencer_.piano_roll;
  const int last = model.SequencerLen(view_layer, 0);
  const int top = model.Surface(view_layer).CenterIt(last);
  ScrollSurf(127 - top - 12);
}

void PianoRollEditor::ScrollSurf(int row) {
  surface_->SetPosition(selection_.current_track, slider_l_->current_value, row, true);
  column_->SetPosition(selection_.current_track, row, true);
  // The bar's own Changed signal leads back to this method. The inner max keeps the bounds in
  // order when the surface has room for more than 128 rows and max_value is negative.
  slider_t_->SetPosition(std::clamp(row, 0, std::max(0, slider_t_->max_value)), false);
}

// The refresh after an edit that can alter several steps: deletions, tie changes and length
// changes end here. The length goes to the views first, so they have the new end before the lane
// is painted.
void PianoRollEditor::UpdatePoly(int layer, int track) {
  const PolySequencer* seq = sequencer_.poly_sequencer.get();
  if (seq == nullptr) return;
  const int len = seq->SequencerLen(layer, 0);
  UpdateSeqLength(layer);
  length_->SetPosition(len, false);
  ShowLength();
  velocity_->PaintMe(track);
  // The full rebuild: every column, every note, the function range's tint.
  surface_->SetSurface();
}

// SequencerLen gives the index of the last step, so 15 is shown as 16. Without a sequencer the
// bar's own value is shown the same way.
void PianoRollEditor::ShowLength() {
  const PolySequencer* seq = sequencer_.poly_sequencer.get();
  length_->SetCaption(QString::number(
      (seq != nullptr ? seq->SequencerLen(view_layer, 0) : length_->current_value) + 1));
}

void PianoRollEditor::UpdateSeqLength(int layer) {
  const PolySequencer* seq = sequencer_.poly_sequencer.get();
  if (seq == nullptr) return;
  const int len = seq->SequencerLen(layer, 0);
  ruler_->UpdateLength(len);
  velocity_->UpdateLength(len);
  velocity_captions_->UpdateLength(len);
  ties_->UpdateLength(len);
}

// Refreshes one note with its tied tail. A tied step is refused, since it shows its root's pitch
// and velocity and is redrawn with the root.
void PianoRollEditor::UpdateSeqStep(int layer, int track, int step) {
  const PolySequencer* seq = sequencer_.poly_sequencer.get();
  if (seq == nullptr || step < 0 || step > 63 || seq->IsTie(layer, track, step)) return;
  auto redraw = [&](int s) {
    // The grid strip goes first: it wipes the old bars, and PaintNote then draws the current ones.
    surface_->PaintSurfaceCol(s);
    surface_->PaintNote(s, false);
    velocity_->SetVelValue(track, s, seq->GetValueVel(layer, track, s), false);
    ties_->SetTieValue(track, s, seq->GetValueTie(layer, track, s), false);
  };
  redraw(step);
  for (int s = step + 1; s <= 63 && seq->IsTie(layer, track, s); ++s) redraw(s);
  surface_->Redraw();
}

void PianoRollEditor::SetTracks() {
  UpdatePoly(view_layer, selection_.current_track);
  velocity_captions_->PaintMe();
  ties_->PaintMe(selection_.current_track);
}

// The other buttons are switched off first and the current one lit after; a current track outside
// 0 to 5 leaves all six off.
void PianoRollEditor::SetCurTrackButtons() {
  for (int t = 0; t < 6; ++t) {
    if (t != selection_.current_track) {
      tracks_[static_cast<size_t>(t)]->SetValue(false, QColor::fromRgb(kTrackOffBack), QColor::fromRgb(kTrackOffText));
    }
  }
  if (selection_.current_track >= 0 && selection_.current_track < 6) {
    tracks_[static_cast<size_t>(selection_.current_track)]->SetValue(
        true, QColor::fromRgb(kTrackOnBack), QColor::fromRgb(kTrackOnText));
  }
}

// window() is the top-level widget; the cast gives null when that is not a PolySequencerWindow,
// and the button then does nothing.
void PianoRollEditor::SeqFunctionsChanged() {
  if (auto* sequencer = dynamic_cast<PolySequencerWindow*>(window()))
    sequencer->ShowFunctions(view_layer);
}

// The switch is stored in the model, not here: the constructor reads it back, and the surface
// calls PlayNoteOn without asking about it.
void PianoRollEditor::PlayNotesClicked() {
  if (sequencer_.piano_roll) sequencer_.piano_roll->play_notes = auto_note_->current_value;
}

void PianoRollEditor::OpenSequencerBytes() {
  commands_.Send(carvelle::Command::kShowSequencerBytes);
}

void PianoRollEditor::RequestClicked() {
  InstrumentSysex::DumpRequest(midi_, kEditBufferRequest, 0, 0);
}

void PianoRollEditor::InfoClearTimerAction() { info_->setText(QString()); }

// left and top are the values asked for, before the surface clamps them, hence the range test
// before slider_t_ takes top.
void PianoRollEditor::SqSSurfPositionChanged(int track, int left, int top) {
  velocity_->SetPosition(left);
  velocity_captions_->SetPosition(track, left);
  ties_->SetPosition(track, left);
  ruler_->SetPosition(left, true);
  column_->SetPosition(track, top, true);
  if (top >= 0 && top <= slider_t_->max_value) slider_t_->SetPosition(top, false);
}

// A surface 904 wide and 400 high gives 64 - 30 = 34 and 128 - 40 = 88. Both can be negative on a
// very large surface.
void PianoRollEditor::SqSSurfSetMaxArea(int max_left, int max_top) {
  slider_l_->max_value = max_left;
  slider_t_->max_value = max_top;
}

void PianoRollEditor::SqSSurfWheelScroll(int delta) {
  const int n = slider_t_->current_value + delta;
  if (slider_t_->min_value <= n && n <= slider_t_->max_value) slider_t_->SetPosition(n, true);
}

// A note's colour depends on its velocity, and its ties take the root's, so the tied tail is
// repainted with it.
void PianoRollEditor::SqSVelValueChanged(int track, int step) {
  const PolySequencer* seq = sequencer_.poly_sequencer.get();
  velocity_captions_->SetVelCaption(track, step, true);
  surface_->PaintSurfaceCol(step);
  surface_->PaintNote(step, false);
  for (int s = step + 1; seq != nullptr && s <= 63 && seq->IsTie(view_layer, track, s); ++s) {
    surface_->PaintSurfaceCol(s);
    surface_->PaintNote(s, false);
  }
  surface_->Redraw();
}

// Mutes or restores a note. At velocity 90 it stores 90 in muted_velocities and sets 0; the next
// time it finds 0 and sets 90 again. A note at 0 with nothing remembered gets 100. The undo step
// is recorded before the velocity changes.
void PianoRollEditor::SqSCapVValueChanged(int track, int step) {
  const PolySequencer* seq = sequencer_.poly_sequencer.get();
  if (seq == nullptr || track < 0 || track > 5 || step < 0 || step > 63) return;
  edit_.undo_history().AddMParams(carvelle::EditCommand::kNoteVelocity);
  int& remembered =
      velocity_captions_->muted_velocities[static_cast<size_t>(track)][static_cast<size_t>(step)];
  const int v = seq->GetValueVel(view_layer, track, step);
  int velocity = 0;
  if (v < 1) {
    velocity = remembered >= 1 ? remembered : 100;
  } else {
    remembered = v;
  }
  velocity_->SetVelValue(track, step, velocity, true);
}

// One tie can change how far a note reaches, so the whole page is refreshed instead of the step
// named in the signal.
void PianoRollEditor::SqSCapTHasChanged(int track, int) {
  UpdatePoly(view_layer, track);
  velocity_captions_->PaintMe();
  ties_->PaintMe(track);
}

// The length must be sent first: UpdatePoly sets the bar from the stored length and would
// otherwise put it back to the old one.
void PianoRollEditor::ScrLenChanged() {
  if (PolySequencer* seq = sequencer_.poly_sequencer.get())
    seq->SendSequencerLength(view_layer, length_->current_value, sequencer_.piano_roll.get());
  UpdatePoly(view_layer, selection_.current_track);
  ShowLength();
}

// The background is kept in picture and drawn again only when the size changes, which spares that
// work on other repaints.
void PianoRollEditor::InitBuff() {
  if (width() == gwidth && height() == grid_height) return;
  picture = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  gwidth = width();
  grid_height = height();
  QPainter g(&picture);
  SequencerEditorState::MakeBackGround(g, gwidth, grid_height);
}

void PianoRollEditor::resizeEvent(QResizeEvent*) { ResizeMe(); }

void PianoRollEditor::paintEvent(QPaintEvent*) {
  // Children are clipped out by the toolkit: the background only shows
  // around them.
  InitBuff();
  QPainter p(this);
  p.drawImage(0, 0, picture);
  QFont font = p.font();
  font.setBold(true);
  font.setPointSize(12);
  p.setFont(font);
  p.setPen(Qt::white);
  // Drawn on each paint and not into the kept picture, since it changes with view_layer while the
  // picture is renewed only for a new size.
  p.drawText(8, 16, view_layer == 0 ? QStringLiteral("LAYER A") : QStringLiteral("LAYER B"));
}
