#pragma once

#include <QByteArray>

#include "format/DataFileNames.h"
#include "format/Status.h"
#include "io/SavedContent.h"
#include "model/Question.h"
#include "ui/widgets/ToolWindow.h"

namespace carvelle {
class EditBuffer;
}

namespace ProgramParameters {
struct DrawnControls;
struct ParameterTable;
}

class PadControl;
namespace QuitSequence {
struct Steps;
}  // namespace QuitSequence

namespace carvelle {
class KeptWindows;
class PictureBook;
}  // namespace carvelle

// The "X-Y Pad" window: one XY pad in a small floating window, so that the
// pad plays while any view of the editor is shown. Created by the first
// menu command (and shown), hidden by its close box, so the pad
// keeps its presets, assignments and position; destroyed at quit. The pad's
// selected preset is kept in "soundPad.prfn" of the data folder: read when
// the window is created, written by a quit step only when the window was
// created in this run.
class MousePad : public carvelle::ToolWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 204;
  static constexpr int kHeight = 399;
  static constexpr const char* kFileName = carvelle::DataFileNames::kPadPreset;

  // The window, created (shown, the stored preset restored) when
  // none exists; its pad changes the parameter controls of `controls`,
  // reads `parameters`, the parameter table, and edits `edit`, the edit
  // buffer, which must outlive it.
  // Its pad's menus open through `questions`, which must outlive it too.
  static MousePad& Get(ProgramParameters::DrawnControls& controls, carvelle::KeptWindows& windows,
                       const ProgramParameters::ParameterTable& parameters,
                       carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                       const carvelle::Questions& questions, QuitSequence::Steps& quit);
  static MousePad* Existing(carvelle::KeptWindows& windows);
  // The main window's and the bank manager's "X-Y Pad" command.
  static void ShowFromMenu(ProgramParameters::DrawnControls& controls,
                           carvelle::KeptWindows& windows,
                           const ProgramParameters::ParameterTable& parameters,
                           carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                           const carvelle::Questions& questions, QuitSequence::Steps& quit);
  // Deletes the window (quit, tests).
  static void CloseAll(carvelle::KeptWindows& windows);

  PadControl* Pad() const { return pad_; }
  // The stored record into pad_set_bytes; false (pad_set_bytes kept) for a missing,
  // unreadable, short or foreign file. A file that is there but is not a
  // record is moved aside as "<name>.damaged".
  bool FileLoadPad();
  // The pad's selected preset into pad_set_bytes and, when it differs from what
  // the file holds, the file.
  carvelle::Status FileSavePad();

  QByteArray pad_set_bytes;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The pad paints from `pictures`.
  MousePad(carvelle::PictureBook& pictures, ProgramParameters::DrawnControls& controls,
           const ProgramParameters::ParameterTable& parameters, carvelle::EditBuffer& edit,
           carvelle::MidiState& midi, const carvelle::Questions& questions);
  ~MousePad() override;

  carvelle::EditBuffer& edit_;
  PadControl* pad_;
  // The stored file is damaged and could not be moved aside.
  bool keep_file_ = false;
  // What the stored file holds: a quit with the same preset writes nothing.
  carvelle::SavedContent saved_;
};
