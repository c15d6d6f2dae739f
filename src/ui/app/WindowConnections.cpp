#include "ui/app/WindowConnections.h"

#include "model/ProgramDisplay.h"
#include "model/UndoCaptions.h"
#include "ui/app/EditorWindow.h"
#include "ui/diagnostics/DumpCompareWindow.h"
#include "ui/sequencer/PolySequencerWindow.h"
#include "ui/templates/TemplateWindows.h"

namespace carvelle {

void ConnectMainWindow(EditorWindow& window) {
  UndoCaptions& captions = UndoCaptions::Current();
  QObject::connect(&captions, &UndoCaptions::UndoCaptionChanged, &window,
                   &EditorWindow::SetMenuUndo);
  QObject::connect(&captions, &UndoCaptions::RedoCaptionChanged, &window,
                   &EditorWindow::SetMenuRedo);

  ProgramDisplay& display = ProgramDisplay::Current();
  QObject::connect(&display, &ProgramDisplay::ProgramShown, &window, &TemplateWindow::UpdateAll);
  QObject::connect(&display, &ProgramDisplay::PadSyncChanged, &window, &EditorWindow::ShowPadSync);
  QObject::connect(&display, &ProgramDisplay::DumpChecked, &window,
                   [](const QByteArray& reference, const QByteArray& dump) {
                     if (DumpCompareWindow* compare = DumpCompareWindow::Existing()) {
                       compare->CompareMEM(reference);
                       compare->CompareMEM(dump);
                     }
                   });
}

void DisconnectMainWindow(EditorWindow& window) {
  QObject::disconnect(&UndoCaptions::Current(), nullptr, &window, nullptr);
  QObject::disconnect(&ProgramDisplay::Current(), nullptr, &window, nullptr);
}

void ConnectSequencerWindows(SequencerWindows& windows) {
  ProgramDisplay& display = ProgramDisplay::Current();
  QObject::connect(&display, &ProgramDisplay::ProgramShown, &windows, [&windows] {
    if (PolySequencerWindow* open = windows.Open()) open->SequencerSetValueAll();
  });
  QObject::connect(&display, &ProgramDisplay::StepRangeChanged, &windows, [&windows] {
    if (PolySequencerWindow* open = windows.Open()) open->MarkStepRange();
  });
}

}  // namespace carvelle
