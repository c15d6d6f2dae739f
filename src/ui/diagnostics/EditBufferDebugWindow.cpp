/*
 * Lists a fixed range of a program's bytes in a table and sends edit buffer requests over MIDI.
 * The two halves do not meet here: RequestEditBuffer only sends, and the table changes when a
 * caller hands a program to DispSq. One button sends a single request, while the other starts or
 * stops a timer whose ticks send the same one.
 */
#include "ui/diagnostics/EditBufferDebugWindow.h"

#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>

#include "model/ProgramParameters.h"
#include "services/InstrumentSysex.h"
#include "ui/widgets/KeptWindows.h"

namespace {

constexpr int kEditBufferRequest = 6;

}  // namespace

EditBufferDebugWindow& EditBufferDebugWindow::Get(
    carvelle::KeptWindows& windows, const ProgramParameters::ParameterTable& parameters,
    carvelle::MidiState& midi) {
  return windows.Get<EditBufferDebugWindow>(
      [&parameters, &midi] { return new EditBufferDebugWindow(parameters, midi); });
}

EditBufferDebugWindow* EditBufferDebugWindow::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<EditBufferDebugWindow>();
}

EditBufferDebugWindow::EditBufferDebugWindow(const ProgramParameters::ParameterTable& parameters,
                                             carvelle::MidiState& midi, QWidget* parent)
    : QWidget(parent, Qt::Window),
      parameters_(parameters),
      midi_(midi),
      list_ds_(new QTableWidget(0, 6, this)),
      bevel_button1_(new QPushButton(QStringLiteral("Request"), this)),
      bevel_button2_(new QPushButton(QStringLiteral("Sense"), this)) {
  // Closing deletes the window and sense_timer_ with it, so a running Sense ends there.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("DebugSeq"));
  setWindowTitle(QStringLiteral("Untitled"));
  resize(kWidth, kHeight);
  QFont font = this->font();
  font.setPointSize(14);
  list_ds_->setGeometry(6, 0, 591, 362);
  list_ds_->setFont(font);
  list_ds_->setHorizontalHeaderLabels({QStringLiteral("Byte"), QStringLiteral("Caption"), QStringLiteral("Val"),
                                       QStringLiteral("min"), QStringLiteral("max"), QStringLiteral(" NRPN")});
  constexpr int kColumnWidths[] = {60, 160, 60, 60, 60, 60};
  for (int column = 0; column < 6; ++column) list_ds_->setColumnWidth(column, kColumnWidths[column]);
  list_ds_->verticalHeader()->hide();
  list_ds_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_ds_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_ds_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_ds_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  bevel_button1_->setGeometry(644, 13, 84, 25);
  bevel_button2_->setGeometry(644, 48, 84, 25);
  bevel_button1_->setFont(font);
  bevel_button2_->setFont(font);
  sense_timer_.setInterval(kSenseMs);
  connect(&sense_timer_, &QTimer::timeout, this, [this] { SenseTick(); });
  connect(bevel_button1_, &QPushButton::clicked, this, [this] { RequestEditBuffer(); });
  connect(bevel_button2_, &QPushButton::clicked, this, [this] { Sense(); });
}

// The parameter table and the program's data must both have an entry for every index up to
// kLastByte, as each is read directly by byte number.
void EditBufferDebugWindow::DispSq(const ProgramRecord& program) {
  // Going through zero rows drops the old items and the selection. The new count is 2048 - 439 + 1
  // = 1610, with byte 439 in row 0 and byte 2048 in row 1609.
  list_ds_->setRowCount(0);
  list_ds_->setRowCount(kLastByte - kFirstByte + 1);
  const auto& definitions = parameters_.param_defs;
  for (int n = kFirstByte; n <= kLastByte; ++n) {
    const carvelle::ParamDef& def = definitions[static_cast<size_t>(n)];
    // The order here must match the header labels and column widths set in the constructor.
    const QString cells[] = {QString::number(n),
                             def.caption_text,
                             QString::number(program.data_bytes[static_cast<size_t>(n)]),
                             QString::number(def.min_value),
                             QString::number(def.max_value),
                             QString::number(def.nrpn_number)};
    for (int column = 0; column < 6; ++column) {
      list_ds_->setItem(n - kFirstByte, column, new QTableWidgetItem(cells[column]));
    }
  }
}

void EditBufferDebugWindow::Sense() {
  // The timer itself is the only record of whether Sense is on; the caption just follows it. The
  // button reads "Sense" until the first click and shows ON or OFF from then on.
  if (sense_timer_.isActive()) {
    sense_timer_.stop();
    bevel_button2_->setText(QStringLiteral("Sense OFF"));
  } else {
    // The first request goes out one interval after this, not at the click.
    sense_timer_.start();
    bevel_button2_->setText(QStringLiteral("Sense ON"));
  }
}

void EditBufferDebugWindow::SenseTick() { RequestEditBuffer(); }

void EditBufferDebugWindow::RequestEditBuffer() {
  InstrumentSysex::DumpRequest(midi_, kEditBufferRequest, 0, 0);
}

void EditBufferDebugWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only the height follows the window. The width stays at 591, which keeps the list clear of the
  // buttons that start at 644.
  list_ds_->resize(list_ds_->width(), event->size().height());
}
