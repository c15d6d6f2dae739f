#pragma once

#include <QByteArray>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QListWidget;
class QScrollBar;

namespace carvelle {
class KeptWindows;
}  // namespace carvelle

// The developer's dump comparison: each dump given fills the next of two
// lists (left, right, left, ...), one row per byte; once both hold a dump,
// every offset at which they differ is selected and listed in the status
// line. The program record's encoding test reports here while the window
// is open. One window at a time (DumpCompareWindow::Get).
class DumpCompareWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 317;
  static constexpr int kHeight = 558;

  static DumpCompareWindow& Get(carvelle::KeptWindows& windows);
  static DumpCompareWindow* Existing(carvelle::KeptWindows& windows);
  // Fills the next list with `block`.
  void CompareMEM(const QByteArray& block);
  // As CompareMEM with the low byte of each value; brings the window to
  // the front.
  void CompareINT(const std::vector<int64_t>& values);

  int Trigger() const { return trig_; }
  QListWidget* ListB(int index) const { return list_b_[static_cast<size_t>(index)]; }
  QScrollBar* ScrollBar1() const { return scroll_bar1_; }
  QLabel* StatusLabel() const { return status_label_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit DumpCompareWindow(QWidget* parent = nullptr);
  void Fill(const QByteArray& block);
  void Compare(qsizetype length);
  void SelectBoth(int row);

  int trig_ = 0;
  std::array<QByteArray, 2> d_;
  std::array<bool, 2> filled_{false, false};
  std::array<QListWidget*, 2> list_b_{};
  QScrollBar* scroll_bar1_;
  QLabel* status_label_;
};
