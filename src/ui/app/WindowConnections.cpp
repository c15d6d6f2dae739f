#include "ui/app/WindowConnections.h"

#include "model/BankListSignals.h"
#include "model/ProgramDisplay.h"
#include "model/SnapshotSignals.h"
#include "model/UndoCaptions.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/SnapshotsWindow.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/BankManagerWindow.h"
#include "ui/diagnostics/DumpCompareWindow.h"
#include "ui/sequencer/PolySequencerWindow.h"
#include "ui/templates/TemplateWindows.h"
#include "ui/widgets/ManagerListsLink.h"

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

  // After the main window's own bank lists (connected as it is built).
  BankListSignals& banks = BankListSignals::Current();
  const auto manager_link = []() -> ManagerListsLink* {
    BankManagerWindow* manager = BankManagerWindow::Get();
    return manager != nullptr ? manager->ListsLink() : nullptr;
  };
  QObject::connect(&banks, &BankListSignals::BankChanged, &window, [manager_link](int bank) {
    if (ManagerListsLink* link = manager_link()) link->UpdateProgramBanks(bank);
  });
  QObject::connect(&banks, &BankListSignals::ListViewModeChanged, &window,
                   [manager_link](int mode) {
                     if (ManagerListsLink* link = manager_link()) link->ChangeView(mode);
                   });
}

void DisconnectMainWindow(EditorWindow& window) {
  QObject::disconnect(&UndoCaptions::Current(), nullptr, &window, nullptr);
  QObject::disconnect(&ProgramDisplay::Current(), nullptr, &window, nullptr);
  QObject::disconnect(&BankListSignals::Current(), nullptr, &window, nullptr);
}

void ConnectBankLists(BankListsPanel& lists) {
  BankListSignals& banks = BankListSignals::Current();
  QObject::connect(&banks, &BankListSignals::BankChanged, &lists,
                   &BankListsPanel::UpdateProgramBanks);
  QObject::connect(&banks, &BankListSignals::ProgramSelected, &lists,
                   &BankListsPanel::SelectProgram);
  QObject::connect(&banks, &BankListSignals::ListViewModeChanged, &lists,
                   &BankListsPanel::ChangeView);
  QObject::connect(&banks, &BankListSignals::CategoryRenamed, &lists,
                   &BankListsPanel::CategoryRenamed);
}

void ConnectManagerLists(ManagerListsLink& link, QObject& context) {
  BankListSignals& banks = BankListSignals::Current();
  QObject::connect(&banks, &BankListSignals::BankChanged, &context,
                   [&link](int bank) { link.UpdateProgramBanks(bank); });
  QObject::connect(&banks, &BankListSignals::ListViewModeChanged, &context,
                   [&link](int mode) { link.ChangeView(mode); });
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

void ConnectSnapshotsWindow(SnapshotsWindow& window) {
  QObject::connect(&SnapshotSignals::Current(), &SnapshotSignals::SnapshotAdded, &window,
                   &SnapshotsWindow::SnapAdded);
}

}  // namespace carvelle
