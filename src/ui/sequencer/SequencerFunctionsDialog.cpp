/*
 * Runs editing functions and riffs on one layer of a sequence from a dialog. A press on a list row
 * applies that entry at once through SequenceFunctions, and the note surface is then rebuilt to
 * show the result. Track choices and the step range live in the model, not in the widgets, which
 * are refreshed from there. ShowMe has to follow construction to set the layer and a fresh range;
 * closing destroys the dialog and clears the window's pointer to it.
 */
#include "ui/sequencer/SequencerFunctionsDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include "model/PolySequencer.h"
#include "model/SequenceFunctions.h"
#include "model/SequencerEditorState.h"
#include "ui/sequencer/NoteSurface.h"
#include "ui/sequencer/PianoRollEditor.h"
#include "ui/sequencer/PolySequencerWindow.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/HorizontalScrollBar.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/SimpleLabel.h"

namespace {

constexpr int kButtonStyle = 202;
constexpr int kStatusTop = 310;
constexpr int kStatusHiddenTop = -20;
const char* const kNoTrack = "No track selected. Select tracks 1 - 6.";
// The lists' rows begin their text this far right of the list's left edge;
// the headings over the lists begin theirs there too, clear of the frame.
constexpr int kListTextInset = 4;

}  // namespace

NoteSurface* SequencerFunctionsDialog::Surface() const { return sequencer_.SeqPE()->SqSSurf(); }

// Looked up on each use and not owned here; it can be null, so the callers test it.
PolySequencer* SequencerFunctionsDialog::Model() const {
  return sequencer_.Model().poly_sequencer.get();
}

QListWidget* SequencerFunctionsDialog::MakeList(const std::vector<QString>& entries,
                                                const QRect& bounds) {
  auto* list = new QListWidget(this);
  list->setGeometry(bounds);
  for (const QString& entry : entries) {
    auto* item = new QListWidgetItem(entry, list);
    // At 18 pixels a row, a 200-pixel list inside its 1-pixel border holds 198 / 18 = 11 rows;
    // with both scroll bars off, a twelfth would lie below the edge.
    item->setSizeHint(QSize(bounds.width() - 4, 18));
  }
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Font sizes are the design's pixel sizes.
  QFont font = list->font();
  font.setPixelSize(11);
  list->setFont(font);
  // White on 0x3D3D3D with grid lines; the selected row (the riff last
  // applied) black on a light cell, so that it reads at a glance.
  list->setStyleSheet(QStringLiteral(
      "QListWidget { background: #3D3D3D; color: #FFFFFF; border: 1px solid #000000; outline: 0; }"
      "QListWidget::item { background: #3D3D3D; color: #FFFFFF; border-bottom: 1px solid #2A2A2A; }"
      "QListWidget::item:selected { background: #E6E6E6; color: #000000; }"));
  // Qt sends mouse presses to a list's viewport, not to the list, so the filter has to sit there.
  list->viewport()->installEventFilter(this);
  return list;
}

SequencerFunctionsDialog::SequencerFunctionsDialog(carvelle::PictureBook& pictures,
                                                   PolySequencerWindow& sequencer)
    : QWidget(&sequencer, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      pictures_(pictures),
      sequencer_(sequencer) {
  // Closing deletes the object, so it has to be created with new, and no pointer to it may be used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("SeqPFun"));
  setWindowTitle(QStringLiteral("Sequencer Functions"));
  setFixedSize(kWidth, kHeight);
  setWindowModality(Qt::WindowModal);
  setFocusPolicy(Qt::StrongFocus);

  list2_ = MakeList(SequenceFunctions::FunctionNames(), QRect(502, 20, 119, 200));
  auto* functions = new QLabel(QStringLiteral("Functions"), this);
  functions->setGeometry(502, 0, 100, 20);
  list11_ = MakeList(SequenceFunctions::RiffNames(), QRect(382, 20, 108, 200));
  auto* riffs = new QLabel(QStringLiteral("Riffs:"), this);
  riffs->setGeometry(382, 0, 100, 20);
  for (QLabel* label : std::initializer_list<QLabel*>{functions, riffs}) {
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #000000;"));
    label->setIndent(kListTextInset);
  }

  for (int i = 0; i < 6; ++i) {
    auto* box = new PlainLedCheck(pictures_, this, i);
    tre_[static_cast<size_t>(i)] = box;
    box->setGeometry(27, 40 + 30 * i, 79, 13);
    box->group_type = 1;
    box->text_size = 11;
    box->fcolor = QColor(0xFF, 0xFF, 0xFF);
    // The model's flag is the real state. The box copies it now and whenever OpenMe is raised;
    // without a model it stays as it is.
    auto take_state = [this, box, i] {
      if (PolySequencer* model = Model())
        box->SetValue(model->function_tracks[static_cast<size_t>(i)]);
    };
    take_state();
    connect(box, &carvelle::LedCheckBase::OpenMe, this, take_state);
    connect(box, &carvelle::LedCheckBase::Clicked, this, [this, box, i] {
      PolySequencer* model = Model();
      if (model == nullptr) return;
      // A reference into the model: the toggle is stored there before the box shows it.
      bool& chosen = model->function_tracks[static_cast<size_t>(i)];
      chosen = !chosen;
      box->SetValue(chosen);
    });
  }

  ok_ = new CommandButton(pictures_, this);
  ok_->setGeometry(529, 315, 64, 18);
  connect(ok_, &CommandButton::OpenMe, this, [this] {
    ok_->SetMe(QString(), CommandButton::kRaiseChanged, kButtonStyle);
    ok_->SetCaption(QStringLiteral("OK"));
  });
  // Nothing is left to confirm, since list presses have already acted: OK just closes.
  connect(ok_, &CommandButton::Changed, this, [this] { close(); });

  start_scroll_bar_ = new HorizontalScrollBar(pictures_, this);
  start_scroll_bar_->setGeometry(27, 242, 536, 15);
  end_scroll_bar_ = new HorizontalScrollBar(pictures_, this);
  end_scroll_bar_->setGeometry(27, 279, 536, 15);
  for (HorizontalScrollBar* scroller :
       std::initializer_list<HorizontalScrollBar*>{start_scroll_bar_, end_scroll_bar_}) {
    scroller->orientation_kind = 1;  // horizontal
    scroller->max_value = 63;
    scroller->page_step = 2;
  }
  connect(start_scroll_bar_, &HorizontalScrollBar::Changed, this, [this] {
    if (PolySequencer* model = Model())
      model->FunSetRangeL(view_layer, static_cast<int>(start_scroll_bar_->current_value));
    // The labels and bars are set again from the model, so they show the range it holds after the
    // change.
    SetFunRange();
  });
  connect(end_scroll_bar_, &HorizontalScrollBar::Changed, this, [this] {
    PolySequencer* model = Model();
    if (model == nullptr) return;
    const int value = static_cast<int>(end_scroll_bar_->current_value);
    // An end beyond the sequence is ignored.
    if (value > model->SequencerLen(view_layer, 0)) return;
    model->FunSetRangeR(view_layer, value);
    SetFunRange();
  });

  start_label_ = new SimpleLabel(this);
  start_label_->setGeometry(575, 240, 46, 16);
  end_label_ = new SimpleLabel(this);
  end_label_->setGeometry(575, 277, 46, 16);
  for (SimpleLabel* cap : std::initializer_list<SimpleLabel*>{start_label_, end_label_}) {
    cap->InitializeMe(QString(), QStringLiteral("System"), 12, true, 0, QColor(0, 0, 0), QColor(0xF3, 0xF3, 0xF3),
                      false);
  }
  status_label_ = new SimpleLabel(this);
  status_label_->setGeometry(27, -51, 328, 16);
  status_label_->InitializeMe(QString(), QStringLiteral("System"), 12, true, 0, QColor(0, 0, 0),
                              QColor(0xF3, 0xF3, 0xF3), true);
  status_label_->hide();

  status_timer_.setSingleShot(true);
  status_timer_.setInterval(kStatusPeriodMs);
  connect(&status_timer_, &QTimer::timeout, this, [this] { HideStatus(); });

  show();
}

SequencerFunctionsDialog::~SequencerFunctionsDialog() = default;

void SequencerFunctionsDialog::ShowMe(int layer) {
  view_layer = layer;
  ActivateMe();
  show();
  raise();
  activateWindow();
}

// Each opening starts with the whole sequence as its range; an earlier choice is replaced.
// SequencerLen gives the last step's index: for 16 steps it is 15, so the end bar reaches 15, the
// start bar 14, and the labels read 1 and 16.
void SequencerFunctionsDialog::ActivateMe() {
  PolySequencer* model = Model();
  if (model == nullptr) return;
  const int length = model->SequencerLen(view_layer, 0);
  end_scroll_bar_->SetMax(length);
  start_scroll_bar_->SetMax(length - 1);
  model->FunSetRangeL(view_layer, 0);
  model->FunSetRangeR(view_layer, length);
  SetFunRange();
}

void SequencerFunctionsDialog::SetFunRange() {
  PolySequencer* model = Model();
  if (model == nullptr) return;
  start_label_->Caption(QString::number(model->function_start + 1));
  end_label_->Caption(QString::number(model->function_end + 1));
  end_scroll_bar_->SetValue(model->function_end);
  start_scroll_bar_->SetValue(model->function_start);
}

void SequencerFunctionsDialog::ApplyFunction(const QString& name) {
  const bool changed = SequenceFunctions::ApplyFunction(sequencer_.Model(), view_layer, name);
  // These two are followed by a fresh read of the range from the model. The names must match the
  // list entries letter for letter, or the refresh is skipped without notice.
  if (changed && (name == QLatin1String("Shift Left") || name == QLatin1String("Shift Right"))) SetFunRange();
  Warning(changed);
}

// One message serves every refusal. Starting a running QTimer begins its period again, so a
// repeated failure keeps the text up for a full period.
void SequencerFunctionsDialog::Warning(bool done) {
  if (done) return;
  status_label_->show();
  status_label_->Caption(QString::fromLatin1(kNoTrack));
  status_timer_.start();
  status_label_->move(status_label_->x(), kStatusTop);
}

void SequencerFunctionsDialog::HideStatus() {
  status_label_->hide();
  status_label_->Caption(QString());
  // The label is 16 pixels high, so at -20 it lies wholly above the dialog's top edge.
  status_label_->move(status_label_->x(), kStatusHiddenTop);
}

// A press below the last row arrives as row -1: no function runs, but the surface is still
// rebuilt.
void SequencerFunctionsDialog::List2CellClick(int row) {
  list2_->setCurrentRow(-1);
  if (row >= 0) ApplyFunction(list2_->item(row)->text());
  if (NoteSurface* surface = Surface()) surface->SetSurface();
}

// Takes the highlight off the functions list, as the mark belongs to the riff. Unlike a function,
// a riff rebuilds the surface only when it changed something, and row -1 ends here.
void SequencerFunctionsDialog::List11CellClick(int row) {
  list2_->setCurrentRow(-1);
  if (row < 0) return;
  const bool changed =
      SequenceFunctions::ApplyRiff(sequencer_.Model(), view_layer, list11_->item(row)->text());
  if (changed) {
    if (NoteSurface* surface = Surface()) surface->SetSurface();
  }
  Warning(changed);
}

// Acts on the press of any mouse button before the list sees it; the base class returns false, so
// the list then handles the press as usual. A double click applies an entry once, since Qt reports
// its second press as MouseButtonDblClick. The lists are touched only on a press, which cannot
// come before the constructor has set them.
bool SequencerFunctionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == list2_->viewport()) List2CellClick(list2_->indexAt(at).row());
    if (watched == list11_->viewport()) List11CellClick(list11_->indexAt(at).row());
  }
  return QWidget::eventFilter(watched, event);
}

void SequencerFunctionsDialog::paintEvent(QPaintEvent*) {
  QPainter g(this);
  SequencerEditorState::MakeBackGround(g, width(), height());
  g.setPen(QColor(0xF7, 0xF7, 0xF7));
  // The system sans-serif.
  QFont font(QStringLiteral("Helvetica"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  font.setBold(true);
  g.setFont(font);
  g.drawText(10, 20, QStringLiteral("Include Tracks:"));
  font.setBold(false);
  g.setFont(font);
  for (int i = 0; i < 6; ++i) {
    const PlainLedCheck* box = tre_[static_cast<size_t>(i)];
    g.drawText(box->x() + 30, box->y() + 10, QStringLiteral("Track: ") + QString::number(i + 1));
  }
  g.drawText(start_scroll_bar_->x(), start_scroll_bar_->y() - 8, QStringLiteral("From Step: "));
  g.drawText(start_scroll_bar_->x(), end_scroll_bar_->y() - 8, QStringLiteral("To Step: "));
}

void SequencerFunctionsDialog::ClearRangeMark() {
  if (NoteSurface* surface = Surface()) surface->has_selected_steps = false;
}

// The range mark on the surface goes when another window becomes active, and coming back does not
// restore it here.
void SequencerFunctionsDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) ClearRangeMark();
  QWidget::changeEvent(event);
}

void SequencerFunctionsDialog::closeEvent(QCloseEvent* event) {
  ClearRangeMark();
  status_timer_.stop();
  // The window's pointer would dangle once WA_DeleteOnClose destroys the dialog. The comparison
  // leaves it alone if it already points to another dialog.
  if (sequencer_.functions_ == this) sequencer_.functions_ = nullptr;
  event->accept();
}

// Qt hands key events over as accepted, so one that is no shortcut has to be marked ignored
// explicitly.
void SequencerFunctionsDialog::keyPressEvent(QKeyEvent* event) {
  if (!carvelle::HandTextToShortcuts(sequencer_.midi_, *event, true)) event->ignore();
}
