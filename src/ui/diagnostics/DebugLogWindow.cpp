/*
 * Shows MIDI traffic and free debug text in one editable area. `log_text_` collects the traffic
 * alone, while the area may also hold free prints and what the user types. `area_is_log_` tells
 * whether the two still match: if so, a new traffic line is appended; if not, the area is rebuilt
 * from the log and the extra text disappears. `writing_` marks the window's own edits, so that
 * they do not count as typing.
 */
#include "ui/diagnostics/DebugLogWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextCursor>

#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "model/DebugText.h"
#include "ui/widgets/KeptWindows.h"

namespace {

constexpr int kTextTop = 8;
constexpr int kBottomMargin = 12;

// The area shows lines ending in LF; the traffic log keeps CR LF.
QString Shown(const QString& text) {
  QString shown = text;
  // Only whole CR LF pairs change: "a\r\nb" becomes "a\nb", and a lone CR stays.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace

DebugLogWindow& DebugLogWindow::Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi) {
  return windows.ShowRaised<DebugLogWindow>([&midi] { return new DebugLogWindow(midi); });
}

DebugLogWindow* DebugLogWindow::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<DebugLogWindow>();
}

DebugLogWindow::DebugLogWindow(carvelle::MidiState& midi, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      text1_(new QPlainTextEdit(this)),
      bevel_button1_(new QPushButton(QStringLiteral("Copy"), this)),
      bevel_button2_(new QPushButton(QStringLiteral("Clear"), this)) {
  // Closing destroys the window, and the collected log goes with it.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("DebugWin"));
  // As the Developer menu names it.
  setWindowTitle(QStringLiteral("Debug Log"));
  setMinimumSize(64, 64);
  setMaximumSize(kWidth, 32000);
  resize(kWidth, kHeight);
  QFont font = this->font();
  font.setPointSize(12);
  bevel_button1_->setGeometry(405, 22, 60, 22);
  text1_->setGeometry(13, kTextTop, 374, 280);
  bevel_button2_->setGeometry(405, 56, 60, 22);
  for (QWidget* control : {static_cast<QWidget*>(bevel_button1_), static_cast<QWidget*>(text1_),
                           static_cast<QWidget*>(bevel_button2_)}) {
    control->setFont(font);
  }
  text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // What the user types makes the area differ from the log.
  connect(text1_, &QPlainTextEdit::textChanged, this, [this] {
    // textChanged arrives while the edit is still under way, so `writing_` must be set around each
    // edit made here. Otherwise every appended traffic line would clear the flag and force a full
    // rebuild for the next one.
    if (!writing_) area_is_log_ = false;
  });
  // Copies the log with its CR LF line ends, not the area, so free prints and typed text are left
  // out.
  connect(bevel_button1_, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(log_text_); });
  connect(bevel_button2_, &QPushButton::clicked, this, [this] { ClearD(); });
  carvelle::Transport& transport = midi.transport;
  // Traffic is logged from here on; earlier messages do not appear. Qt ends both connections when
  // the window is destroyed.
  connect(&transport, &carvelle::Transport::MessageReceived, this, &DebugLogWindow::PrintXR);
  connect(&transport, &carvelle::Transport::MessageSent, this, &DebugLogWindow::PrintXS);
}

DebugLogWindow::~DebugLogWindow() = default;

void DebugLogWindow::AppendFree(const QString& text) {
  writing_ = true;
  // A separate cursor puts the text at the end wherever the user's caret stands.
  QTextCursor end(text1_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(Shown(text));
  writing_ = false;
  area_is_log_ = false;
}

void DebugLogWindow::AddTraffic(const QString& line) {
  log_text_ += line;
  writing_ = true;
  if (area_is_log_) {
    // The area already shows the log: only the new line goes in.
    QTextCursor end(text1_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(Shown(line));
  } else {
    // After PrintS("a"), the next message lands here: "a" vanishes and the whole log, that message
    // included, is shown.
    text1_->setPlainText(Shown(log_text_));
    area_is_log_ = true;
  }
  writing_ = false;
}

void DebugLogWindow::Print(const QString& text) {
  setWindowTitle(text);
  AppendFree(text + QLatin1Char('\n'));
}

void DebugLogWindow::PrintS(const QString& text) { AppendFree(text + QLatin1Char('\n')); }

void DebugLogWindow::PrintI(int64_t n) {
  setWindowTitle(QString::number(n));
  AppendFree(QString::number(n) + QLatin1Char('\n'));
}

// Adds no line end, so calls with 3 and then 4 give " 3 4" on one line.
void DebugLogWindow::PrintIL(int64_t n) { AppendFree(QLatin1Char(' ') + QString::number(n)); }

void DebugLogWindow::PrintC(int64_t a, int64_t b, int64_t c) {
  AppendFree(carvelle::DebugText::Triple(a, b, c) + QLatin1Char('\n'));
}

void DebugLogWindow::PrintX(const QByteArray& bytes) {
  AppendFree(carvelle::DebugText::DumpLine(bytes, bytes.size()));
}

void DebugLogWindow::PrintXL(const QByteArray& bytes, int64_t count) {
  AppendFree(carvelle::DebugText::DumpLine(bytes, count));
}

void DebugLogWindow::PrintXR(const QByteArray& bytes) {
  AddTraffic(carvelle::DebugText::ReceivedLine(bytes));
}
void DebugLogWindow::PrintXS(const QByteArray& bytes) {
  AddTraffic(carvelle::DebugText::SentLine(bytes));
}

void DebugLogWindow::ClearD() {
  log_text_.clear();
  writing_ = true;
  text1_->clear();
  writing_ = false;
  // Log and area are both empty and so match again, which lets the next traffic line be appended
  // without a rebuild.
  area_is_log_ = true;
}


void DebugLogWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only the height follows the window: 300 pixels give 300 - 8 - 12 = 280. The lower bound keeps
  // the height from going negative.
  text1_->resize(text1_->width(), std::max(0, event->size().height() - kTextTop - kBottomMargin));
}
