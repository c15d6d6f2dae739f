/*
 * Lets the user pick two programs and slide between them, sending the chosen step to the edit
 * buffer. A pick or a filter change runs SetPrograms, which copies both programs into the filter
 * panel's generator, builds the series and repositions the slider. The slider's Changed signal
 * runs ScrChanged, which first sends the step through SliderChanged and then redraws the graph.
 * slider_tag holds the step last sent, so the same one is not sent twice, and quiet_ blocks
 * sending while OpenMe sets the first morph. OpenMe has to run before the graph can draw, because
 * it creates graph_.
 */
#include "ui/generators/MorpherPanel.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/Question.h"
#include "model/SequencerEditorState.h"
#include "services/EditBufferRequests.h"
#include "services/GeneratorEngine.h"
#include "services/Morphing.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "ui/generators/AddToLibraryWindow.h"
#include "ui/generators/GeneratorFilterPanel.h"
#include "ui/generators/GeneratorPanelHooks.h"
#include "ui/generators/PadControl.h"
#include "ui/generators/ProgramPickers.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/ListScrollBar.h"
#include "ui/widgets/ProgramGridCanvas.h"
#include "ui/widgets/TextLabel.h"

namespace {

// The morpher's own exclusions on top of the table's exempt rows.
constexpr int kMorpherExcluded[] = {59, 60};
// The first showing's morph: F1 slot 50 to F1 slot 93 at 41 %.
constexpr int kFirstBank = 4, kFirstA = 50, kFirstB = 93, kFirstPosition = 41, kFirstPad = 1;
constexpr int kGridTop = 266;

// A canvas that shows a picture the panel keeps, unscaled at (0, 0).
class PictureCanvas : public QWidget {
 public:
  PictureCanvas(QWidget* parent, const QImage& picture) : QWidget(parent), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    // Black until the graph is first drawn.
    if (picture_.isNull()) {
      g.fillRect(rect(), Qt::black);
    } else {
      g.drawImage(0, 0, picture_);
    }
  }

 private:
  // A reference to the panel's own image, so when the panel assigns a new one an update() is
  // enough to show it.
  const QImage& picture_;
};

TextLabel* NewLabel(QWidget* parent, int left, int top) {
  auto* label = new TextLabel(parent);
  label->setGeometry(left, top, 163, 16);
  label->setText(QStringLiteral("Morph"));
  label->setFont(carvelle::SystemFont(12, true));
  label->setStyleSheet(QStringLiteral("color: #F7F7F7; background: transparent;"));
  return label;
}

// Shows `text` whole in `label`: a long program name makes the font smaller,
// down to 8 pixels.
void SetFittedText(QLabel* label, const QString& text) {
  // Measures with the same bold font that is then set, one pixel smaller each time; at 8 the text
  // is accepted even if it is still too wide.
  int size = 12;
  while (size > 8 && QFontMetrics(carvelle::SystemFont(size, true)).horizontalAdvance(text) > label->width()) --size;
  label->setFont(carvelle::SystemFont(size, true));
  label->setText(text);
}

}  // namespace

MorpherPanel::MorpherPanel(carvelle::PictureBook& pictures,
                           ProgramParameters::DrawnControls& controls,
                           const ProgramParameters::ParameterTable& parameters,
                           carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                           carvelle::EditBufferRequests& requests, ProgramLibrary& library,
                           ProgramExchange::SlotExchange& exchange, carvelle::Questions& questions,
                           carvelle::Commands& commands, carvelle::KeptWindows& windows,
                           QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      edit_(edit),
      midi_(midi),
      requests_(requests),
      library_(library),
      questions_(questions),
      commands_(commands),
      windows_(windows) {
  resize(kDesignWidth, kDesignHeight);
  // Without a focus policy a click would not give the panel the keyboard, and keyPressEvent would
  // get no keys from it.
  setFocusPolicy(Qt::ClickFocus);
  // The graph's picture is made when the graph is first drawn.
  mrpi_ = new PictureCanvas(this, background_);
  mrpi_->setObjectName(QStringLiteral("MRPI"));
  mrpi_->setGeometry(10, 10, kGraphWidth, kGraphHeight);

  scr_ = new ListScrollBar(pictures_, this);
  scr_->setObjectName(QStringLiteral("SCR"));
  scr_->setGeometry(172, 150, 280, 16);
  scr_->orientation_kind = 1;
  scr_->max_value = 100;
  scr_->page_step = 10;
  scr_->current_value = 0;
  scr_->SetPositionCaption(QStringLiteral(" %"));
  connect(scr_, &ListScrollBar::Changed, this, [this] { ScrChanged(); });

  picker_a_ = new ProgramPickerGrid(pictures_, exchange, library_.category_names, this);
  picker_b_ = new ProgramPickerGrid(pictures_, exchange, library_.category_names, this);
  for (ProgramGridCanvas* grid : {picker_a_, picker_b_}) {
    grid->setGeometry(grid == picker_a_ ? 10 : 407, kGridTop, 210, 222);
  }
  picker_a_->setObjectName(QStringLiteral("PrGA"));
  picker_b_->setObjectName(QStringLiteral("PrGB"));
  // The series runs from A to B, so a new A starts at 0 when its box is on; otherwise the slider
  // keeps its place and the new morph is sent from there.
  connect(picker_a_, &ProgramGridCanvas::ValueChanged, this, [this](int) {
    SetPrograms(reset_to_zero_check_->current_value ? 0 : static_cast<int>(scr_->current_value));
  });
  connect(picker_b_, &ProgramGridCanvas::ValueChanged, this, [this](int) {
    SetPrograms(reset_to_full_check_->current_value ? 100 : static_cast<int>(scr_->current_value));
  });

  for (int i = 0; i < 12; ++i) {
    // Four buttons to a row, 21 pixels apart: button 6 goes in row 1, column 2, at top 195 and
    // left 10 + 106 = 116.
    const int top = 174 + 21 * (i / 4);
    NewBankButton(bank_buttons_a_, picker_a_, i, 10 + 53 * (i % 4), top, 50);
    // The last column is pulled one pixel left, 407 + 159 - 1 = 565, except for button 11, which
    // stands at 566.
    const int left_b = i == 11 ? 566 : 407 + 53 * (i % 4) - (i % 4 == 3 ? 1 : 0);
    NewBankButton(bank_buttons_b_, picker_b_, i, left_b, top, 50);
  }
  NewBankButton(bank_buttons_a_, picker_a_, ProgramPickers::kArps, 10, 237, 50);
  NewBankButton(bank_buttons_a_, picker_a_, ProgramPickers::kByCategory, 63, 237, 80);
  NewBankButton(bank_buttons_b_, picker_b_, ProgramPickers::kArps, 407, 237, 50);
  NewBankButton(bank_buttons_b_, picker_b_, ProgramPickers::kByCategory, 460, 237, 80);

  label_t_ = NewLabel(this, 232, 174);
  label_m_ = NewLabel(this, 232, 195);
  label_b_ = NewLabel(this, 232, 218);

  reset_to_zero_check_ = new PlainLedCheck(pictures_, this);
  reset_to_full_check_ = new PlainLedCheck(pictures_, this);
  for (PlainLedCheck* box : {reset_to_zero_check_, reset_to_full_check_}) {
    box->setGeometry(box == reset_to_zero_check_ ? 155 : 551, 239, 64, 13);
    box->group_type = 1;
    box->text_size = 11;
    box->fcolor = carvelle::Rgb(0xFFFFFF);
    box->current_value = true;
  }
  reset_to_zero_check_->setObjectName(QStringLiteral("ResetMBut"));
  reset_to_full_check_->setObjectName(QStringLiteral("ResetDBut"));
  reset_to_zero_check_->setToolTip(QStringLiteral("If enabled, selecting preset will reset to 0%"));
  reset_to_full_check_->setToolTip(
      QStringLiteral("If enabled, selecting preset will reset to 100%"));

  pad_ = new PadControl(pictures_, controls, parameters, edit, questions_, this);
  pad_->setObjectName(QStringLiteral("PadC"));
  pad_->setGeometry(223, 270, 180, 380);

  gft_ = new GeneratorFilterPanel(pictures_, parameters, edit, this);
  gft_->setObjectName(QStringLiteral("GFT"));
  gft_->setGeometry(628, 28, 383, 620);
  // Both signals are connected before Open() is called, so anything it emits already reaches the
  // panel; SetPrograms returns at once while a grid has no program selected.
  connect(gft_, &GeneratorFilterPanel::OpenMe, this, [this] { GftOpenMe(); });
  connect(gft_, &GeneratorFilterPanel::Changed, this,
          [this] { SetPrograms(static_cast<int>(scr_->current_value)); });
  gft_->Open();

  add_to_library_button_ = new CommandButton(pictures_, this);
  add_to_library_button_->setObjectName(QStringLiteral("BUT_ADD1"));
  add_to_library_button_->setGeometry(628, 4, 92, 16);
  connect(add_to_library_button_, &CommandButton::OpenMe, this, [this] {
    add_to_library_button_->SetMe(QStringLiteral("Add to Lib"), CommandButton::kRaiseChanged, 202);
  });
  connect(add_to_library_button_, &CommandButton::Changed, this, [this] {
    AddToLibraryWindow::Get(windows_, library_, questions_, commands_).AddToLib(edit_.program());
  });
  write_button_ = new CommandButton(pictures_, this);
  write_button_->setObjectName(QStringLiteral("BUT_WRITE1"));
  write_button_->setGeometry(723, 4, 92, 16);
  connect(write_button_, &CommandButton::OpenMe, this, [this] {
    write_button_->SetMe(QStringLiteral("Write"), CommandButton::kRaiseChanged, 202);
  });
  connect(write_button_, &CommandButton::Changed, this, [this] { requests_.ReqDumpToWRITE(); });

  // Needs gft_ and pad_ to exist, since it is handed references to both.
  hooks_ =
      std::make_unique<carvelle::GeneratorPanelHooks>(*gft_, *pad_, GeneratorEngine::kMorpherCode);
  // The background picture is made at the first paint (paintEvent): the
  // view opens hidden.
}

// Defined here, where GeneratorPanelHooks is a complete type, because unique_ptr must be able to
// delete it; the header only declares it.
MorpherPanel::~MorpherPanel() = default;

CommandButton* MorpherPanel::NewBankButton(std::map<int, CommandButton*>& array,
                                           ProgramGridCanvas* grid, int index, int left, int top,
                                           int width) {
  auto* button = new CommandButton(pictures_, this, index);
  button->setObjectName(
      QStringLiteral("%1_%2").arg(grid == picker_a_ ? "BUT_A" : "BUT_B").arg(index));
  button->setGeometry(left, top, width, 18);
  connect(button, &CommandButton::OpenMe, this, [button, index] {
    button->SetMe(QString(), CommandButton::kRaiseChanged, 203);
    button->caption_text = ProgramPickers::ButtonCaption(index);
  });
  connect(button, &CommandButton::Changed, this, [this, grid, index] {
    ProgramPickers::Fill(questions_, library_.category_names, *grid, index);
  });
  array[index] = button;
  return button;
}

CommandButton* MorpherPanel::BankButtonA(int index) const {
  const auto found = bank_buttons_a_.find(index);
  return found == bank_buttons_a_.end() ? nullptr : found->second;
}

CommandButton* MorpherPanel::BankButtonB(int index) const {
  const auto found = bank_buttons_b_.find(index);
  return found == bank_buttons_b_.end() ? nullptr : found->second;
}

void MorpherPanel::OpenMe() {
  loaded = true;
  // Has to come before SetMorphPreset: ScrChanged skips the drawing while graph_ is empty.
  graph_.emplace(pictures_, 0, 0, kGraphWidth, kGraphHeight);
  picker_a_->SetProgramRows(ProgramExchange::PopulateBank(0));
  picker_b_->SetProgramRows(ProgramExchange::PopulateBank(kFirstBank));
  // Built and drawn, not sent: the edit buffer stays the user's.
  quiet_ = true;
  SetMorphPreset(kFirstBank, kFirstA, kFirstBank, kFirstB, kFirstPosition, kFirstPad);
  quiet_ = false;
}

// The rows must be set before SetPrograms reads A and B from them. That call puts the slider at 0
// with the new morph, and the step after it moves the slider on to `position`.
void MorpherPanel::SetMorphPreset(int bank_a, int row_a, int bank_b, int row_b, int position,
                                 int pad_preset) {
  picker_a_->SetProgramRows(ProgramExchange::PopulateBank(bank_a));
  picker_b_->SetProgramRows(ProgramExchange::PopulateBank(bank_b));
  picker_a_->selected_row = row_a;
  picker_b_->selected_row = row_b;
  SetPrograms(0);
  // A slider already at `position` is not relied on to report a change, so the step and the graph
  // are brought up to date directly. With `position` 0 after a successful SetPrograms(0), this is
  // the branch taken.
  if (position == scr_->current_value) {
    ScrChanged();
  } else {
    scr_->SetPosition(position);
  }
  picker_a_->update();
  picker_b_->update();
  pad_->SetPreset(pad_preset);
}

void MorpherPanel::SetPrograms(int position) {
  const ProgramRecord* a = ProgramPickers::Selected(*picker_a_);
  const ProgramRecord* b = ProgramPickers::Selected(*picker_b_);
  // A slot without a program builds nothing: the morph, the labels and the
  // edit buffer stay as they were.
  if (a == nullptr || b == nullptr || !a->OK() || !b->OK()) return;
  GeneratorEngine& gen = gft_->Engine();
  gen.morph_a = ProgramRecord();
  gen.morph_a.CopyFrom(*a);
  gen.morph_b = ProgramRecord();
  gen.morph_b.CopyFrom(*b);
  // On failure the labels and the slider stay put, although morph_a and morph_b have already been
  // replaced.
  if (!gen.MorphFunction()) return;
  const size_t ra = static_cast<size_t>(picker_a_->selected_row),
               rb = static_cast<size_t>(picker_b_->selected_row);
  SetFittedText(label_t_, carvelle::FormatPrg(picker_a_->banks[ra], picker_a_->program_slots[ra]) +
                              QStringLiteral("  ") + a->TrimName());
  label_m_->setText(QStringLiteral(" to -> "));
  SetFittedText(label_b_, carvelle::FormatPrg(picker_b_->banks[rb], picker_b_->program_slots[rb]) +
                              QStringLiteral("  ") + b->TrimName());
  // Both are set to a value no step has, so the next position counts as new. With the slider at 41
  // and `position` 41, the old values would make SliderChanged see 41 == 41 and leave the previous
  // morph in the edit buffer.
  slider_tag = -1;
  scr_->current_value = -1;
  scr_->SetPosition(position);
}

// Copies the slider's step into the edit buffer and sends it, unless it is the step last sent,
// quiet_ is set or the step is not usable. The early returns leave slider_tag unchanged, so a step
// skipped while quiet can still be sent later.
void MorpherPanel::SliderChanged() {
  if (scr_->current_value == slider_tag || quiet_) return;
  const int64_t step = scr_->current_value;
  const Morphing::MorphSeries& series = gft_->Engine().morph_series();
  // Also turns away the -1 that SetPrograms puts in current_value for a moment.
  if (step < 0 || step >= Morphing::kSlots || !series.morphers[static_cast<size_t>(step)].OK())
    return;
  {
    // The braces end this scope right after SendEdit, so the origin covers the undo entry, the
    // copy and the send together.
    const carvelle::ChangeOriginScope shown(&edit_, carvelle::ChangeOrigin::kShown);
    // A sweep of the slider is one undo step: Undo gives back the program
    // from before the morph.
    edit_.undo_history().AddRun(carvelle::EditCommand::kMorph);
    ProgramRecord& edit = edit_.program();
    edit.CopyFrom(series.morphers[static_cast<size_t>(step)]);
    edit_.TakenFromElsewhere();
    edit.SendEdit();
  }
  slider_tag = static_cast<int>(step);
}

// Sends first and draws second. The graph is redrawn even when SliderChanged returns early, which
// is how the first morph is shown without a send.
void MorpherPanel::ScrChanged() {
  SliderChanged();
  if (background_.isNull()) {
    background_ = QImage(kGraphWidth, kGraphHeight, QImage::Format_ARGB32);
    background_.fill(Qt::black);
  }
  const auto columns = gft_->Engine().MorphGraphColumns(static_cast<int>(scr_->current_value));
  if (columns && graph_) {
    QPainter g(&background_);
    graph_->Draw(g, *columns);
  }
  mrpi_->update();
}

void MorpherPanel::GftOpenMe() {
  for (int row : kMorpherExcluded) gft_->MarkByCode(row, true);
}

void MorpherPanel::SetBounds(int left, int top, int width, int height) {
  if (x() != left || y() != top) move(left, top);
  if (this->width() != width || this->height() != height) resize(width, height);
  SetSize();
}

// Stretches the grids to 10 pixels above the bottom edge: at height 632 they get 632 - 266 - 10 =
// 356. Below a height of 286 the grids and the filter panel keep their size.
void MorpherPanel::SetSize() {
  if (height() < 10) return;
  const int h = height() - picker_a_->y() - 10;
  if (h < 10) return;
  picker_a_->resize(picker_a_->width(), h);
  picker_b_->resize(picker_b_->width(), h);
  gft_->ResizeMe(height());
}

// Repaints the cached background when the panel's size differs from gwidth and grid_height, which
// start at 0 so that the first paint builds it.
void MorpherPanel::InitBuff() {
  if (width() == gwidth && height() == grid_height) return;
  buff_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32);
  buff_.fill(Qt::black);
  gwidth = width();
  grid_height = height();
  QPainter bgh(&buff_);
  SequencerEditorState::MakeBackGround(bgh, width(), height());
  bgh.setPen(carvelle::Rgb(0x606060));
  bgh.setBrush(Qt::NoBrush);
  // Outlines of w x h pixels, as the rest of the drawing code counts them.
  bgh.drawRect(mrpi_->x() - 4, mrpi_->y() - 4, 615 - 1, 138 - 1);
  // The frames lie 4 and 2 pixels outside the graph: 607 + 2 * 4 = 615 and 130 + 2 * 4 = 138, then
  // 611 and 134.
  bgh.drawRect(mrpi_->x() - 2, mrpi_->y() - 2, 611 - 1, 134 - 1);
  bgh.setPen(carvelle::Rgb(0xF7F7F7));
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  bgh.setFont(font);
  // Placed from the boxes, but only while the picture is rebuilt: moving a box without resizing
  // the panel would leave its caption behind.
  carvelle::DrawTextAt(bgh, reset_to_zero_check_->x() + 26, reset_to_zero_check_->y() + 10,
                       QStringLiteral("Reset"));
  carvelle::DrawTextAt(bgh, reset_to_full_check_->x() + 26, reset_to_full_check_->y() + 10,
                       QStringLiteral("Reset"));
}

void MorpherPanel::paintEvent(QPaintEvent* /*event*/) {
  InitBuff();
  QPainter g(this);
  g.drawImage(0, 0, buff_);
}

void MorpherPanel::keyPressEvent(QKeyEvent* event) {
  // A key the shortcuts do not take goes to QWidget, which ignores it so that the parent gets it.
  if (!carvelle::HandToShortcuts(midi_, *event, false)) QWidget::keyPressEvent(event);
}
