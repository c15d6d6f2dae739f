#include "ui/keyboard/OnScreenPiano.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSlider>

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "model/NoteNames.h"
#include "services/QuitSequence.h"
#include "ui/keyboard/PianoKeyboard.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/SingleWindow.h"
#include "ui/widgets/TextLabel.h"
#include "ui/widgets/ToolWindow.h"
#include "ui/widgets/ValueControl.h"
#include "ui/widgets/WindowPlacement.h"

namespace {

constexpr int kWidth = 976;
constexpr int kHeight = 120;
constexpr int kMinWidth = 200;
constexpr int kMaxWidth = 1480;
constexpr QRgb kGround = 0xFF1D1D1D;

constexpr int kPianoLeft = 70;
constexpr int kPianoMargin = 146;  // window width − keyboard width
constexpr int kLabelGap = 6;
constexpr int kSliderRightGap = 10;  // window's right edge − slider's right edge
constexpr int kStartTransp = 36;
constexpr int kOctave = 12;

constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;
constexpr int kControlChange = 0xB0;
constexpr int kPitchBend = 0xE0;
constexpr int kModulation = 1;
constexpr int kWheelCentre = 64;
constexpr int kHighestNote = 127;

enum Mode { kNothing = 0, kChannel = 1, kVelocity = 2, kOctaveMode = 3 };

TextLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, QRgb colour, int size) {
  auto* label = new TextLabel(parent);
  label->setGeometry(place);
  label->setText(text);
  label->setFont(carvelle::SystemFont(size));
  label->setStyleSheet(QStringLiteral("color: #%1; background: transparent;")
                           .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')));
  return label;
}

}  // namespace

OnScreenPiano* OnScreenPiano::Get(carvelle::MidiState& midi) {
  return &carvelle::SingleWindow<OnScreenPiano>::Get([&midi] { return new OnScreenPiano(midi); });
}

OnScreenPiano* OnScreenPiano::Existing() {
  return carvelle::SingleWindow<OnScreenPiano>::Existing();
}

void OnScreenPiano::Show(carvelle::MidiState& midi) {
  const bool is_new = Existing() == nullptr;
  OnScreenPiano* window = Get(midi);
  if (is_new) {
    WindowPlacement::CenterWithSize(window);
  } else {
    window->show();
  }
  window->raise();
  window->activateWindow();
}

void OnScreenPiano::Destroy() { delete Existing(); }

OnScreenPiano::OnScreenPiano(carvelle::MidiState& midi)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      midi_(midi) {
  setWindowTitle(QStringLiteral("V-Piano"));
  resize(kWidth, kHeight);
  setMinimumSize(kMinWidth, kHeight);
  setMaximumSize(kMaxWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);

  GrandP = new PianoKeyboard(this);
  GrandP->setGeometry(kPianoLeft, 11, 810, 92);
  GrandP->DragMe = true;
  connect(GrandP, &PianoKeyboard::KeyOn, this, &OnScreenPiano::GrandPKeyOn);
  connect(GrandP, &PianoKeyboard::KeyOff, this, &OnScreenPiano::GrandPKeyOff);

  WheelC11 = new ValueControl(this);
  WheelC11->setGeometry(11, 13, 18, 90);
  WheelC11->CntType = 31;
  WheelC11->Min = 0;
  WheelC11->Max = 127;
  connect(WheelC11, &ValueControl::ValueChanged, this, &OnScreenPiano::WheelC11ValueChanged);
  connect(WheelC11, &ValueControl::MouseUp, this, &OnScreenPiano::WheelC11MouseUp);

  ModC11 = new ValueControl(this);
  ModC11->setGeometry(39, 13, 19, 90);
  ModC11->CntType = 30;
  ModC11->Min = 0;
  ModC11->Max = 127;
  connect(ModC11, &ValueControl::ValueChanged, this, &OnScreenPiano::ModC11ValueChanged);

  const QRgb label_colour = 0xA6A6FF;
  MIDIbox = MakeLabel(this, QStringLiteral("Ch"), QRect(888, 40, 51, 13), label_colour, 12);
  LabVol = MakeLabel(this, QStringLiteral("Ch"), QRect(888, 64, 53, 13), label_colour, 12);
  LabOct = MakeLabel(this, QStringLiteral("Ch"), QRect(888, 85, 53, 13), label_colour, 12);
  const struct {
    TextLabel* label;
    int mode;
  } openers[] = {{MIDIbox, kChannel}, {LabVol, kVelocity}, {LabOct, kOctaveMode}};
  for (const auto& opener : openers) {
    opener.label->MouseDown = [](int, int) { return true; };
    opener.label->MouseUp = [this, mode = opener.mode](int, int) { OpenSlider(mode); };
  }

  Slid = new QSlider(Qt::Vertical, this);
  Slid->setGeometry(kWidth - kSliderRightGap - 30, 30, 30, 82);
  Slid->setRange(0, 100);
  Slid->setSingleStep(1);
  Slid->setPageStep(20);
  Slid->setTracking(true);
  Slid->hide();
  Slid->installEventFilter(this);
  connect(Slid, &QSlider::valueChanged, this, &OnScreenPiano::SlidValueChanged);

  Stat = MakeLabel(this, QStringLiteral("-"), QRect(70, 106, 297, 12), 0xC0C0C0, 10);

  // Open.
  Transp = kStartTransp;
  ShowOctave();
}

OnScreenPiano::~OnScreenPiano() = default;

void OnScreenPiano::ShowChannel() {
  MIDIbox->setText(QStringLiteral("Chn. ") +
                   QString::number(midi_.keyboard.midi_channel + 1));
}

void OnScreenPiano::ShowVelocity() {
  LabVol->setText(QStringLiteral("Vel.") +
                  QString::number(midi_.keyboard.MIDIVolume));
}

void OnScreenPiano::ShowOctave() {
  LabOct->setText(QStringLiteral(" Oct + ") + QString::number(Transp / kOctave));
}

void OnScreenPiano::NoteON(int note) {
  const int key = note - Transp;
  if (key >= 0 && key <= kHighestNote) GrandP->PaintKeyDN(key, true);
}

void OnScreenPiano::NoteOFF(int note) {
  const int key = note - Transp;
  if (key >= 0 && key <= kHighestNote) GrandP->PaintKeyUP(key, true);
}

void OnScreenPiano::FirePiano(int note, int velocity) {
  if (note < 128)
    MidiConnection::SendCc(midi_,
                           kNoteOn + midi_.keyboard.midi_channel, note, velocity);
}

void OnScreenPiano::GrandPKeyOn(int key) {
  const int note = key + Transp;
  if (note > kHighestNote) return;
  FirePiano(note, midi_.keyboard.MIDIVolume);
  Stat->setText(QStringLiteral("Play Chn: ") +
                QString::number(midi_.keyboard.midi_channel + 1) +
                QStringLiteral(" Key: ") + NoteNames::KeyListCol(note) + QStringLiteral(" Vel: ") +
                QString::number(midi_.keyboard.MIDIVolume));
}

void OnScreenPiano::GrandPKeyOff(int key) {
  const int note = key + Transp;
  if (note > kHighestNote) return;
  MidiConnection::SendCc(midi_,
                         kNoteOff + midi_.keyboard.midi_channel, note, 0);
}

void OnScreenPiano::ModC11ValueChanged() {
  const int value = static_cast<int>(ModC11->Value);
  Stat->setText(QStringLiteral("Modul: ") + QString::number(value));
  MidiConnection::SendCc(midi_,
                         kControlChange + midi_.keyboard.midi_channel,
                         kModulation, value);
}

void OnScreenPiano::WheelC11ValueChanged() {
  const int value = static_cast<int>(WheelC11->Value);
  Stat->setText(QStringLiteral("Pitch: ") + QString::number(value));
  MidiConnection::SendCc(midi_,
                         kPitchBend + midi_.keyboard.midi_channel, 0, value);
}

void OnScreenPiano::WheelC11MouseUp() {
  // Back to the centre; the status line keeps the last pitch text.
  WheelC11->SetValue(kWheelCentre);
  MidiConnection::SendCc(midi_,
                         kPitchBend + midi_.keyboard.midi_channel, 0,
                         kWheelCentre);
}

void OnScreenPiano::OpenSlider(int mode) {
  Adj = kNothing;
  switch (mode) {
    case kChannel:
      Slid->setRange(0, 15);
      Slid->setValue(midi_.keyboard.midi_channel);
      break;
    case kVelocity:
      Slid->setRange(0, 127);
      Slid->setValue(midi_.keyboard.MIDIVolume);
      break;
    default:
      Slid->setRange(0, 6);
      Slid->setValue(Transp / kOctave);
      break;
  }
  Adj = mode;
  Slid->show();
  Slid->raise();
}

void OnScreenPiano::SlidValueChanged(int value) {
  switch (Adj) {
    case kChannel:
      midi_.keyboard.midi_channel = value;
      MIDIbox->setText(QStringLiteral("Chn. ") + QString::number(value + 1));
      break;
    case kVelocity:
      midi_.keyboard.MIDIVolume = value;
      LabVol->setText(QStringLiteral("Vel.") + QString::number(value));
      break;
    case kOctaveMode:
      Transp = value * kOctave;
      ShowOctave();
      break;
    default:
      break;
  }
}

void OnScreenPiano::EventActivate() {
  ShowVelocity();
  ShowChannel();
  setFocus();
}

bool OnScreenPiano::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) EventActivate();
  return QWidget::event(event);
}

bool OnScreenPiano::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Slid && event->type() == QEvent::Leave) {
    Slid->hide();
    setFocus();
  }
  return QWidget::eventFilter(watched, event);
}

void OnScreenPiano::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgb(kGround));
}

void OnScreenPiano::closeEvent(QCloseEvent* event) {
  carvelle::CloseOrHide(*this, *event, QuitSequence::State().quit_confirmed);
}

void OnScreenPiano::keyPressEvent(QKeyEvent* event) {
  (void)carvelle::HandToShortcuts(*event, true);
  event->accept();  // handled whatever the answer
}

void OnScreenPiano::resizeEvent(QResizeEvent* event) {
  if (width() != kWidth) resized_ = true;
  if (resized_) ResizeMe();
  QWidget::resizeEvent(event);
}

void OnScreenPiano::ResizeMe() {
  const int piano_width = width() - kPianoMargin;
  GrandP->resize(piano_width, GrandP->height());
  const int right = GrandP->x() + piano_width;
  for (TextLabel* label : {MIDIbox, LabOct, LabVol}) label->move(right + kLabelGap, label->y());
  // The slider keeps its gap to the window's right edge at every width.
  Slid->move(width() - kSliderRightGap - Slid->width(), Slid->y());
}
