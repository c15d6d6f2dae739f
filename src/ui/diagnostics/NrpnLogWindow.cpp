/*
 * Turns the NRPN pairs reported by the transport into table rows, one table for each direction.
 * The transport's signals reach CaptionREC and CaptionTRN, which choose the table and hand over to
 * Log. Log takes its cell texts from DebugText::NrpnCells and lends it GlobalCaption as a callback
 * for naming global settings. The row limit Log applies, no_of_item_, comes from ResizeMe, so the
 * constructor calls that before it connects the signals.
 */
#include "ui/diagnostics/NrpnLogWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "model/DebugText.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/param/GlobalSettingsTable.h"
#include "ui/widgets/param/SettingControl.h"

namespace {

constexpr int kColumns = 4;
constexpr int kNarrowColumn = 50;

QTableWidget* MakeList(QWidget* parent, int left) {
  auto* list = new QTableWidget(0, kColumns, parent);
  list->setGeometry(left, NrpnLogWindow::kListTop, 280, 304);
  list->horizontalHeader()->hide();
  list->verticalHeader()->hide();
  list->verticalHeader()->setDefaultSectionSize(NrpnLogWindow::kRowHeight);
  // A style's own minimum can be more than 16 pixels, so it is set as well; ResizeMe counts on
  // rows of exactly kRowHeight.
  list->verticalHeader()->setMinimumSectionSize(NrpnLogWindow::kRowHeight);
  for (int column = 0; column < kColumns - 1; ++column) list->setColumnWidth(column, kNarrowColumn);
  list->horizontalHeader()->setStretchLastSection(true);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setShowGrid(true);
  QFont font = list->font();
  font.setPointSize(12);
  list->setFont(font);
  return list;
}

// The caption of the control of global setting `index` among `settings`.
QString GlobalCaption(const GlobalSettings::SettingControls& settings, int index) {
  // An index out of range, like a slot without a control below, gives an empty caption.
  if (index < 0 || index >= static_cast<int>(settings.controls.size())) return {};
  const auto& control = settings.controls[static_cast<size_t>(index)];
  return control ? control->caption_text : QString();
}

}  // namespace

NrpnLogWindow& NrpnLogWindow::Get(carvelle::KeptWindows& windows,
                                  const ProgramParameters::ParameterTable& parameters,
                                  const GlobalSettings::SettingControls& settings,
                                  carvelle::MidiState& midi) {
  return windows.ShowRaised<NrpnLogWindow>(
      [&parameters, &settings, &midi] { return new NrpnLogWindow(parameters, settings, midi); });
}

NrpnLogWindow* NrpnLogWindow::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<NrpnLogWindow>();
}

NrpnLogWindow::NrpnLogWindow(const ProgramParameters::ParameterTable& parameters,
                             const GlobalSettings::SettingControls& settings,
                             carvelle::MidiState& midi, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
      parameters_(parameters),
      settings_(settings),
      list_r_(MakeList(this, 0)),
      list_t_(MakeList(this, 300)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Deb_NRPN"));
  setWindowTitle(QStringLiteral("NRPN DEBUG"));
  setMinimumSize(300, 64);
  resize(kWidth, kHeight);
  struct Heading {
    int left;
    const char* text;
  };
  // The headings step by 50 to stand over the narrow columns: 300, 350 and 400 for the sent list
  // at 300, and 8, 58 and 108 for the received list at 0. The last column has none. static_text_
  // needs one entry for each heading.
  constexpr Heading kHeadings[] = {{300, "Param"}, {350, "NRPN"}, {400, "Value"},
                                   {8, "Param"},   {58, "NRPN"},  {108, "Value"}};
  for (size_t i = 0; i < static_cast<size_t>(std::size(kHeadings)); ++i) {
    static_text_[i] = new QLabel(QString::fromLatin1(kHeadings[i].text), this);
    static_text_[i]->setGeometry(kHeadings[i].left, 0, 50, 20);
  }
  // Reads height(), so it has to come after the resize above.
  ResizeMe();
  carvelle::Transport& transport = midi.transport;
  // With this window as the receiver, Qt drops both connections when it is destroyed, so the
  // transport may live on.
  connect(&transport, &carvelle::Transport::NrpnReceived, this, &NrpnLogWindow::CaptionREC);
  connect(&transport, &carvelle::Transport::NrpnSent, this, &NrpnLogWindow::CaptionTRN);
}

NrpnLogWindow::~NrpnLogWindow() = default;

void NrpnLogWindow::ResizeMe() {
  // The cast drops a partial row: at the opening height, (335 - 24) / 16 is 19.4, giving 19 rows
  // and lists 304 pixels high.
  const int rows = static_cast<int>(static_cast<double>(height() - kListTop) / kRowHeight);
  list_t_->resize(list_t_->width(), kRowHeight * rows);
  list_r_->resize(list_r_->width(), kRowHeight * rows);
  // Log lets a list grow to one more than this, so 19 fitting rows give a limit of 17 and at most
  // 18 rows, which fit without scrolling.
  no_of_item_ = rows - 2;
}

void NrpnLogWindow::CaptionREC(int nrpn, int value) { Log(list_r_, nrpn, value, true); }
void NrpnLogWindow::CaptionTRN(int nrpn, int value) { Log(list_t_, nrpn, value, false); }

void NrpnLogWindow::Log(QTableWidget* list, int nrpn, int value, bool received) {
  // Qt counts a minimized window as visible, so logging goes on while it is minimized.
  if (!isVisible()) return;
  // The oldest row leaves before the new one is added, so a full list keeps its length.
  if (no_of_item_ < list->rowCount()) list->removeRow(0);
  const QStringList cells =
      carvelle::DebugText::NrpnCells(parameters_, nrpn, value, received,
                                     [this](int index) { return GlobalCaption(settings_, index); });
  const int row = list->rowCount();
  list->insertRow(row);
  for (int column = 0; column < kColumns; ++column) {
    // value() gives an empty string past the end, so a shorter cell list leaves blank cells.
    list->setItem(row, column, new QTableWidgetItem(cells.value(column)));
  }
}
