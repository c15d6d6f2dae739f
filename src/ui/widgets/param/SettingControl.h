#pragma once

#include <QString>

#include "io/EditorPreferences.h"
#include "ui/widgets/param/VirtualControl.h"

class QPainter;
namespace carvelle {
class EditBuffer;
class GlobalSettingsSignals;
class MidiOutput;
class Questions;
}

// One global setting of the instrument (master tuning, MIDI channel, pedal
// modes ...), as the global settings panel shows and edits it: its
// definition, its shown value and its drawing state, which are
// carvelle::VirtualControl's (shared with the program parameters'
// controls). It is no widget: the panel copies its picture and forwards the
// mouse to it.
//
// Owned by GlobalSettings::SettingControls (index = the setting's place in the
// instrument's global-parameters dump); created at start-up, never copied.
// Every field starts at 0, false, empty or a null picture. The kinds it
// draws and answers: 0 value field with menu, 1 LED switch, 3 knob, 4
// slider (no setting uses it), 5 toggle area, 9 inert drag, 101 centred
// switch. param_index is the index in GlobalSettings::SettingControls and values, Group
// 77, Param the value-text kind of GlobalSettings::SettingValueText.
class SettingControl : public carvelle::VirtualControl {
 public:
  SettingControl() = default;

  // Shows `value`: held to Min..Max in xValue, described by the text of the
  // value as passed (so a received 30 on a 0..24 knob shows the knob at 24
  // and reads "18"), drawn. Sends nothing.
  void SetValue(int value);
  // Commits the candidate candidate_value (held to the range): when it differs from
  // the shown value it goes through GlobalSettings::SendGlobalChange, which
  // has the panel show it (announced on `announcer`) and sends it; an equal
  // value sends nothing.
  void SendChange(carvelle::GlobalSettingsSignals& announcer, const carvelle::EditBuffer& edit,
                  carvelle::MidiOutput& output);

  // Rendering into ImageX, only while the control is visible and has a
  // picture: the body by kind (value field, LED switch, knob), then the
  // knob's caption.
  void Paint();
  void PaintCnt();
  void DrawKnob();
  void DrawLabel();
  // Rebuilds the integer geometry and the picture from mLeft..mHeight, then
  // Paint.
  void ScaleMe() {
    ScaleGeometry();
    Paint();
  }
  // Stores a value and its text given by the caller (held to the range)
  // and re-renders the body when the value changed (ValueChanging renders
  // nothing).
  void ValueChanged(int value, const QString& text) { ShowChangedValue(*this, value, text); }
  // A new caption, applied again through the panel without sending (the
  // panel hears of it on `announcer`).
  void SetCaption(const QString& caption, carvelle::GlobalSettingsSignals& announcer,
                  const carvelle::EditBuffer& edit, carvelle::MidiOutput& output);

  // Copies ImageX into `g` at (Left, Top) when visible.
  void GetImage(QPainter& g) const;
  // Renders the control as if it stood at (left, top) and copies it there.
  void GetImageLT(QPainter& g, int left, int top);
  // Draws Caption into `g`, white, left end at x (or centred on mWidth),
  // baseline at y.
  void DrawCaptionAt(QPainter& g, int x, int y, bool centred) const;

  // The mouse, in the control's own coordinates. MouseDown answers whether
  // the drag and the release of this press are to come to this control.
  // The edits they make are announced on `announcer` and sent through
  // `output` (SendChange).
  bool MouseDown(int x, int y, carvelle::GlobalSettingsSignals& announcer,
                 const carvelle::EditBuffer& edit, carvelle::MidiOutput& output);
  void MouseDrag(int x, int y, const EditorPreferences::Preferences& preferences,
                 carvelle::GlobalSettingsSignals& announcer, const carvelle::EditBuffer& edit,
                 carvelle::MidiOutput& output);
  // A release on the value field opens the value menu through `questions`.
  void MouseUp(int x, int y, carvelle::GlobalSettingsSignals& announcer,
               const carvelle::EditBuffer& edit, carvelle::MidiOutput& output,
               const carvelle::Questions& questions);
  // One wheel step by the wheel option of the host's `preferences`; always
  // answers false.
  bool MouseWheel(int delta, const EditorPreferences::Preferences& preferences,
                  carvelle::GlobalSettingsSignals& announcer, const carvelle::EditBuffer& edit,
                  carvelle::MidiOutput& output);
  void MouseEnter() { call_type = 2; }
  void MouseExit() { call_type = 3; }

  // Pixels of travel per step of a linear knob drag: 1 from Max 15 up, 15
  // below.
  int PixelsPerStep() const { return max_value >= 15 ? 1 : 15; }

 private:
  void PaintCaption();
  // The panel background under the control (tiled from ParGBack, as the
  // panel tiles it) into the picture at (0, 0).
  void CopyBackground(QPainter& p) const;
  void Toggle(carvelle::GlobalSettingsSignals& announcer, const carvelle::EditBuffer& edit,
              carvelle::MidiOutput& output);
};
