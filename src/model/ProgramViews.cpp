#include "model/ProgramViews.h"
#include "format/ModuleState.h"

#include <array>

namespace carvelle {

void GroupPanelView::Par_SetValue(int, int, bool) {}
void GroupPanelView::Envelope_SetValue(int, int) {}
void GroupPanelView::Set_LFO(int, bool) {}
void GroupPanelView::ZoneS_SetValue(int, int) {}
void GroupPanelView::draw_Instrument_LCD(int, int, int) {}
void GroupPanelView::iSet_MinMax_1(bool) {}
void GroupPanelView::iSet_MinMax_2(bool) {}
void GroupPanelView::iSet_SampleLoopState_1(bool) {}
void GroupPanelView::iSet_SampleLoopState_2(bool) {}
void GroupPanelView::iSet_Stretch_1(bool) {}
void GroupPanelView::iSet_Stretch_2(bool) {}
void GroupPanelView::iSet_FixVel_1(bool) {}
void GroupPanelView::iSet_FixVel_2(bool) {}
void GroupPanelView::iSet_xFade_1(bool) {}
void GroupPanelView::iSet_xFade_2(bool) {}
void GroupPanelView::SeqPolyBut_Set(int) {}
void GroupPanelView::sControl_SetValue(int) {}
void GroupPanelView::Sync_setValue(bool) {}

namespace ProgramViews {
namespace {

EditorView* editor = nullptr;
SequencerWindowView* sequencer = nullptr;
std::array<TemplateWindowView*, kTemplateKinds> templates{};
std::array<PadSyncView*, kPadKinds> pads{};
UndoMenuView* undo_menu = nullptr;
DumpCompareView* dump_compare = nullptr;
BankListsView* bank_lists = nullptr;
BankListsView* manager_lists = nullptr;

}  // namespace

void SetEditor(EditorView* view) { editor = view; }
EditorView* Editor() { return editor; }

GroupPanelView* Panel(int layer, int group) {
  return editor ? editor->ParGroupA(layer == 0 ? 0 : 1, group) : nullptr;
}

void SetSequencerWindow(SequencerWindowView* view) { sequencer = view; }
SequencerWindowView* SequencerWindow() { return sequencer; }

void SetTemplateWindow(TemplateKind kind, TemplateWindowView* view) {
  templates[static_cast<size_t>(kind)] = view;
}
TemplateWindowView* TemplateWindow(TemplateKind kind) { return templates[static_cast<size_t>(kind)]; }

void SetPadSync(PadKind kind, PadSyncView* view) { pads[static_cast<size_t>(kind)] = view; }
PadSyncView* PadSync(PadKind kind) { return pads[static_cast<size_t>(kind)]; }

void SetUndoMenu(UndoMenuView* view) { undo_menu = view; }
UndoMenuView* UndoMenu() { return undo_menu; }

void SetDumpCompare(DumpCompareView* view) { dump_compare = view; }
DumpCompareView* DumpCompare() { return dump_compare; }

void SetBankLists(BankListsView* view) { bank_lists = view; }
BankListsView* BankLists() { return bank_lists; }

void SetBankManagerLists(BankListsView* view) { manager_lists = view; }
BankListsView* BankManagerLists() { return manager_lists; }

void UpdateProgramBanks(int bank) {
  if (bank_lists != nullptr) bank_lists->UpdateProgramBanks(bank);
  if (manager_lists != nullptr) manager_lists->UpdateProgramBanks(bank);
}

void Reset() {
  editor = nullptr;
  sequencer = nullptr;
  templates.fill(nullptr);
  pads.fill(nullptr);
  undo_menu = nullptr;
  dump_compare = nullptr;
  bank_lists = nullptr;
  manager_lists = nullptr;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace ProgramViews
}  // namespace carvelle
