#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace carvelle {
class KeptWindows;
}  // namespace carvelle

// A reading window with the instrument's own instructions for setting its
// global parameters from the front panel. The text area always fills the
// window below the caption. One window at a time; closing discards it, so
// edits to the text are never kept.
class GlobalSetupHelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GlobalSetupHelpWindow(QWidget* parent = nullptr);

  // Shows the window, creating it when none is open, and brings it forward.
  static GlobalSetupHelpWindow* Open(carvelle::KeptWindows& windows);

  static QString Caption();
  static QString Passage();

  QLabel* CaptionLabel() const { return caption_; }
  QPlainTextEdit* TextField() const { return text_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* caption_;
  QPlainTextEdit* text_;
};
