#include "model/EditorLayout.h"

#include "format/SessionState.h"
#include "model/EditorMemory.h"
#include "model/ProgramParameters.h"

using carvelle::EditorPart;

namespace EditorLayout {

EditorArea& State() { return carvelle::SessionState::Of<EditorArea>(); }

namespace {

// Height of the top display strip, and of each layer container.
constexpr int kStripHeight = 26;
constexpr int kLayerHeight = 344;
// Top at which a hidden view waits; the global view waits lower.
constexpr int kParkedTop = -10100;
constexpr int kParkedTopGlobals = -12100;
// The genetics panel is inset on every side of the editor area.
constexpr int kGeneticsInset = 20;

bool Has(EditorPart part) { return Host() != nullptr && Host()->Has(part); }

void Park(EditorPart part, int top) {
  if (!Has(part)) return;
  Host()->SetVisible(part, false);
  Host()->SetTop(part, top);
}

void PlaceArea(EditorPart part, int inset) {
  if (!Has(part)) return;
  Host()->SetBounds(part, EditLeft() + inset, EditTop() + inset, EditWidth() - 2 * inset,
                   EditHeight() - 2 * inset);
}

void PlaceLayers() {
  if (Has(EditorPart::kLayerA))
    Host()->SetBounds(EditorPart::kLayerA, EditLeft(), kStripHeight, EditWidth(), kLayerHeight);
  if (Has(EditorPart::kLayerB))
    Host()->SetBounds(EditorPart::kLayerB, EditLeft(), kStripHeight + kLayerHeight, EditWidth(),
                      kLayerHeight);
}

void PlaceStrip() {
  if (Has(EditorPart::kTopStrip))
    Host()->SetBounds(EditorPart::kTopStrip, EditLeft(), 0, EditWidth(), kStripHeight);
}

// The genetics and morpher views differ only in their panel, its inset and
// its settings file, which the host's panels know.
void ShowGeneratorView(EditorPart part, int inset) {
  if (!Has(part)) return;
  Host()->PrepareGenerator(part);
  PlaceArea(part, inset);
  Host()->GeneratorShown(part, ProgramParameters::Switches().pad_layers_linked);
  Host()->SetVisible(part, true);
}

void HideGeneratorView(EditorPart part) {
  if (!Has(part)) return;
  Host()->GeneratorHidden(part);
  Park(part, kParkedTop);
}

}  // namespace

void SetHost(carvelle::EditorViewsHost* host) { State().host = host; }
carvelle::EditorViewsHost* Host() { return State().host; }

int EditLeft() {
  return Has(EditorPart::kWoodR) ? Host()->PartWidth(EditorPart::kWoodR)
                                 : EditorMemory::State().wood_width;
}
int EditTop() { return kStripHeight; }
int EditWidth() {
  const int wood = Has(EditorPart::kWoodL) ? Host()->PartWidth(EditorPart::kWoodL)
                                           : EditorMemory::State().wood_width;
  return (Host() != nullptr ? Host()->WindowWidth() : 0) - 2 * wood;
}
int EditHeight() { return (Host() != nullptr ? Host()->WindowHeight() : 0) - EditTop(); }

void OrganizeEdit(int view, int /*page*/) {
  if (view == State().display_view) return;
  State().display_view = view;
  if (view != 4) hideGenerator();
  if (view != 2) hideVoice();
  if (view != 1) hideBank();
  if (view != 6) hideGlobal();
  if (view != 3) hideMorpher();
  switch (view) {
    case 4: showGenerator(); break;
    case 2: showVoice(); break;
    case 1: showBank(); break;
    case 6: showGlobal(); break;
    case 3: showMorpher(); break;
    default: break;  // an unknown code leaves the area empty
  }
}

void hideGenerator() { HideGeneratorView(EditorPart::kGenetics); }
void hideMorpher() { HideGeneratorView(EditorPart::kMorpher); }

void hideVoice() {
  Park(EditorPart::kLayerA, kParkedTop);
  Park(EditorPart::kLayerB, kParkedTop);
}

void hideBank() { Park(EditorPart::kBanks, kParkedTop); }

void hideGlobal() {
  if (!Has(EditorPart::kGlobals)) return;
  const bool was_visible = Host()->IsVisible(EditorPart::kGlobals);
  Park(EditorPart::kGlobals, kParkedTopGlobals);
  if (!State().global_notice_hidden && was_visible && Host()->ShowGlobalWarning())
    State().global_notice_hidden = true;
}

void showVoice() {
  if (Host() == nullptr) return;
  PlaceStrip();
  PlaceLayers();
  for (EditorPart layer : {EditorPart::kLayerA, EditorPart::kLayerB}) {
    if (!Has(layer)) continue;
    Host()->ArrangeMe(layer);
    Host()->SetVisible(layer, true);
  }
}

void showBank() {
  if (!Has(EditorPart::kBanks)) return;
  PlaceArea(EditorPart::kBanks, 0);
  Host()->SetVisible(EditorPart::kBanks, true);
}

void showGlobal() {
  if (!Has(EditorPart::kGlobals)) return;
  PlaceArea(EditorPart::kGlobals, 0);
  Host()->InitializeGlobals();
  Host()->SetVisible(EditorPart::kGlobals, true);
  Host()->RequestGlobals();
}

void showGenerator() { ShowGeneratorView(EditorPart::kGenetics, kGeneticsInset); }
void showMorpher() { ShowGeneratorView(EditorPart::kMorpher, 0); }

void ResizeAll() {
  if (Host() == nullptr) return;
  if (Has(EditorPart::kIntro) && Host()->IsVisible(EditorPart::kIntro)) Host()->HideIntro();
  PlaceStrip();
  for (EditorPart part : {EditorPart::kGlobals, EditorPart::kBanks}) {
    if (Has(part) && Host()->IsVisible(part)) PlaceArea(part, 0);
  }
  if (Has(EditorPart::kGenetics) && Host()->IsVisible(EditorPart::kGenetics))
    PlaceArea(EditorPart::kGenetics, kGeneticsInset);
  if (Has(EditorPart::kMorpher) && Host()->IsVisible(EditorPart::kMorpher)) PlaceArea(EditorPart::kMorpher, 0);
  if (Has(EditorPart::kLayerA) && Host()->IsVisible(EditorPart::kLayerA)) {
    PlaceLayers();
    Host()->RefreshGroups();
  }
  // The side panels last: the area above used their widths from before.
  for (EditorPart side : {EditorPart::kWoodL, EditorPart::kWoodR}) {
    if (Has(side)) Host()->ScaleWood(side);
  }
}

}  // namespace EditorLayout
