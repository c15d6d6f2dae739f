#pragma once

#include <QPointer>
#include <QWidget>

#include "io/EditorPreferences.h"

class PianoKeyboard;
class TextLabel;
class ValueControl;
class QSlider;

namespace carvelle {
class KeptWindows;
struct MidiState;
class PictureBook;
}
namespace QuitSequence {
struct Steps;
}  // namespace QuitSequence

// The on-screen piano "V-Piano": a small floating window with a keyboard
// (grand_piano), a pitch wheel and a modulation wheel, three labels that open one
// shared slider for the MIDI channel, the note velocity and the keyboard's
// octave, and a status line. Clicking or dragging on the keys plays notes on
// midi_channel at midi_volume; the keys of notes played from the computer keyboard
// and of notes arriving on midi_channel light up.
//
// One instance, created on first use and hidden, not destroyed, when the
// user closes it; it is closed only at quit and when the windows kept with
// it go (KeptWindows). Code outside the window reaches it through Existing(), so
// that lighting a key never creates the window.
class OnScreenPiano : public QWidget {
  Q_OBJECT

 public:
  // The window, created over `midi` and `preferences` (the wheels step by
  // the wheel option) when none exists; a close while the program quits
  // (`quit`) closes it, any other only hides it. All three outlive it.
  static OnScreenPiano* Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                            const EditorPreferences::Preferences& preferences,
                            const QuitSequence::Steps& quit);
  // The window when it exists, else null.
  static OnScreenPiano* Existing(carvelle::KeptWindows& windows);
  // "Piano": shows the window and brings it to the front.
  static void Show(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                   const EditorPreferences::Preferences& preferences,
                   const QuitSequence::Steps& quit);
  // Destroys the window (tests).
  static void Destroy(carvelle::KeptWindows& windows);

  // Light or unlight the key of `note`: key note − Transp, when that lies
  // in 0..127; nothing otherwise.
  void NoteON(int note);
  void NoteOFF(int note);
  // A note-on played from the computer keyboard (sent on midi_channel at
  // midi_volume): its key lights as NoteON lights it, and the status line
  // names the note as a click on the keys does.
  void TypedNoteON(int note);
  // The same for notes from the controller keyboard.
  void NoteONR(int note) { NoteON(note); }
  void NoteOFFR(int note) { NoteOFF(note); }
  // A note-on of `note` at `velocity` on midi_channel, when the note is below 128.
  void FirePiano(int note, int velocity);
  // Lays the controls out for the present width.
  void ResizeMe();

  // The note of the keyboard's key 0: 36 at open; 0, 12 .. 72.
  int transpose_amount = 36;
  // What the shared slider edits: 0 nothing, 1 channel, 2 velocity, 3 octave.
  int adjustment = 0;

  PianoKeyboard* grand_piano;
  ValueControl* wheel_control;
  ValueControl* modulation_control;
  TextLabel* midi_label;
  TextLabel* volume_label;
  TextLabel* octave_label;
  QSlider* volume_slider;
  TextLabel* status_label;

  // The label mouse-up: sets the slider up for channel (1), velocity (2) or
  // octave (3) and shows it.
  void OpenSlider(int mode);
  // The slider's value changed, by adjustment.
  void SlidValueChanged(int value);
  // The window became active: the channel and velocity labels are rewritten.
  void EventActivate();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The keyboard and the wheels paint from `pictures`, which must outlive
  // the window.
  OnScreenPiano(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                const EditorPreferences::Preferences& preferences, const QuitSequence::Steps& quit);
  ~OnScreenPiano() override;

  void GrandPKeyOn(int key);
  void GrandPKeyOff(int key);
  void ModC11ValueChanged();
  void WheelC11ValueChanged();
  void WheelC11MouseUp();
  void ShowChannel();
  void ShowVelocity();
  void ShowOctave();
  // "Play Chn: .. Key: .. Vel: ..": `note` (0..127) played on midi_channel
  // at midi_volume.
  void ShowPlayedNote(int note);

  carvelle::PictureBook& pictures_;
  carvelle::MidiState& midi_;
  const QuitSequence::Steps& quit_;
  // Set by the first resize to a width other than the one the window
  // opened with: until then the controls keep their designed places.
  bool resized_ = false;
};
