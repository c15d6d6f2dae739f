/*
 * Shows two byte blocks side by side and marks where they differ. CompareMEM and CompareINT both
 * run Fill and then Compare, in that order: Fill stores the block in the slot that trig_ names and
 * flips trig_, and Compare reads both slots. SelectBoth puts the two lists on the same row, for
 * Compare and for the separate scroll bar alike.
 */
#include "ui/diagnostics/DumpCompareWindow.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "model/DebugText.h"
#include "ui/widgets/KeptWindows.h"

DumpCompareWindow& DumpCompareWindow::Get(carvelle::KeptWindows& windows) {
  return windows.Get<DumpCompareWindow>([] { return new DumpCompareWindow(); },
                                        [](DumpCompareWindow& window) { window.show(); });
}

DumpCompareWindow* DumpCompareWindow::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<DumpCompareWindow>();
}

DumpCompareWindow::DumpCompareWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      scroll_bar1_(new QScrollBar(Qt::Vertical, this)),
      status_label_(new QLabel(QStringLiteral("Untitled"), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("DebCompB"));
  setWindowTitle(QStringLiteral("Zone deb "));
  setFixedSize(kWidth, kHeight);
  constexpr int kLefts[] = {7, 139};
  for (size_t k = 0; k < list_b_.size(); ++k) {
    list_b_[k] = new QListWidget(this);
    list_b_[k]->setGeometry(kLefts[k], 24, 100, 534);
    list_b_[k]->setSelectionMode(QAbstractItemView::SingleSelection);
    list_b_[k]->setUniformItemSizes(true);
    list_b_[k]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  scroll_bar1_->setGeometry(258, 24, 16, 100);
  scroll_bar1_->setRange(0, 100);
  scroll_bar1_->setSingleStep(1);
  scroll_bar1_->setPageStep(20);
  // With tracking off, a drag reports its value on release, so the lists jump once and not at
  // every position passed.
  scroll_bar1_->setTracking(false);
  scroll_bar1_->installEventFilter(this);
  connect(scroll_bar1_, &QScrollBar::valueChanged, this, [this](int value) { SelectBoth(value); });
  status_label_->setGeometry(7, 0, 547, 24);
  QFont font = status_label_->font();
  font.setPointSize(14);
  status_label_->setFont(font);
}

void DumpCompareWindow::Fill(const QByteArray& block) {
  const size_t slot = static_cast<size_t>(trig_);
  d_[slot] = block;
  // Kept apart from d_ because an empty block is a dump too and would look like a slot never
  // filled.
  filled_[slot] = true;
  QListWidget* list = list_b_[slot];
  list->clear();
  QStringList rows;
  rows.reserve(block.size());
  for (qsizetype n = 0; n < block.size(); ++n) {
    rows << carvelle::DebugText::DumpRow(static_cast<int>(n), static_cast<uint8_t>(block[n]));
  }
  list->addItems(rows);
  trig_ = trig_ == 0 ? 1 : 0;
}

void DumpCompareWindow::Compare(qsizetype length) {
  status_label_->setText(QString());
  // Slot 1 is always filled second, so its flag alone tells that both slots hold a dump.
  if (!filled_[1]) return;
  QString status;
  // The lists are single selection, so each pass moves the mark and the last offset keeps it.
  // Differences at 3 and 10 leave row 10 selected and " 3 10" in the status line.
  for (int n : carvelle::DebugText::DifferingOffsets(d_[0], d_[1], length)) {
    SelectBoth(n);
    status += QLatin1Char(' ') + QString::number(n);
  }
  status_label_->setText(status);
}

void DumpCompareWindow::CompareMEM(const QByteArray& block) {
  Fill(block);
  Compare(block.size());
}

void DumpCompareWindow::CompareINT(const std::vector<int64_t>& values) {
  QByteArray block(static_cast<qsizetype>(values.size()), '\0');
  // Both -1 and 0x1FF become the byte 0xFF; Fill reads it back as unsigned, so its row is made
  // from 255.
  for (size_t n = 0; n < values.size(); ++n) block[static_cast<qsizetype>(n)] = static_cast<char>(values[n] & 0xFF);
  Fill(block);
  raise();
  activateWindow();
  Compare(block.size());
}

void DumpCompareWindow::SelectBoth(int row) {
  // Only rows both lists have: dumps of different lengths stop at the
  // shorter one.
  for (QListWidget* list : list_b_) {
    if (row < 0 || row >= list->count()) continue;
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
  }
}

bool DumpCompareWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_bar1_ && event->type() == QEvent::MouseButtonPress) {
    // The filter runs before the bar handles the press, so the drag already uses the new range:
    // 256 rows in the left list give 0 to 255.
    scroll_bar1_->setMaximum(std::max(0, list_b_[0]->count() - 1));
  }
  return QWidget::eventFilter(watched, event);
}
