/*
 * Lets the user choose the keyboard split point, by pressing a key on the strip or by playing a
 * note on the instrument. Both ways cap the key at 120 and end in SetSplitPoint, which writes to
 * the edit buffer. Releasing the same strip key twice running closes the window. Closing also
 * deletes it and takes it out of the kept windows, so a window found there counts as open.
 */
#include "ui/keyboard/SplitPointWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "model/ParameterEdit.h"
#include "model/ValueTexts.h"
#include "services/ComputerKeyboardPlayer.h"
#include "ui/keyboard/KeyPickerStrip.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/TextLabel.h"

namespace {

constexpr int kWidth = 656;
// 48 rows of strip and 20 for the hint below it; at kMinHeight only the strip fits.
constexpr int kHeight = 68;
constexpr int kPickerHeight = 48;
constexpr int kMinHeight = 48;
constexpr int kMaxSize = 32000;
constexpr int kWholeStrip = 676;
constexpr int kCaptionWidth = 80;

constexpr int kSplitPoint = 409;
constexpr int kHighestSplit = 120;
constexpr int kChangeKind = 1;
constexpr int kMenuKind = 12;

}  // namespace

SplitPointWindow* SplitPointWindow::Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                        carvelle::EditBuffer& edit) {
  return &windows.Get<SplitPointWindow>(
      [&windows, &midi, &edit] { return new SplitPointWindow(windows, midi, edit); });
}

SplitPointWindow* SplitPointWindow::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<SplitPointWindow>();
}

void SplitPointWindow::OpenAt(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                              carvelle::EditBuffer& edit, int left, int top) {
  SplitPointWindow* window = Get(windows, midi, edit);
  window->move(left, top);
  window->show();
  window->raise();
  window->activateWindow();
}

// Existence stands for being open, because closeEvent makes `windows` forget the window. One that
// was created but not yet shown counts as open too.
bool SplitPointWindow::IsOpen(carvelle::KeptWindows& windows) {
  return Existing(windows) != nullptr;
}

void SplitPointWindow::CloseIfOpen(carvelle::KeptWindows& windows) {
  if (SplitPointWindow* window = Existing(windows)) window->close();
}

SplitPointWindow::SplitPointWindow(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                   carvelle::EditBuffer& edit)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      windows_(windows),
      midi_(midi),
      edit_(edit) {
  // The deletion is deferred to the event loop, so close() can be called from a slot that the
  // strip's own signal is still running.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Split Point"));
  setMinimumSize(kWidth, kMinHeight);
  setMaximumSize(kMaxSize, kMaxSize);
  resize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);

  piano_keys = new KeyPickerStrip(windows.pictures(), this);
  piano_keys->setGeometry(0, 0, kWidth, kPickerHeight);
  connect(piano_keys, &KeyPickerStrip::KeyON, this, &SplitPointWindow::PianoKeyKeyON);
  connect(piano_keys, &KeyPickerStrip::KeyOFF, this, &SplitPointWindow::PianoKeyKeyOFF);

  title_label = new TextLabel(this);
  title_label->setGeometry(28, 48, 184, 20);
  title_label->setText(QStringLiteral("Press a key to set the range"));
  title_label->setFont(carvelle::SystemFont(12));
  title_label->setStyleSheet(QStringLiteral("color: rgb(234, 234, 234); background: transparent;"));
}

SplitPointWindow::~SplitPointWindow() = default;

// Fixes the width at 676 so that the whole strip shows: keys 0..127 take ten octaves of 63 pixels
// and five white keys of 9, 675 in all. The opening width of 656 cuts off the last ones.
void SplitPointWindow::ShowMe(int value) {
  parameter = value;
  setMinimumWidth(kWholeStrip);
  setMaximumWidth(kWholeStrip);
  resize(kWholeStrip, height());
  piano_keys->resize(kWholeStrip, piano_keys->height());
  show();
}

// Does not limit `value`; both callers cap it at kHighestSplit first.
void SplitPointWindow::SetSplitPoint(int value) {
  ParameterEdit::SendParamChange(edit_, kChangeKind, kSplitPoint, kMenuKind, kSplitPoint, value,
                                 true);
}

void SplitPointWindow::PianoKeyKeyON(int key) {
  ComputerKeyboardPlayer::SetSilence(midi_);
  // The strip can report up to 129 at its right end, which is sent as 120.
  SetSplitPoint(std::min(key, kHighestSplit));
}

// The first release of key 60 stores it and leaves the window open for another choice; a second
// release of 60 closes it, while releasing 62 in between starts the count again. The key is
// compared before capping, so 122 followed by 125 does not close the window although both send
// 120.
void SplitPointWindow::PianoKeyKeyOFF(int key) {
  if (key == current_value && IsOpen(windows_)) {
    close();
    return;
  }
  current_value = key;
}

void SplitPointWindow::SetNote(int note) {
  ComputerKeyboardPlayer::SetSilence(midi_);
  // Capped before the text is made, so the caption names the value that is sent: note 125 shows
  // and sends 120. Unlike a key on the strip, a played note leaves current_value alone and does
  // not close the window.
  note = std::min(note, kHighestSplit);
  piano_keys->caption_text = ProgramParameters::SplitPointText(note);
  piano_keys->RedrawRect(0, 0, kCaptionWidth, piano_keys->height(), false);
  SetSplitPoint(note);
}

bool SplitPointWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) setFocus();
  return QWidget::event(event);
}

void SplitPointWindow::closeEvent(QCloseEvent* event) {
  // The next use makes a fresh window, even before this one is deleted.
  windows_.Forget<SplitPointWindow>(this);
  QWidget::closeEvent(event);
}

void SplitPointWindow::keyPressEvent(QKeyEvent* event) {
  // Keys the shortcuts do not take get Qt's usual handling.
  if (!carvelle::HandToShortcuts(midi_, *event, false)) QWidget::keyPressEvent(event);
}

void SplitPointWindow::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SplitPointWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(41, 41, 41));
}
