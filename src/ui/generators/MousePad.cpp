/*
 * Keeps a pad in a tool window of its own and stores its record in a preference file. Get builds
 * the window, loads the file into pad_set_bytes, hands that to the pad and registers a quit step
 * that saves through FileSavePad. The quit step finds the window through KeptWindows rather than
 * holding a pointer to it. FileLoadPad decides through keep_file_ whether the file may later be
 * written.
 */
#include "ui/generators/MousePad.h"

#include <QEvent>
#include <QPainter>

#include "io/FolderFiles.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "model/Question.h"
#include "services/DataFiles.h"
#include "services/PadPresetList.h"
#include "services/QuitSequence.h"
#include "ui/generators/PadControl.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/LedCheck.h"

namespace {

carvelle::Status SaveAtQuit(carvelle::KeptWindows& windows) {
  MousePad* window = MousePad::Existing(windows);
  // A run that never opened the window leaves the file as it was.
  if (window == nullptr) return carvelle::Status::Ok();
  return window->FileSavePad();
}

}  // namespace

MousePad::MousePad(carvelle::PictureBook& pictures, ProgramParameters::DrawnControls& controls,
                   const ProgramParameters::ParameterTable& parameters, carvelle::EditBuffer& edit,
                   carvelle::MidiState& midi, const carvelle::Questions& questions)
    : carvelle::ToolWindow(midi), edit_(edit) {
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::CustomizeWindowHint);
  setWindowTitle(QStringLiteral("X-Y Pad"));
  setFixedSize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);
  pad_ = new PadControl(pictures, controls, parameters, edit, questions, this);
  pad_->setGeometry(10, 14, 184, 378);
}

MousePad::~MousePad() = default;

MousePad* MousePad::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<MousePad>();
}

MousePad& MousePad::Get(ProgramParameters::DrawnControls& controls, carvelle::KeptWindows& windows,
                        const ProgramParameters::ParameterTable& parameters,
                        carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                        const carvelle::Questions& questions, QuitSequence::Steps& quit) {
  return windows.Get<MousePad>(
      [&windows, &controls, &parameters, &edit, &midi, &questions] {
        return new MousePad(windows.pictures(), controls, parameters, edit, midi, questions);
      },
      [&windows, &quit](MousePad& window) {
        // A failed load leaves the pad with the settings it was built with.
        if (window.FileLoadPad()) window.pad_->LoadPad(window.pad_set_bytes);
        QuitSequence::SetQuitStep(quit, QuitSequence::QuitStep::kSavePad,
                                  [&windows] { return SaveAtQuit(windows); });
        window.show();
      });
}

void MousePad::ShowFromMenu(ProgramParameters::DrawnControls& controls,
                            carvelle::KeptWindows& windows,
                            const ProgramParameters::ParameterTable& parameters,
                            carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                            const carvelle::Questions& questions, QuitSequence::Steps& quit) {
  MousePad& window = Get(controls, windows, parameters, edit, midi, questions, quit);
  // Needed for a window that was already kept but hidden; raise and activateWindow then bring it
  // to the front.
  window.show();
  window.raise();
  window.activateWindow();
}

void MousePad::CloseAll(carvelle::KeptWindows& windows) {
  if (MousePad* window = windows.Existing<MousePad>()) window->CloseForGood();
  windows.Destroy<MousePad>();
}

// Returns true only after pad_set_bytes has been filled. On a false return it is left unchanged,
// and keep_file_ is touched only for a file that is bad or unreadable.
bool MousePad::FileLoadPad() {
  const QString name = QString::fromLatin1(kFileName);
  QByteArray block;
  const bool read = DataFiles::PreferenceFileLoadBin(name, &block).ok();
  if (read && block.isEmpty()) return false;  // none stored yet
  // A record of zeros is what an unnamed preset at row 0 writes.
  const bool zeros =
      block.size() >= PadPresetList::kRecordSize &&
      block.left(PadPresetList::kRecordSize) == QByteArray(PadPresetList::kRecordSize, '\0');
  // All zeros is accepted without asking LooksLikeRecord; a block shorter than one record does not
  // count as zeros and has to pass that test.
  if (!read || (!zeros && !PadPresetList::LooksLikeRecord(block))) {
    // Damaged, foreign or unreadable: kept for the user, away from the
    // quit-time save; one that cannot be moved is not written over.
    keep_file_ = !FolderFiles::SetAside(name).ok();
    return false;
  }
  // Keeps the block's length but clears what follows the first record: a block of two records
  // comes out with the second all zeros.
  pad_set_bytes = QByteArray(block.size(), '\0');
  pad_set_bytes.replace(0, PadPresetList::kRecordSize, block.left(PadPresetList::kRecordSize));
  // Notes the bytes as read, not the cleared copy, because they are what the file holds.
  saved_.Note(DataFiles::PathPreferences() + name, block);
  return true;
}

carvelle::Status MousePad::FileSavePad() {
  // Collected even when the file must not be written, so pad_set_bytes matches the pad either way.
  pad_set_bytes = pad_->SavePad();
  if (keep_file_) {
    return carvelle::Status::Error(
        QStringLiteral("%1 could not be read and could not be moved aside, so it was left as it is.")
            .arg(QString::fromLatin1(kFileName)));
  }
  return DataFiles::PreferenceFileSaveBin(QString::fromLatin1(kFileName), pad_set_bytes, &saved_);
}

void MousePad::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}

void MousePad::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // ActivationChange also arrives when the window loses activation, hence the isActiveWindow test.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    setFocus(Qt::ActiveWindowFocusReason);
    // The switch may have changed while another window was active. The field is set directly, so
    // update() is what repaints the box.
    pad_->LayerSyncCheck()->current_value = edit_.sync_switches().pad_layers_linked;
    pad_->LayerSyncCheck()->update();
  }
}
