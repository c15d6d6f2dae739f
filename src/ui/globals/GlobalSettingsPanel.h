#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <vector>

#include "io/EditorPreferences.h"
#include "services/GlobalSettings.h"
#include "ui/widgets/PressTracker.h"

namespace GlobalSettings {
struct SettingControls;
}
namespace carvelle {
class EditBuffer;
}

class QCheckBox;
class QPushButton;
class SettingControl;
class QLabel;
namespace carvelle {
class GlobalSettingsSignals;
class MidiOutput;
class PictureBook;
class Questions;
struct MidiState;
}

// The global view of the main window (GlbC): the instrument's global
// settings as the drawn controls it is handed (carvelle::ParameterControls) on a tiled panel,
// with the MASTER TUNING frame around the two tuning knobs and a caption
// left of every value field and switch. It holds no values of its own: it
// draws the controls, hands the mouse to the control under the pointer and
// redraws a control when its value changes. The main window's wiring
// connects it to the exchange's announcements (GlobalSettingsSignals).
//
// Until the instrument has sent its settings (a global-parameters dump) the
// panel shows a notice instead of the controls, whose values would be
// invented, and takes no input; each connection check that finds the
// instrument on-line asks for the settings again.
//
// The whole image is composed once into background_picture (again when the panel's
// size changes); a value change draws only that control into it and
// repaints its rectangle. A child of the main window; not copied.
class GlobalSettingsPanel : public QWidget {
  Q_OBJECT

 public:
  // It paints from `pictures`; its requests go out through `midi`; both
  // must outlive it. It draws and edits the global-setting controls of
  // `settings`.
  // Its controls drag and step by `preferences`; their edits are announced
  // on `announcer` and sent through `output` unless `edit`, the edit buffer,
  // follows a change from outside the editor; it shows and keeps the values
  // in `received`; their value menus open through `questions`. All of them
  // must outlive it too.
  GlobalSettingsPanel(carvelle::PictureBook& pictures, GlobalSettings::SettingControls& settings,
                      carvelle::MidiState& midi, const EditorPreferences::Preferences& preferences,
                      carvelle::GlobalSettingsSignals& announcer, const carvelle::EditBuffer& edit,
                      carvelle::MidiOutput& output, GlobalSettings::ReceivedValues& received,
                      const carvelle::Questions& questions, QWidget* parent = nullptr);

  // Builds the panel on the first call (controls list, background, frame,
  // captions) and shows the stored values; later calls return at once.
  void InitializeGlobals();

  // A dump arrived (GlobalSettingsSignals::ValuesReceived): from then on
  // the panel shows the controls, each with its value of
  // the received values (nothing before the panel is built).
  void DisplayMain();
  // An edit set the control of dump index `index`
  // (GlobalSettingsSignals::ValueChanged): redraws it once the settings
  // have arrived.
  void ShowValue(int index);
  // The editor's channel followed the instrument's `channel` (0 all
  // channels, 1..16): announced to the MIDI setup window as
  // MidiChannelFollowed.
  void ShowMidiChannel(int channel);

  // A global NRPN received from the instrument: stored in values at the
  // setting's index (NRPN 4142 also moves the editor's channel) and shown
  // by that setting's control, without sending. A number no setting uses
  // changes nothing.
  void MainParameter(int nrpn, int value);

  // Whether a global-parameters dump has arrived since the panel was made.
  bool SettingsReceived() const { return received_; }
  // Whether the user changed a value on the panel since the last call;
  // clears the mark. Values received from the instrument, and edits that
  // leave the value as it was, do not count.
  bool TakeEdited();
  // A connection check ended (the on-line indicator's timer): when the
  // instrument answered and its settings are still missing, asks for them.
  void InstrumentChecked();
  // The notice shown while the settings are missing.
  static QString NotReceivedText();

 signals:
  // The editor's MIDI channel followed the instrument's (ShowMidiChannel).
  void MidiChannelFollowed(int channel);

 public:

  void RedrawRect(int left, int top, int width, int height, bool erase);
  void SetBounds(int left, int top, int width, int height);

  // Index into the settings' controls of the listed control strictly
  // containing (x, y) (its left column and top row excluded), or -1.
  int FindControl(int x, int y) const;

  // The Qt events call these, in panel coordinates; tests may too.
  bool EventMouseDown(int x, int y);
  void EventMouseDrag(int x, int y);
  void EventMouseUp(int x, int y);
  bool EventMouseWheel(int delta_y);
  void EventMouseMove(int x, int y);

  int current_control = 0;
  int last_control = 0;
  std::vector<int> control_numbers{0};
  QImage background_picture;
  bool initialized = false;
  int mouse_x = 0;
  int mouse_y = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The control of dump index `index`; nullptr outside 0..100 or while the
  // table is not built.
  SettingControl* Control(int index) const;

  carvelle::PictureBook& pictures_;
  GlobalSettings::SettingControls& settings_;
  carvelle::MidiState& midi_;
  const EditorPreferences::Preferences& preferences_;
  carvelle::GlobalSettingsSignals& announcer_;
  const carvelle::EditBuffer& edit_;
  carvelle::MidiOutput& output_;
  const carvelle::Questions& questions_;
  GlobalSettings::ReceivedValues& values_;
  // The static image: tiles, frame, title, the controls and captions.
  void ComposeBackGround();
  void PaintMe(QPainter& g);
  void ShowValues();
  // Shows `value` in the control of dump index `index` and redraws it;
  // sends nothing.
  void SetShownValue(int index, int value);
  void DrawCaptionAt(QPainter& g, const QString& text, int x, int y, int width);
  void DrawPar(int index);
  void DrawBackG(int index);

  // Marks the panel edited when the user's handling of `control` left
  // another value than `value_before`.
  void NoteEdit(const SettingControl& control, int value_before);

  carvelle::PressTracker press_;  // the mouse to the Event_ handlers
  bool received_ = false;
  bool edited_ = false;
};

// The reminder shown when the global view is left after a value was changed
// in it: the instrument applies global changes only after its own global
// mode is entered and left.
// Modal; a fresh window (box cleared) at every showing.
class GlobalModeReminder : public QDialog {
  Q_OBJECT

 public:
  explicit GlobalModeReminder(QWidget* parent = nullptr);

  // Shows the reminder modally; true when "Don't show this again " was
  // ticked at any moment before it closed.
  static bool Ask(QWidget* parent);

  QLabel* message_label;
  QCheckBox* dont_show_check;
  QPushButton* ok_button;
  bool ticked = false;
};
