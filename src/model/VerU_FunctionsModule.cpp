/*
 * Switches the editor area between its five views and fits them to the window. OrganizeEdit is the
 * way in: it parks the views that weren't asked for far above the window and then shows the chosen
 * one, while ResizeAll places again whatever is visible. All work on the screen goes through the
 * host given to SetHost; without one the show, hide and resize functions do nothing. Display_Type
 * remembers the current view, and GlbNoShow whether the warning on leaving the globals is switched
 * off.
 */
#include "model/VerU_FunctionsModule.h"

#include "format/ModuleState.h"
#include "model/Declaration_Module.h"
#include "model/VerU_Module.h"

using carvelle::EditorPart;

namespace VerU_FunctionsModule {

std::array<std::optional<CopyGroupClass>, 31> GroupCopy;
// Code of the view last asked for: 1 banks, 2 voice, 3 morpher, 4 genetics, 6 globals. At 0 no
// view has been chosen yet.
int Display_Type = 0;
bool GlbNoShow = false;

namespace {

// Borrowed, never deleted here, so it must outlive its use or be replaced through SetHost.
carvelle::EditorViewsHost* host_ = nullptr;

// Height of the top display strip, and of each layer container.
constexpr int kStripHeight = 26;
// Fixed, so the layers don't grow with the window: A starts at 26 and B at 26 + 344 = 370.
constexpr int kLayerHeight = 344;
// Top at which a hidden view waits; the global view waits lower.
constexpr int kParkedTop = -10100;
constexpr int kParkedTopGlobals = -12100;
// The genetics panel is inset on every side of the editor area.
constexpr int kGeneticsInset = 20;

// Covers the missing host as well as the missing part, so code behind a true answer may use host_
// without testing it.
bool Has(EditorPart part) { return host_ != nullptr && host_->Has(part); }

// Hides before moving, so the view isn't seen jumping. Only the top changes; showing the view
// later sets its bounds again.
void Park(EditorPart part, int top) {
  if (!Has(part)) return;
  host_->SetVisible(part, false);
  host_->SetTop(part, top);
}

// The inset is taken off both sides: an area 1000 wide with an inset of 20 starts 20 further in
// and is 960 wide.
void PlaceArea(EditorPart part, int inset) {
  if (!Has(part)) return;
  host_->SetBounds(part, Edit_Left() + inset, Edit_Top() + inset, Edit_Width() - 2 * inset,
                   Edit_Height() - 2 * inset);
}

void PlaceLayers() {
  if (Has(EditorPart::kLayerA)) host_->SetBounds(EditorPart::kLayerA, Edit_Left(), kStripHeight, Edit_Width(), kLayerHeight);
  if (Has(EditorPart::kLayerB))
    host_->SetBounds(EditorPart::kLayerB, Edit_Left(), kStripHeight + kLayerHeight, Edit_Width(), kLayerHeight);
}

void PlaceStrip() {
  if (Has(EditorPart::kTopStrip)) host_->SetBounds(EditorPart::kTopStrip, Edit_Left(), 0, Edit_Width(), kStripHeight);
}

// The genetics and morpher views differ only in their panel, its inset and
// its settings file, which the host's panels know.
void ShowGeneratorView(EditorPart part, int inset) {
  if (!Has(part)) return;
  // The order matters to the host: prepare, place, report as shown with the layer sync setting,
  // and only then make visible.
  host_->PrepareGenerator(part);
  PlaceArea(part, inset);
  host_->GeneratorShown(part, VerU_Module::PadLayer_SYNC);
  host_->SetVisible(part, true);
}

void HideGeneratorView(EditorPart part) {
  if (!Has(part)) return;
  // The host is told while the view is still in place. This also happens for a view that was
  // already hidden, since OrganizeEdit hides all the others on each switch.
  host_->GeneratorHidden(part);
  Park(part, kParkedTop);
}

}  // namespace

void SetHost(carvelle::EditorViewsHost* host) { host_ = host; }
carvelle::EditorViewsHost* Host() { return host_; }

int Edit_Left() {
  return Has(EditorPart::kWoodR) ? host_->PartWidth(EditorPart::kWoodR) : Declaration_Module::Wood_Width;
}
int Edit_Top() { return kStripHeight; }
// One panel's width is taken off twice, so both side panels count as equally wide: a window of
// 1000 with panels of 30 leaves 940.
int Edit_Width() {
  const int wood = Has(EditorPart::kWoodL) ? host_->PartWidth(EditorPart::kWoodL) : Declaration_Module::Wood_Width;
  return (host_ != nullptr ? host_->WindowWidth() : 0) - 2 * wood;
}
int Edit_Height() { return (host_ != nullptr ? host_->WindowHeight() : 0) - Edit_Top(); }

void OrganizeEdit(int view, int /*page*/) {
  // Asking for the current view again does nothing, so it is neither placed nor prepared a second
  // time.
  if (view == Display_Type) return;
  Display_Type = view;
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
  // Must be read before Park, which hides the view and would make this false every time.
  const bool was_visible = host_->IsVisible(EditorPart::kGlobals);
  Park(EditorPart::kGlobals, kParkedTopGlobals);
  // The warning comes up only when the globals were really on screen. Once ShowGlobalWarning
  // returns true, it isn't shown again until Reset.
  if (!GlbNoShow && was_visible && host_->ShowGlobalWarning()) GlbNoShow = true;
}

void showVoice() {
  if (host_ == nullptr) return;
  PlaceStrip();
  PlaceLayers();
  for (EditorPart layer : {EditorPart::kLayerA, EditorPart::kLayerB}) {
    if (!Has(layer)) continue;
    // Each layer is arranged while still hidden and shown afterwards.
    host_->ArrangeMe(layer);
    host_->SetVisible(layer, true);
  }
}

void showBank() {
  if (!Has(EditorPart::kBanks)) return;
  PlaceArea(EditorPart::kBanks, 0);
  host_->SetVisible(EditorPart::kBanks, true);
}

void showGlobal() {
  if (!Has(EditorPart::kGlobals)) return;
  PlaceArea(EditorPart::kGlobals, 0);
  host_->InitializeGlobals();
  host_->SetVisible(EditorPart::kGlobals, true);
  // Requested last, when the view is initialised and visible.
  host_->RequestGlobals();
}

void showGenerator() { ShowGeneratorView(EditorPart::kGenetics, kGeneticsInset); }
void showMorpher() { ShowGeneratorView(EditorPart::kMorpher, 0); }

void ResizeAll() {
  if (host_ == nullptr) return;
  if (Has(EditorPart::kIntro) && host_->IsVisible(EditorPart::kIntro)) host_->HideIntro();
  PlaceStrip();
  for (EditorPart part : {EditorPart::kGlobals, EditorPart::kBanks}) {
    // Parked views are skipped, because placing them would bring them back into the area; they get
    // their new size when shown.
    if (Has(part) && host_->IsVisible(part)) PlaceArea(part, 0);
  }
  if (Has(EditorPart::kGenetics) && host_->IsVisible(EditorPart::kGenetics))
    PlaceArea(EditorPart::kGenetics, kGeneticsInset);
  if (Has(EditorPart::kMorpher) && host_->IsVisible(EditorPart::kMorpher)) PlaceArea(EditorPart::kMorpher, 0);
  // Layer A stands for both layers, as they are shown and hidden together.
  if (Has(EditorPart::kLayerA) && host_->IsVisible(EditorPart::kLayerA)) {
    PlaceLayers();
    host_->RefreshGroups();
  }
  // The side panels last: the area above used their widths from before.
  for (EditorPart side : {EditorPart::kWoodL, EditorPart::kWoodR}) {
    if (Has(side)) host_->ScaleWood(side);
  }
}

// Drops the host too, so SetHost has to be called again before any view can be shown.
void Reset() {
  GroupCopy.fill(std::nullopt);
  Display_Type = 0;
  GlbNoShow = false;
  host_ = nullptr;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace VerU_FunctionsModule
