#include "ui/diagnostics/SequencerDebugWindow.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "model/DebugText.h"
#include "model/EditBuffer.h"
#include "model/ParameterEdit.h"
#include "model/ProgramParameters.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/PageScrollArea.h"
#include "ui/widgets/WindowPlacement.h"

namespace {

namespace text = carvelle::DebugText;

// The smallest page: the value controls' band whole; below that the page
// scrolls sideways, as it scrolls down in a window less high than it.
constexpr int kSmallestPageWidth = 600;

}  // namespace

// The window's page, which its scroll area holds: the lists, the labels and
// the value controls stand on it. It paints the value boxes and follows its
// size through the window's hooks.
class SequencerDebugPage : public QWidget {
 public:
  SequencerDebugPage(std::function<void(QPainter&)> paint, std::function<void()> resized)
      : paint_(std::move(paint)), resized_(std::move(resized)) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    QPainter painter(this);
    paint_(painter);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    resized_();
  }

 private:
  std::function<void(QPainter&)> paint_;
  std::function<void()> resized_;
};

namespace {

constexpr int kColumnWidth = 40;
constexpr int kRowHeight = 20;
// The value controls stand in a band above the lists: the selected step's
// text on the first line, its values, high bits and sliders on the second.
constexpr int kStatusTop = 6;
constexpr int kValuesTop = 28;
constexpr int kBand = 46;
constexpr int kValueHeight = 22;  // a line of the value boxes' font

// Row tints: the step numbers, then note rows and velocity rows.
QColor RowColour(int row) {
  if (row == 0) return QColor(0xF4, 0xF4, 0xF4);
  return ((row - 1) % 4) < 2 ? QColor(0xE2, 0xEC, 0xEF) : QColor(0xD3, 0xD3, 0xD3);
}

QTableWidget* MakeList(QWidget* parent, int top, int height) {
  auto* list = new QTableWidget(SequencerDebugWindow::kRows, text::kSeqSteps, parent);
  list->setGeometry(SequencerDebugWindow::kListLeft, top, 831, height);
  list->horizontalHeader()->hide();
  list->verticalHeader()->hide();
  list->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  list->verticalHeader()->setDefaultSectionSize(kRowHeight);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The widest note name, "C#10", fits a cell at this size.
  list->setFont(QFont(QStringLiteral("Liberation Sans"), 10));
  for (int row = 0; row < SequencerDebugWindow::kRows; ++row) {
    for (int step = 0; step < text::kSeqSteps; ++step) {
      auto* item = new QTableWidgetItem(row == 0 ? QString::number(step + 1) : (step == 0 ? "0" : ""));
      item->setTextAlignment(Qt::AlignCenter);
      item->setBackground(RowColour(row));
      item->setForeground(Qt::black);
      list->setItem(row, step, item);
    }
  }
  return list;
}

void SetCell(QTableWidget* list, int row, int step, const QString& value) { list->item(row, step)->setText(value); }

int EditByte(const ProgramRecord& edit, int n) { return edit.data_bytes[static_cast<size_t>(n)]; }

QLabel* ValueLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                   int point_size, bool centred) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(left, top, width, height);
  label->setFont(QFont(QStringLiteral("Liberation Sans"), point_size));
  if (centred) label->setAlignment(Qt::AlignCenter);
  return label;
}

QSlider* ValueSlider(QWidget* parent, int left, int minimum, int maximum) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setGeometry(left, kValuesTop - 2, 110, 23);
  slider->setRange(minimum, maximum);
  slider->setSingleStep(1);
  slider->setPageStep(20);
  slider->setTracking(true);
  return slider;
}

}  // namespace

SequencerDebugWindow& SequencerDebugWindow::Get(carvelle::KeptWindows& windows,
                                                const ProgramParameters::ParameterTable& parameters,
                                                carvelle::EditBuffer& edit) {
  return windows.Get<SequencerDebugWindow>(
      [&parameters, &edit] { return new SequencerDebugWindow(parameters, edit); });
}

SequencerDebugWindow* SequencerDebugWindow::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<SequencerDebugWindow>();
}

SequencerDebugWindow::SequencerDebugWindow(const ProgramParameters::ParameterTable& parameters,
                                           carvelle::EditBuffer& edit, QWidget* parent)
    : QWidget(parent, Qt::Window),
      parameters_(parameters),
      edit_(edit),
      page_(new SequencerDebugPage([this](QPainter& painter) { PaintValueBoxes(painter); },
                                   [this] { ResizeMe(); })),
      seq_list_(MakeList(page_, kBand + 322, 517)),
      seq_vals_(MakeList(page_, kBand + 8, 302)),
      note_status_label_(
          ValueLabel(page_, QStringLiteral("Note no"), 135, kStatusTop, 223, 18, 12, false)),
      note_hb_(ValueLabel(page_, QStringLiteral("-"), 181, kValuesTop, 40, kValueHeight, 14, true)),
      note_no_(ValueLabel(page_, QStringLiteral("-"), 135, kValuesTop, 40, kValueHeight, 14, true)),
      note_val_(ValueSlider(page_, 235, 12, 108)),
      note_vel_(ValueLabel(page_, QStringLiteral("-"), 375, kValuesTop, 40, kValueHeight, 14, true)),
      note_vel_hb_(
          ValueLabel(page_, QStringLiteral("-"), 425, kValuesTop, 40, kValueHeight, 14, true)),
      note_vel_val_(ValueSlider(page_, 475, 0, 127)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("DebSeq"));
  setWindowTitle(QStringLiteral("Sequencer Note List"));
  setMinimumSize(64, 64);
  seq_vals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The page fills the window and scrolls in one too small for it.
  auto* scroll = new PageScrollArea(this);
  scroll->setObjectName(QStringLiteral("DebSeqScroll"));
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->SetPage(page_, QSize(kSmallestPageWidth, kHeight));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scroll);
  resize(kWidth, kHeight);
  // On a screen too small for that the window opens at the screen's free
  // area, frame and all.
  carvelle::FitIntoMainScreen(*this, minimumSize());
  for (int i = 0; i < static_cast<int>(st_l_.size()); ++i) {
    const int track = i / 4 + 1;
    static const char* const kKinds[] = {"Note %1", "Note %1 hi bit", "Velocity %1", "Velocity %1 hi bit"};
    st_l_[static_cast<size_t>(i)] =
        ValueLabel(page_, QString::fromLatin1(kKinds[i % 4]).arg(track), 4, kBand + 322 + 20 + 20 * i,
                   kListLeft - 5, 18, 12, false);
  }
  connect(seq_list_, &QTableWidget::cellClicked, this,
          [this](int row, int column) { SetCurrent(text::TrackOfDecodedRow(row), column); });
  // The byte list has two rows a track: its rows name their own track.
  connect(seq_vals_, &QTableWidget::cellClicked, this,
          [this](int row, int column) { SetCurrent(text::TrackOfByteRow(row), column); });
  // The value boxes are drawn white: their text stays black in any palette.
  for (QLabel* label : {note_no_, note_hb_, note_vel_, note_vel_hb_}) {
    QPalette ink = label->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(ink);
  }
  note_hb_->installEventFilter(this);
  note_vel_hb_->installEventFilter(this);
  connect(note_val_, &QSlider::valueChanged, this, [this](int v) {
    if (nogo_ || v == n_note_val_) return;
    n_note_val_ = v;
    SetLowBits(false, v);
  });
  connect(note_vel_val_, &QSlider::valueChanged, this, [this](int v) {
    if (nogo_ || v == n_vel_val_) return;
    n_vel_val_ = v;
    SetLowBits(true, v);
  });
  ResizeMe();
}

void SequencerDebugWindow::Popolate() {
  for (int track = 0; track < text::kSeqTracks; ++track) {
    for (int step = 0; step < text::kSeqSteps; ++step) {
      SetNoteX(track, step, EditByte(edit_.program(), text::SeqNoteByte(track, step)));
      SetVelocityX(track, step, EditByte(edit_.program(), text::SeqVelocityByte(track, step)));
    }
  }
}

void SequencerDebugWindow::SetNoteX(int track, int step, int byte) {
  SetCell(seq_list_, 4 * track + 1, step, text::NoteCell(byte));
  SetCell(seq_list_, 4 * track + 2, step, text::FlagOn(byte));
  SetCell(seq_vals_, 2 * track + 1, step, QString::number(byte));
}

void SequencerDebugWindow::SetVelocityX(int track, int step, int byte) {
  SetCell(seq_list_, 4 * track + 3, step, text::VelocityCell(track, byte));
  SetCell(seq_list_, 4 * track + 4, step, text::FlagOn(byte));
  SetCell(seq_vals_, 2 * track + 2, step, QString::number(byte));
}

void SequencerDebugWindow::SetParam(int n, int value) {
  const int a = n - text::kSeqNoteBase;
  if (a < 0 || a >= text::kSeqTracks * text::kSeqTrackBytes) return;
  const int track = a / text::kSeqTrackBytes;
  const int p = a - text::kSeqTrackBytes * track;
  if (p < text::kSeqSteps) {
    SetNoteX(track, p, value);
  } else {
    SetVelocityX(track, p - text::kSeqSteps, value);
  }
}

void SequencerDebugWindow::SetCurrent(int track, int step) {
  cur_step_ = std::clamp(step, 0, text::kSeqSteps - 1);
  cur_note_ = std::clamp(track, 0, text::kSeqTracks - 1);
  SetControls();
}

void SequencerDebugWindow::SetControls() {
  note_status_label_->setText(
      QStringLiteral("Step %1   Note %2").arg(cur_step_ + 1).arg(cur_note_ + 1));
  nogo_ = true;
  const int note = EditByte(edit_.program(), text::SeqNoteByte(cur_note_, cur_step_));
  note_no_->setText(text::NoteCell(note));
  note_hb_->setText(text::FlagOn(note));
  note_val_->setValue(note % 128);
  const int velocity = EditByte(edit_.program(), text::SeqVelocityByte(cur_note_, cur_step_));
  note_vel_->setText(QString::number(velocity % 128));
  note_vel_hb_->setText(text::FlagOn(velocity));
  note_vel_val_->setValue(velocity % 128);
  nogo_ = false;
}

// Both edits start from the edit buffer's byte, so a bit kept is the bit
// the instrument has.
int SequencerDebugWindow::SelectedByte(bool velocity) const {
  return velocity ? text::SeqVelocityByte(cur_note_, cur_step_) : text::SeqNoteByte(cur_note_, cur_step_);
}

void SequencerDebugWindow::Store(int n, int value) {
  ParameterEdit::SendParamChange(
      edit_, 1, n, 0, parameters_.param_defs[static_cast<size_t>(n)].nrpn_number, value, true);
}

void SequencerDebugWindow::ToggleFlag(bool velocity) {
  const int n = SelectedByte(velocity);
  const int byte = EditByte(edit_.program(), n);
  Store(n, text::WithFlag(byte, byte < 128));
}

void SequencerDebugWindow::SetLowBits(bool velocity, int low) {
  const int n = SelectedByte(velocity);
  Store(n, text::WithLowBits(EditByte(edit_.program(), n), low));
}

// Each list shows whole step columns: a column cut at the right edge would
// show half a number. The byte list always scrolls down, so its scroll bar
// takes its part of the width.
void SequencerDebugWindow::ResizeMe() {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, seq_vals_);
  for (QTableWidget* list : {seq_list_, seq_vals_}) {
    const int frame = 2 * list->frameWidth() + (list == seq_vals_ ? bar : 0);
    const int columns = std::max(0, page_->width() - kListLeft - frame) / kColumnWidth;
    list->resize(columns * kColumnWidth + frame, list->height());
  }
}

bool SequencerDebugWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && (watched == note_hb_ || watched == note_vel_hb_)) {
    ToggleFlag(watched == note_vel_hb_);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void SequencerDebugWindow::PaintValueBoxes(QPainter& painter) {
  for (QLabel* label : {note_no_, note_hb_, note_vel_, note_vel_hb_}) {
    painter.fillRect(label->geometry(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(label->geometry().adjusted(0, 0, -1, -1));
  }
}
