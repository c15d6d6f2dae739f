/*
 * Builds the floating piano window and turns gestures on it into MIDI messages. A pressed key gets
 * transpose_amount added to become a note, goes out through MidiConnection::SendCc and is named in
 * the status line; incoming notes take the opposite path, losing transpose_amount before a key
 * lights. Channel and velocity live in midi_.keyboard, which the note routing reads too, while the
 * octave is the window's own. One slider edits all three, and adjustment says which of them a
 * change of its value goes to.
 */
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
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/TextLabel.h"
#include "ui/widgets/ToolWindow.h"
#include "ui/widgets/ValueControl.h"

namespace {

constexpr int kWidth = 976;
constexpr int kHeight = 120;
constexpr int kMinWidth = 200;
constexpr int kMaxWidth = 1480;
constexpr QRgb kGround = 0xFF1D1D1D;

constexpr int kPianoLeft = 70;
// The margin is the 70 pixels left of the keys plus 76 on their right for the labels.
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
  // The mask drops any alpha byte and the number is padded with zeros to six hex digits, so
  // 0xA6A6FF gives #a6a6ff and a colour with a small red part still makes a valid style sheet.
  label->setStyleSheet(QStringLiteral("color: #%1; background: transparent;")
                           .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')));
  return label;
}

}  // namespace

// The last three arguments matter only for the call that creates the window; later calls get the
// existing one with the references it was built with.
OnScreenPiano* OnScreenPiano::Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                  const EditorPreferences::Preferences& preferences,
                                  const QuitSequence::Steps& quit) {
  return &windows.Get<OnScreenPiano>([&windows, &midi, &preferences, &quit] {
    return new OnScreenPiano(windows.pictures(), midi, preferences, quit);
  });
}

OnScreenPiano* OnScreenPiano::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<OnScreenPiano>();
}

void OnScreenPiano::Show(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                         const EditorPreferences::Preferences& preferences,
                         const QuitSequence::Steps& quit) {
  OnScreenPiano* window = Get(windows, midi, preferences, quit);
  window->show();
  window->raise();
  window->activateWindow();
}

// Deleting null does nothing, so this may be called when no window exists.
void OnScreenPiano::Destroy(carvelle::KeptWindows& windows) { delete Existing(windows); }

OnScreenPiano::OnScreenPiano(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                             const EditorPreferences::Preferences& preferences,
                             const QuitSequence::Steps& quit)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      pictures_(pictures),
      midi_(midi),
      quit_(quit) {
  setWindowTitle(QStringLiteral("V-Piano"));
  resize(kWidth, kHeight);
  setMinimumSize(kMinWidth, kHeight);
  setMaximumSize(kMaxWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);

  grand_piano = new PianoKeyboard(pictures_, this);
  grand_piano->setGeometry(kPianoLeft, 11, 810, 92);
  grand_piano->dragging = true;
  connect(grand_piano, &PianoKeyboard::KeyOn, this, &OnScreenPiano::GrandPKeyOn);
  connect(grand_piano, &PianoKeyboard::KeyOff, this, &OnScreenPiano::GrandPKeyOff);

  wheel_control = new ValueControl(pictures_, preferences, this);
  wheel_control->setGeometry(11, 13, 18, 90);
  wheel_control->control_type = 31;
  wheel_control->min_value = 0;
  wheel_control->max_value = 127;
  connect(wheel_control, &ValueControl::ValueChanged, this, &OnScreenPiano::WheelC11ValueChanged);
  connect(wheel_control, &ValueControl::MouseUp, this, &OnScreenPiano::WheelC11MouseUp);

  modulation_control = new ValueControl(pictures_, preferences, this);
  modulation_control->setGeometry(39, 13, 19, 90);
  modulation_control->control_type = 30;
  modulation_control->min_value = 0;
  modulation_control->max_value = 127;
  connect(modulation_control, &ValueControl::ValueChanged, this,
          &OnScreenPiano::ModC11ValueChanged);

  const QRgb label_colour = 0xA6A6FF;
  midi_label = MakeLabel(this, QStringLiteral("Ch"), QRect(888, 40, 51, 13), label_colour, 12);
  volume_label = MakeLabel(this, QStringLiteral("Ch"), QRect(888, 64, 53, 13), label_colour, 12);
  octave_label = MakeLabel(this, QStringLiteral("Ch"), QRect(888, 85, 53, 13), label_colour, 12);
  const struct {
    TextLabel* label;
    int mode;
  } openers[] = {{midi_label, kChannel}, {volume_label, kVelocity}, {octave_label, kOctaveMode}};
  // Each lambda copies its mode, because `openers` is gone once the constructor returns.
  for (const auto& opener : openers) {
    opener.label->SetTakesMouse(true);
    connect(opener.label, &TextLabel::MouseUp, this,
            [this, mode = opener.mode](int, int) { OpenSlider(mode); });
  }

  volume_slider = new QSlider(Qt::Vertical, this);
  // The left edge is 976 - 10 - 30 = 936, the same place ResizeMe computes for this width.
  volume_slider->setGeometry(kWidth - kSliderRightGap - 30, 30, 30, 82);
  volume_slider->setRange(0, 100);
  volume_slider->setSingleStep(1);
  volume_slider->setPageStep(20);
  volume_slider->setTracking(true);
  volume_slider->hide();
  // The filter lets eventFilter see the pointer leave the slider, which is what hides it again.
  volume_slider->installEventFilter(this);
  connect(volume_slider, &QSlider::valueChanged, this, &OnScreenPiano::SlidValueChanged);

  status_label = MakeLabel(this, QStringLiteral("-"), QRect(70, 106, 297, 12), 0xC0C0C0, 10);

  // Open.
  transpose_amount = kStartTransp;
  ShowOctave();
}

OnScreenPiano::~OnScreenPiano() = default;

// The channel is stored as 0..15, ready to be added to a status byte, and shown as 1..16: a stored
// 9 makes the note-on byte 0x99 and reads "Chn. 10".
void OnScreenPiano::ShowChannel() {
  midi_label->setText(QStringLiteral("Chn. ") +
                   QString::number(midi_.keyboard.midi_channel + 1));
}

void OnScreenPiano::ShowVelocity() {
  volume_label->setText(QStringLiteral("Vel.") +
                  QString::number(midi_.keyboard.midi_volume));
}

// The whole octaves of the transpose are shown, so the 36 set at opening reads "Oct + 3".
void OnScreenPiano::ShowOctave() {
  octave_label->setText(QStringLiteral(" Oct + ") + QString::number(transpose_amount / kOctave));
}

// With transpose_amount 36, note 60 lights key 24, while note 20 would be key -16 and lights
// nothing.
void OnScreenPiano::NoteON(int note) {
  const int key = note - transpose_amount;
  if (key >= 0 && key <= kHighestNote) grand_piano->PaintKeyDN(key, true);
}

void OnScreenPiano::NoteOFF(int note) {
  const int key = note - transpose_amount;
  if (key >= 0 && key <= kHighestNote) grand_piano->PaintKeyUP(key, true);
}

// SendCc takes the complete status byte, message kind plus channel, so in this window it carries
// notes and pitch bend as well as controller changes.
void OnScreenPiano::FirePiano(int note, int velocity) {
  if (note < 128)
    MidiConnection::SendCc(midi_,
                           kNoteOn + midi_.keyboard.midi_channel, note, velocity);
}

// Sends nothing itself. The status line names the note even when it lies below transpose_amount
// and no key lights for it.
void OnScreenPiano::TypedNoteON(int note) {
  NoteON(note);
  if (note >= 0 && note <= kHighestNote) ShowPlayedNote(note);
}

void OnScreenPiano::ShowPlayedNote(int note) {
  status_label->setText(QStringLiteral("Play Chn: ") +
                QString::number(midi_.keyboard.midi_channel + 1) +
                QStringLiteral(" Key: ") + NoteNames::KeyListCol(note) + QStringLiteral(" Vel: ") +
                QString::number(midi_.keyboard.midi_volume));
}

// High keys can pass the top of the MIDI range: with transpose_amount 36, key 91 plays note 127,
// and key 92 sends nothing although the keyboard still draws it pressed. GrandPKeyOff applies the
// same limit, so such a key sends no note-off either.
void OnScreenPiano::GrandPKeyOn(int key) {
  const int note = key + transpose_amount;
  if (note > kHighestNote) return;
  FirePiano(note, midi_.keyboard.midi_volume);
  ShowPlayedNote(note);
}

void OnScreenPiano::GrandPKeyOff(int key) {
  const int note = key + transpose_amount;
  if (note > kHighestNote) return;
  MidiConnection::SendCc(midi_,
                         kNoteOff + midi_.keyboard.midi_channel, note, 0);
}

void OnScreenPiano::ModC11ValueChanged() {
  const int value = static_cast<int>(modulation_control->current_value);
  status_label->setText(QStringLiteral("Modul: ") + QString::number(value));
  MidiConnection::SendCc(midi_,
                         kControlChange + midi_.keyboard.midi_channel,
                         kModulation, value);
}

// A pitch bend message carries 14 bits, low seven first. The low byte stays 0 and the wheel
// supplies the upper seven bits, so each wheel step is worth 128: a wheel at 100 sends 100 × 128 =
// 12800.
void OnScreenPiano::WheelC11ValueChanged() {
  const int value = static_cast<int>(wheel_control->current_value);
  status_label->setText(QStringLiteral("Pitch: ") + QString::number(value));
  MidiConnection::SendCc(midi_,
                         kPitchBend + midi_.keyboard.midi_channel, 0, value);
}

void OnScreenPiano::WheelC11MouseUp() {
  // Back to the centre; the status line keeps the last pitch text.
  wheel_control->SetValue(kWheelCentre);
  // Data bytes 0 and 64 make 64 × 128 = 8192, the value that means no bend.
  MidiConnection::SendCc(midi_,
                         kPitchBend + midi_.keyboard.midi_channel, 0,
                         kWheelCentre);
}

void OnScreenPiano::OpenSlider(int mode) {
  // setRange and setValue can emit valueChanged, so the slider is detached from its old target
  // while it is set up. Otherwise, opening it for the channel with a velocity of 100 still on it
  // would clamp it to 15 and SlidValueChanged would store 15 as the velocity. The new mode is set
  // only when the slider already shows the matching value.
  adjustment = kNothing;
  switch (mode) {
    case kChannel:
      volume_slider->setRange(0, 15);
      volume_slider->setValue(midi_.keyboard.midi_channel);
      break;
    case kVelocity:
      volume_slider->setRange(0, 127);
      volume_slider->setValue(midi_.keyboard.midi_volume);
      break;
    default:
      volume_slider->setRange(0, 6);
      volume_slider->setValue(transpose_amount / kOctave);
      break;
  }
  adjustment = mode;
  volume_slider->show();
  volume_slider->raise();
}

// Changes take effect at once: the next message sent reads the new channel or velocity. The octave
// slider counts octaves, so position 5 makes key 0 note 60.
void OnScreenPiano::SlidValueChanged(int value) {
  switch (adjustment) {
    case kChannel:
      midi_.keyboard.midi_channel = value;
      midi_label->setText(QStringLiteral("Chn. ") + QString::number(value + 1));
      break;
    case kVelocity:
      midi_.keyboard.midi_volume = value;
      volume_label->setText(QStringLiteral("Vel.") + QString::number(value));
      break;
    case kOctaveMode:
      transpose_amount = value * kOctave;
      ShowOctave();
      break;
    default:
      break;
  }
}

// midi_.keyboard can change outside this window, so both labels are refreshed on each activation;
// they hold only the placeholder "Ch" until the first one. The focus goes to the window itself so
// that keyPressEvent receives the keys.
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
  // Leaving the slider ends the edit. The focus returns to the window, or key presses would keep
  // going to the hidden slider's place in the focus order. adjustment may stay set, since
  // OpenSlider resets it.
  if (watched == volume_slider && event->type() == QEvent::Leave) {
    volume_slider->hide();
    setFocus();
  }
  return QWidget::eventFilter(watched, event);
}

void OnScreenPiano::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgb(kGround));
}

void OnScreenPiano::closeEvent(QCloseEvent* event) {
  carvelle::CloseOrHide(*this, *event, quit_.quit_confirmed);
}

void OnScreenPiano::keyPressEvent(QKeyEvent* event) {
  (void)carvelle::HandToShortcuts(midi_, *event, true);
  event->accept();  // handled whatever the answer
}

// The first event at the opening width of 976 changes nothing. Once another width has been seen,
// ResizeMe runs for each resize, including one back to 976, which then gives the keyboard 830
// pixels and not the 810 it had at the start.
void OnScreenPiano::resizeEvent(QResizeEvent* event) {
  if (width() != kWidth) resized_ = true;
  if (resized_) ResizeMe();
  QWidget::resizeEvent(event);
}

// At a width of 1200 the keyboard becomes 1200 - 146 = 1054 wide and ends at 70 + 1054 = 1124, the
// labels start at 1130 and the slider at 1160. Resizing the keyboard also makes it rebuild its
// picture, so keys uncovered on the right appear.
void OnScreenPiano::ResizeMe() {
  const int piano_width = width() - kPianoMargin;
  grand_piano->resize(piano_width, grand_piano->height());
  const int right = grand_piano->x() + piano_width;
  for (TextLabel* label : {midi_label, octave_label, volume_label})
    label->move(right + kLabelGap, label->y());
  // The slider keeps its gap to the window's right edge at every width.
  volume_slider->move(width() - kSliderRightGap - volume_slider->width(), volume_slider->y());
}
