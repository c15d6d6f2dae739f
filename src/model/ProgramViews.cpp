/*
 * Gives the panel calls bodies that do nothing, so a panel overrides only what it shows, and keeps
 * the single pointer through which the core reaches the voice editor. Panels are looked up through
 * that editor on each request and never stored here.
 */
#include "model/ProgramViews.h"

#include "format/SessionState.h"

namespace carvelle {

void GroupPanelView::ParSetValue(int, int, bool) {}
void GroupPanelView::DrawParameter(int, bool) {}
void GroupPanelView::EnvelopeSetValue(int, int) {}
void GroupPanelView::SetLfo(int, bool) {}
void GroupPanelView::ZoneSSetValue(int, int) {}
void GroupPanelView::DrawInstrumentLcd(int, int, int) {}
void GroupPanelView::ISetMinMax1(bool) {}
void GroupPanelView::ISetMinMax2(bool) {}
void GroupPanelView::ISetSampleLoopState1(bool) {}
void GroupPanelView::ISetSampleLoopState2(bool) {}
void GroupPanelView::ISetStretch1(bool) {}
void GroupPanelView::ISetStretch2(bool) {}
void GroupPanelView::ISetFixVel1(bool) {}
void GroupPanelView::ISetFixVel2(bool) {}
void GroupPanelView::ISetXFade1(bool) {}
void GroupPanelView::ISetXFade2(bool) {}
void GroupPanelView::SeqPolyButSet(int) {}
void GroupPanelView::SControlSetValue(int) {}
void GroupPanelView::SyncSetValue(bool) {}

namespace ProgramViews {
namespace {

struct State {
  EditorView* editor = nullptr;
};

State& S() { return carvelle::SessionState::Of<State>(); }

}  // namespace

void SetEditor(EditorView* view) { S().editor = view; }
EditorView* Editor() { return S().editor; }

// Layer 0 is A and any other number is taken as B. Callers must handle nullptr, which comes back
// when no editor is registered or the editor has no such panel.
GroupPanelView* Panel(int layer, int group) {
  EditorView* editor = S().editor;
  return editor ? editor->ParGroupA(layer == 0 ? 0 : 1, group) : nullptr;
}

}  // namespace ProgramViews
}  // namespace carvelle
