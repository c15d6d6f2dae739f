#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <cstdint>


class QPlainTextEdit;
class QPushButton;
namespace carvelle {
class KeptWindows;
struct MidiState;
}

// The developer's debug log: free lines printed by any part of the program
// and the traffic log of every message received ("REC") and sent ("TRN").
// "Copy" puts the traffic log alone on the clipboard, "Clear" empties both.
// One window at a time (DebugLogWindow::Get); closing it discards its text. While
// open it logs the program transport's traffic (MessageReceived as REC,
// MessageSent as TRN).
class DebugLogWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 491;
  static constexpr int kHeight = 300;

  // The open window, or a new empty one; shown either way.
  // Made over `midi`, whose transport it follows, when none exists.
  static DebugLogWindow& Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi);
  // The open window, or nullptr.
  static DebugLogWindow* Existing(carvelle::KeptWindows& windows);
  ~DebugLogWindow() override;

  // The traffic log: the REC and TRN lines, each ending in CR LF.
  const QString& LogText() const { return log_text_; }

  void Print(const QString& text);   // also the window title
  void PrintS(const QString& text);
  void PrintI(int64_t n);            // also the window title
  void PrintIL(int64_t n);           // continues the current line
  void PrintC(int64_t a, int64_t b, int64_t c);
  void PrintX(const QByteArray& bytes);
  void PrintXL(const QByteArray& bytes, int64_t count);
  void PrintXR(const QByteArray& bytes);
  void PrintXS(const QByteArray& bytes);
  void ClearD();

  QPlainTextEdit* Text1() const { return text1_; }
  QPushButton* BevelButton1() const { return bevel_button1_; }  // "Copy"
  QPushButton* BevelButton2() const { return bevel_button2_; }  // "Clear"

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  explicit DebugLogWindow(carvelle::MidiState& midi, QWidget* parent = nullptr);
  void AppendFree(const QString& text);
  void AddTraffic(const QString& line);

  QString log_text_;
  // True while the area shows the traffic log and nothing else, so that a
  // new traffic line can be appended instead of setting the whole text.
  bool area_is_log_ = true;
  bool writing_ = false;
  QPlainTextEdit* text1_;
  QPushButton* bevel_button1_;
  QPushButton* bevel_button2_;
};
