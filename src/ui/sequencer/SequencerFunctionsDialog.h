#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

namespace carvelle {
class PictureBook;
}

class PlainLedCheck;
class HorizontalScrollBar;
class CommandButton;
class QLabel;
class QListWidget;
class PolySequencer;
class PolySequencerWindow;
class SimpleLabel;
class NoteSurface;

// The "Sequencer Functions" dialog of the poly sequencer window: six track
// boxes (the sequencer model's function_tracks), two scrollers for the step range
// (its function_start..function_end), the functions list and the riff list. A
// click on an entry applies it to the chosen tracks of the dialog's layer.
// Window-modal over its sequencer window (which makes it, one at a time),
// shown without a blocking loop; closing it destroys it (the choices live
// in the model).
class SequencerFunctionsDialog : public QWidget {
 public:
  static constexpr int kWidth = 654;
  static constexpr int kHeight = 353;
  static constexpr int kStatusPeriodMs = 2000;

  // Takes the layer, fits the scrollers to its sequence and selects the
  // whole sequence.
  void ShowMe(int layer);
  void ActivateMe();
  // Applies a functions-list entry; the message when no track is chosen.
  void ApplyFunction(const QString& name);
  // Shows "No track selected. Select tracks 1 - 6." until the status timer fires,
  // when `done` is false.
  void Warning(bool done);
  // The range as stored in the model, in the captions and the scrollers.
  void SetFunRange();
  // The status line goes again.
  void HideStatus();

  // Clicks on a list row (-1 below the last row).
  void List2CellClick(int row);
  void List11CellClick(int row);

  QListWidget* List2() const { return list2_; }
  QListWidget* List11() const { return list11_; }
  PlainLedCheck* TrE(int i) const { return tre_[static_cast<size_t>(i)]; }
  HorizontalScrollBar* StartScrollBar() const { return start_scroll_bar_; }
  HorizontalScrollBar* EndScrollBar() const { return end_scroll_bar_; }
  SimpleLabel* StartLabel() const { return start_label_; }
  SimpleLabel* EndLabel() const { return end_label_; }
  SimpleLabel* StatusLabel() const { return status_label_; }
  CommandButton* OkButton() const { return ok_; }
  QTimer& StatusTimer() { return status_timer_; }

  int view_layer = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class PolySequencerWindow;

  // The dialog's controls paint from `pictures`, which must outlive it.
  SequencerFunctionsDialog(carvelle::PictureBook& pictures, PolySequencerWindow& sequencer);
  ~SequencerFunctionsDialog() override;

  // The note surface of the sequencer window the dialog works on.
  NoteSurface* Surface() const;
  // Its sequencer model, or nullptr before start-up made it.
  PolySequencer* Model() const;
  void ClearRangeMark();
  QListWidget* MakeList(const std::vector<QString>& entries, const QRect& bounds);

  carvelle::PictureBook& pictures_;
  PolySequencerWindow& sequencer_;
  QListWidget* list2_;
  QListWidget* list11_;
  std::array<PlainLedCheck*, 6> tre_{};
  CommandButton* ok_;
  HorizontalScrollBar* start_scroll_bar_;
  HorizontalScrollBar* end_scroll_bar_;
  SimpleLabel* start_label_;
  SimpleLabel* end_label_;
  SimpleLabel* status_label_;
  QTimer status_timer_;
};
