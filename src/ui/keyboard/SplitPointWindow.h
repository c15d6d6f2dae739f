#pragma once

#include <QPointer>
#include <QWidget>

namespace carvelle {
class EditBuffer;
}

class TextLabel;
class KeyPickerStrip;
namespace carvelle {
class KeptWindows;
struct MidiState;
}

// The split-point window: a borderless strip of keys from which the user
// picks the program's split point (parameter 409 of layer A, 0..120). A
// picked key, or a note played on the instrument while the window is open,
// becomes the split point at once, in the edit buffer and on the instrument;
// picking the same key again closes the window.
//
// One window at a time, destroyed when it closes; IsOpen() tells whether
// it is open. Opened by the layer-A display
// panel's key-zone picture and closed by a repeated pick or by the main
// window's activation.
class SplitPointWindow : public QWidget {
  Q_OBJECT

 public:
  // The open window, or a new hidden one playing through `midi` and setting
  // the split point of `edit`, the edit buffer.
  static SplitPointWindow* Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                               carvelle::EditBuffer& edit);
  // The open window, else null.
  static SplitPointWindow* Existing(carvelle::KeptWindows& windows);
  // Places the window's top-left corner at (left, top) and shows it.
  static void OpenAt(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                     carvelle::EditBuffer& edit, int left, int top);
  // Whether the window is open: made and not yet closed.
  static bool IsOpen(carvelle::KeptWindows& windows);
  // Closes the window when it is open.
  static void CloseIfOpen(carvelle::KeptWindows& windows);

  // Keeps `value` and shows the window widened to the whole strip (676).
  void ShowMe(int value);
  // A note-on from the instrument: All Notes Off, then the note (at most
  // 120) becomes the split point and its name the picker's caption.
  void SetNote(int note);
  // The picker's events.
  void PianoKeyKeyON(int key);
  void PianoKeyKeyOFF(int key);

  KeyPickerStrip* piano_keys;
  TextLabel* title_label;
  // The key of the last release in the picker; -1 before the first, so that
  // a first pick of key 0 is no repeat.
  int current_value = -1;
  int parameter = 0;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  SplitPointWindow(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                   carvelle::EditBuffer& edit);
  ~SplitPointWindow() override;
  void SetSplitPoint(int value);

  carvelle::KeptWindows& windows_;  // keeps it; its close lets go of it
  carvelle::MidiState& midi_;
  carvelle::EditBuffer& edit_;
};
