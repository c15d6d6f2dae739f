#include "ui/globals/SampleSelectWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "model/EditBuffer.h"
#include "model/ParameterEdit.h"
#include "model/ProgramParameters.h"
#include "model/SequencerEditorState.h"
#include "pictures/PictureBook.h"
#include "services/CurrentSamples.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/KnobGroupCanvas.h"
#include "ui/widgets/ProgramGridCanvas.h"
#include "ui/widgets/TextLabel.h"

namespace {

constexpr int kStyle = 202;
constexpr int kReceivedNoticeMs = 5000;
constexpr int kLcdWidth = 154;
constexpr int kLcdHeight = 62;
// The display's right edge: the picture's left 237 columns squeezed into a
// strip 3 pixels wide.
constexpr int kLcdEdgeColumns = 237;
constexpr QRgb kLcdText = 0xDDDDDD;
constexpr QRgb kLabelText = 0xFFFFFF;
constexpr QRgb kWindowColour = 0x0F0F0F;
// The category buttons' three columns.
constexpr int kCategoryLefts[] = {374, 474, 573};

// Instrument 1 and 2 of layer A; layer B adds 2048.
constexpr int kLayerOffset = 2048;
constexpr int kGroupParameter[] = {34, 99};
constexpr int kSampleParameter[] = {35, 100};
constexpr int kCategoryParameter[] = {36, 101};

TextLabel* MakeLabel(QWidget* parent, const QString& text, QRect at, QRgb colour) {
  auto* label = new TextLabel(parent);
  label->setText(text);
  label->setGeometry(at);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(colour));
  label->setPalette(palette);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  label->setFont(font);
  return label;
}

CommandButton* MakeButton(carvelle::PictureBook& pictures, QWidget* parent, QRect at,
                          int index = -1) {
  auto* button = new CommandButton(pictures, parent, index);
  button->setGeometry(at);
  return button;
}

// The sample list of `window`, which shows the samples of its group and
// category (SampleSelectWindow::SampleCaption).
class SampleGrid : public ProgramGridCanvas {
 public:
  SampleGrid(carvelle::PictureBook& pictures, ProgramExchange::SlotExchange& exchange,
             SampleSelectWindow& window)
      : ProgramGridCanvas(pictures, exchange, &window), window_(window) {}

  QString CellCaption(int row, int column) const override {
    return window_.SampleCaption(row, column);
  }

 private:
  const SampleSelectWindow& window_;
};

}  // namespace

SampleSelectWindow* SampleSelectWindow::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<SampleSelectWindow>();
}

SampleSelectWindow* SampleSelectWindow::Get(
    const ProgramParameters::DrawnControls& controls, carvelle::KeptWindows& windows,
    carvelle::MidiState& midi, carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
    const EditorPreferences::Preferences& preferences, const CurrentSamples::SampleList& samples,
    ProgramExchange::SlotExchange& exchange, carvelle::Questions& questions) {
  return &windows.Get<SampleSelectWindow>(
      [&controls, &windows, &midi, &output, &edit, &preferences, &samples, &exchange, &questions] {
        return new SampleSelectWindow(windows.pictures(), controls, windows, midi, output, edit,
                                      preferences, samples, exchange, questions);
      },
      [](SampleSelectWindow& window) { window.show(); });
}

void SampleSelectWindow::Open(const ProgramParameters::DrawnControls& controls,
                              carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                              carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                              const EditorPreferences::Preferences& preferences,
                              const CurrentSamples::SampleList& samples,
                              ProgramExchange::SlotExchange& exchange,
                              carvelle::Questions& questions, int layer, int instrument) {
  if (Existing(windows) != nullptr) return;
  Get(controls, windows, midi, output, edit, preferences, samples, exchange, questions)
      ->ShowSam(layer, instrument);
}

SampleSelectWindow::SampleSelectWindow(carvelle::PictureBook& pictures,
                                       const ProgramParameters::DrawnControls& controls,
                                       carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                       carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                                       const EditorPreferences::Preferences& preferences,
                                       const CurrentSamples::SampleList& samples,
                                       ProgramExchange::SlotExchange& exchange,
                                       carvelle::Questions& questions, QWidget* parent)
    : QWidget(parent, Qt::Window),
      pictures_(pictures),
      windows_(windows),
      midi_(midi),
      output_(output),
      edit_(edit),
      samples_(samples),
      questions_(questions) {
  setObjectName(QStringLiteral("SampleWin"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Sample Select"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  setFixedSize(kWidth, kHeight);

  title_label = MakeLabel(this, QStringLiteral("Group:"), QRect(9, 6, 55, 18), kLabelText);
  button_group = MakeButton(pictures_, this, QRect(76, 6, 115, 18));
  category_text = MakeLabel(this, QStringLiteral("Category:"), QRect(9, 28, 182, 18), kLabelText);
  info_label = MakeLabel(this, QStringLiteral("Sample:"), QRect(9, 50, 79, 18), kLabelText);
  sample_display = new QWidget(this);
  sample_display->setObjectName(QStringLiteral("SamLCD"));
  sample_display->setGeometry(203, 4, kLcdWidth, kLcdHeight);
  sample_display->installEventFilter(this);
  request_button = MakeButton(pictures_, this, QRect(374, 4, 159, 18));
  receive_caption = MakeLabel(this, QStringLiteral("Reveived"), QRect(545, 4, 100, 20), 0xC0C0C0);
  receive_caption->setFont(QApplication::font());
  receive_caption->hide();
  instrument_mix = new KnobGroupCanvas(pictures_, controls, preferences, edit, this);
  instrument_mix->setGeometry(374, 50, 289, 80);
  for (int i = 0; i < kCategories; ++i) {
    category_buttons[static_cast<size_t>(i)] =
        MakeButton(pictures_, this, QRect(kCategoryLefts[i % 3], 155 + 30 * (i / 3), 90, 18), i);
  }
  sample_grid = new SampleGrid(pictures_, exchange, *this);
  sample_grid->setGeometry(9, 80, 348, 358);
  sample_grid->style_index = 2;
  ok_button = MakeButton(pictures_, this, QRect(599, 407, 64, 18));
  receive_timer.setSingleShot(true);
  receive_timer.setInterval(kReceivedNoticeMs);

  connect(button_group, &CommandButton::OpenMe, this, [this] {
    button_group->SetMe(QString(), CommandButton::kRaiseChanged, kStyle);
    for (int g = 0; g < SampleCatalog::kGroups; ++g)
      button_group->AddMenuItem(SampleCatalog::SampleGroupNames(g), false);
  });
  connect(button_group, &CommandButton::PopMenu, this, &SampleSelectWindow::GroupMenuChosen);
  connect(ok_button, &CommandButton::OpenMe, this, [this] {
    ok_button->SetMe(QString(), CommandButton::kRaiseChanged, kStyle);
    ok_button->SetCaption(QStringLiteral("OK"));
  });
  connect(ok_button, &CommandButton::Changed, this, &QWidget::close);
  connect(request_button, &CommandButton::OpenMe, this, [this] {
    request_button->SetMe(QString(), CommandButton::kRaiseChanged, kStyle);
    request_button->SetCaption(QStringLiteral("Request Sample Names"));
  });
  connect(request_button, &CommandButton::Changed, this, &SampleSelectWindow::RequestClicked);
  for (int i = 0; i < kCategories; ++i) {
    CommandButton* button = category_buttons[static_cast<size_t>(i)];
    connect(button, &CommandButton::OpenMe, this, [this, button, i] {
      button->SetMe(QString(), CommandButton::kRaiseChanged, kStyle);
      button->SetCaption(ButtonCaption(i));
    });
    connect(button, &CommandButton::Changed, this, [this, i] { CategoryChanged(i); });
  }
  connect(sample_grid, &ProgramGridCanvas::ValueChanged, this, &SampleSelectWindow::SampleChosen);
  connect(sample_grid, &ProgramGridCanvas::MouseDoubleClick, this, &QWidget::close);
  connect(instrument_mix, &KnobGroupCanvas::ParamChanged, this,
          &SampleSelectWindow::InstrumentMixChanged);
  connect(&receive_timer, &QTimer::timeout, this, &SampleSelectWindow::ReceiveTimerAction);

  background_picture = QImage(kLcdWidth, kLcdHeight, QImage::Format_ARGB32_Premultiplied);
  background_picture.fill(Qt::black);
}

SampleSelectWindow::~SampleSelectWindow() = default;

const SampleCatalog& SampleSelectWindow::Table() const { return samples_.Samples(); }

void SampleSelectWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closed is gone: the next opening makes a fresh window.
  windows_.Forget<SampleSelectWindow>(this);
}

void SampleSelectWindow::ShowSam(int layer, int instrument) {
  sample_layer = layer;
  sample_instrument = instrument;
  SetInstrumentLcd();
  SetButtonCaptions();
  PopulateSampleGrid(Table().CategoryCount(sample_group, sample_category));
  instrument_mix->InitializeGateGroup(
      instrument == 1 ? KnobGroupCanvas::kInstrument1 : KnobGroupCanvas::kInstrument2, layer);
  show();
}

int SampleSelectWindow::GroupParameter() const {
  return kGroupParameter[sample_instrument == 1 ? 0 : 1] + (sample_layer == 0 ? 0 : kLayerOffset);
}
int SampleSelectWindow::SampleParameter() const {
  return kSampleParameter[sample_instrument == 1 ? 0 : 1] + (sample_layer == 0 ? 0 : kLayerOffset);
}
int SampleSelectWindow::CategoryParameter() const {
  return kCategoryParameter[sample_instrument == 1 ? 0 : 1] +
         (sample_layer == 0 ? 0 : kLayerOffset);
}

QString SampleSelectWindow::CategoryLine(int category) const {
  return QStringLiteral("Category: ") + SampleCatalog::CategoryNamesNum(category) +
         QStringLiteral(" (") + Table().CategoryCountText(sample_group, category) +
         QStringLiteral(")");
}

QString SampleSelectWindow::ButtonCaption(int category) const {
  return SampleCatalog::CategoryNames(category) + QStringLiteral(" (") +
         Table().CategoryCountText(sample_group, category) + QStringLiteral(")");
}

void SampleSelectWindow::SetInstrumentLcd() {
  const ProgramRecord& edit = edit_.program();
  if (sample_instrument == 1) {
    sample_group = edit.GetInstrumentGroupA(sample_layer);
    sample_category = edit.GetInstrumentCategoryA(sample_layer);
    sample_number = edit.GetInstrumentSampleA(sample_layer);
  } else {
    sample_group = edit.GetInstrumentGroupB(sample_layer);
    sample_category = edit.GetInstrumentCategoryB(sample_layer);
    sample_number = edit.GetInstrumentSampleB(sample_layer);
  }
  const SampleCatalog& table = Table();
  const int offset = table.OffsetSample(sample_group, sample_category, sample_number);
  const QString line1 = SampleCatalog::SampleGroup(sample_group) + QStringLiteral("/") +
                        SampleCatalog::CategoryNamesNum(sample_category);
  const QString line2 = table.SampleNameLineA(offset);
  const QString line3 = table.SampleNameLineB(offset);
  button_group->SetCaption(SampleCatalog::SampleGroupNames(sample_group));
  category_text->setText(CategoryLine(sample_category));

  QPainter p(&background_picture);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), pictures_.MoLCD(), QRect(0, 0, kLcdWidth, kLcdHeight));
  p.drawImage(QRect(kLcdWidth - 3, 0, 3, kLcdHeight), pictures_.MoLCD(),
              QRect(0, 0, kLcdEdgeColumns, kLcdHeight));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QFont font = QApplication::font();
  font.setPixelSize(12);
  font.setBold(false);
  p.setFont(font);
  p.setPen(QColor(kLcdText));
  p.drawText(8, 16, line1);
  p.drawText(8, 34, line2);
  p.drawText(8, 52, line3);
  p.end();
  sample_display->update();
}

void SampleSelectWindow::PopulateSampleGrid(int count) {
  sample_grid->row_count = count;
  sample_grid->ResetTopIndex();
  MarkCurrentSample();
}

void SampleSelectWindow::MarkCurrentSample() {
  // The list shows the instrument's group and category: its sample is row
  // sample_number there.
  if (sample_number < 0 || sample_number >= sample_grid->row_count) {
    sample_grid->ListIndex(-1);
    return;
  }
  sample_grid->ListIndex(sample_number);
  sample_grid->ShowRow(sample_number);
}

void SampleSelectWindow::SetButtonCaptions() {
  for (int i = 0; i < kCategories; ++i)
    category_buttons[static_cast<size_t>(i)]->SetCaption(ButtonCaption(i));
}

void SampleSelectWindow::WriteParameter(int n, int value, carvelle::EditCommand command) {
  // One undo step for the whole choice: the parameter is written through
  // the edit path directly, not through its control, which would record a
  // step of its own.
  carvelle::EditBuffer& changes = edit_;
  changes.undo_history().AddMParams(command);
  const carvelle::ParamDef& def = changes.parameters().param_defs[static_cast<size_t>(n)];
  ParameterEdit::SendParamChange(changes, 1, n, def.text_kind, def.nrpn_number, value, true);
}

void SampleSelectWindow::SampleChosen(int row) {
  if (row < 0) return;
  WriteParameter(SampleParameter(), row, carvelle::EditCommand::kSampleChange);
  SetInstrumentLcd();
}

QString SampleSelectWindow::SampleCaption(int row, int column) const {
  const SampleCatalog& table = Table();
  const int offset = table.OffsetSample(sample_group, sample_category, row);
  if (column == 0) return QStringLiteral("   ") + table.SampleNameLineA(offset);
  if (column == 1) return QStringLiteral("   ") + table.SampleNameLineB(offset);
  return {};
}

void SampleSelectWindow::GroupMenuChosen(int item) {
  if (item < 0 || item >= SampleCatalog::kGroups) return;
  sample_group = item;
  WriteParameter(GroupParameter(), sample_group, carvelle::EditCommand::kSampleChange);
  SetInstrumentLcd();
  SetButtonCaptions();
  PopulateSampleGrid(Table().CategoryCount(sample_group, sample_category));
}

void SampleSelectWindow::CategoryChanged(int category) {
  sample_category = category;
  category_text->setText(CategoryLine(category));
  WriteParameter(CategoryParameter(), category, carvelle::EditCommand::kSampleCategory);
  SetInstrumentLcd();
  PopulateSampleGrid(Table().CategoryCount(sample_group, sample_category));
}

void SampleSelectWindow::RequestClicked() {
  request_button->setEnabled(false);
  for (int i = 0; i < kCategories; ++i)
    category_buttons[static_cast<size_t>(i)]->SetCaption(SampleCatalog::CategoryNames(i));
  CurrentSamples::RequestSampleNames(questions_, output_);
}

void SampleSelectWindow::ReceivedSam() {
  receive_timer.start();
  receive_caption->show();
  SetButtonCaptions();
}

void SampleSelectWindow::ReceiveTimerAction() {
  receive_timer.stop();
  receive_caption->hide();
  request_button->setEnabled(true);
  SetButtonCaptions();
}

void SampleSelectWindow::InstrumentMixChanged(int parameter, int value) {
  (void)value;
  if (parameter < 0 || parameter >= static_cast<int>(edit_.program().data_bytes.size())) return;
  instrument_mix->SetShownValue(parameter,
                                edit_.program().data_bytes[static_cast<size_t>(parameter)]);
}

void SampleSelectWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(kWindowColour));
  SequencerEditorState::MakeBackGround(painter, width(), height());
}

bool SampleSelectWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sample_display && event->type() == QEvent::Paint) {
    QPainter painter(sample_display);
    painter.drawImage(0, 0, background_picture);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void SampleSelectWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    SetInstrumentLcd();
    setFocus();
  }
}

void SampleSelectWindow::keyPressEvent(QKeyEvent* event) {
  if (carvelle::HandTextToShortcuts(midi_, *event, true)) return;
  QWidget::keyPressEvent(event);
}
