/*
 * Turns a key picked in a borderless strip of keys, or a note passed to SetNote, into a change of
 * parameter 409. A press in the picker silences and sends the value at once, while the release
 * decides whether the window stays open: a repeat of the last released key closes it. The window
 * is reached through carvelle::SingleWindow, and the shared Win_split flag mirrors its life, set
 * by the constructor and cleared on closing.
 */
#include "ui/keyboard/SplitW.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "model/Declaration_Module.h"
#include "model/ModuleNew.h"
#include "model/ValueTexts.h"
#include "services/Key_Piano_Module.h"
#include "ui/keyboard/PianoKeySelectClass.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/Label_Class.h"
#include "ui/widgets/SingleWindow.h"

namespace {

constexpr int kWidth = 656;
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

SplitW* SplitW::Get() { return &carvelle::SingleWindow<SplitW>::Get([] { return new SplitW(); }); }

SplitW* SplitW::Existing() { return carvelle::SingleWindow<SplitW>::Existing(); }

void SplitW::OpenAt(int left, int top) {
  SplitW* window = Get();
  window->move(left, top);
  window->show();
  window->raise();
  window->activateWindow();
}

void SplitW::CloseIfOpen() {
  if (SplitW* window = Existing()) window->close();
}

SplitW::SplitW() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  // Deletion on close is deferred to the event loop, so a closed window can still exist when the
  // next one is made.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Split Point"));
  setMinimumSize(kWidth, kMinHeight);
  setMaximumSize(kMaxSize, kMaxSize);
  resize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);

  PianoKey = new PianoKeySelectClass(this);
  PianoKey->setGeometry(0, 0, kWidth, kPickerHeight);
  connect(PianoKey, &PianoKeySelectClass::KeyON, this, &SplitW::PianoKeyKeyON);
  connect(PianoKey, &PianoKeySelectClass::KeyOFF, this, &SplitW::PianoKeyKeyOFF);

  StaticText1 = new Label_Class(this);
  StaticText1->setGeometry(28, 48, 184, 20);
  StaticText1->setText(QStringLiteral("Press a key to set the range"));
  StaticText1->setFont(carvelle::SystemFont(12));
  StaticText1->setStyleSheet(QStringLiteral("color: rgb(234, 234, 234); background: transparent;"));

  // Open.
  Declaration_Module::State().Win_split = true;
}

// Example: A closes, B opens, then A is deleted. Existing() is B, so Win_split stays true for B.
SplitW::~SplitW() {
  // A window opened since this one closed keeps the flag.
  if (Existing() == nullptr || Existing() == this) Declaration_Module::State().Win_split = false;
}

// Equal minimum and maximum pin the width at 676 and leave the height free. No layout manages the
// picker, so it is widened by hand. The value is just stored in ParamX, not sent.
void SplitW::ShowMe(int value) {
  ParamX = value;
  setMinimumWidth(kWholeStrip);
  setMaximumWidth(kWholeStrip);
  resize(kWholeStrip, height());
  PianoKey->resize(kWholeStrip, PianoKey->height());
  show();
}

// Sends the value as given, so callers cap it at 120 first.
void SplitW::SetSplitPoint(int value) {
  ModuleNew::SendParamChange(kChangeKind, kSplitPoint, kMenuKind, kSplitPoint, value, true);
}

// Key 60 sends 60, key 125 sends 120.
void SplitW::PianoKeyKeyON(int key) {
  Key_Piano_Module::SetSilence();
  SetSplitPoint(std::min(key, kHighestSplit));
}

// Compares the raw key, not the capped one: releasing 121 and then 122 is no repeat, although both
// send 120. Releasing 60 twice in a row closes the window on the second release.
void SplitW::PianoKeyKeyOFF(int key) {
  if (key == mValue && Declaration_Module::State().Win_split) {
    close();
    return;
  }
  mValue = key;
}

// Leaves mValue alone, so a played note does not count as the first half of a repeated pick.
void SplitW::SetNote(int note) {
  Key_Piano_Module::SetSilence();
  note = std::min(note, kHighestSplit);
  PianoKey->Caption = VerU_Module::ValDesSplitPoint(note);
  PianoKey->reDrawRect(0, 0, kCaptionWidth, PianoKey->height(), false);
  SetSplitPoint(note);
}

bool SplitW::event(QEvent* event) {
  // Takes the focus on activation so that key presses reach keyPressEvent.
  if (event->type() == QEvent::WindowActivate) setFocus();
  return QWidget::event(event);
}

void SplitW::closeEvent(QCloseEvent* event) {
  Declaration_Module::State().Win_split = false;
  // The next use makes a fresh window, even before this one is deleted.
  carvelle::SingleWindow<SplitW>::Forget(this);
  QWidget::closeEvent(event);
}

void SplitW::keyPressEvent(QKeyEvent* event) {
  if (!carvelle::HandToShortcuts(*event, false)) QWidget::keyPressEvent(event);
}

void SplitW::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SplitW::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(41, 41, 41));
}
