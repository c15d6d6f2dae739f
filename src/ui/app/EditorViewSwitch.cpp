#include "ui/app/EditorViewSwitch.h"

#include <algorithm>

#include "model/ProgramParameters.h"
#include "services/InstrumentSysex.h"
#include "services/Session.h"
#include "ui/app/CreditRoll.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/TopFrame.h"
#include "ui/app/WoodPanel.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/generators/GeneratorPanelHooks.h"
#include "ui/generators/MorpherPanel.h"
#include "ui/generators/OffspringLists.h"
#include "ui/globals/GlobalSettingsPanel.h"

using carvelle::EditorPart;
using carvelle::EditorView;

namespace {

// Height of the top display strip, and of each layer container.
constexpr int kStripHeight = 26;
constexpr int kLayerHeight = 344;
// Top at which a hidden view waits; the global view waits lower.
constexpr int kParkedTop = -10100;
constexpr int kParkedTopGlobals = -12100;
// The genetics panel is inset on every side of the editor area.
constexpr int kGeneticsInset = 20;
// The request type of the instrument's global parameters.
constexpr int kGlobalsRequest = 14;

}  // namespace

QWidget* EditorViewSwitch::Part(EditorPart part) const {
  switch (part) {
    case EditorPart::kTopStrip: return window_.dspl_;
    case EditorPart::kLayerA: return window_.edp_a_;
    case EditorPart::kLayerB: return window_.edp_b_;
    case EditorPart::kIntro: return window_.intro_;
    case EditorPart::kBanks: return window_.prbk_;
    case EditorPart::kGlobals: return window_.glbc_;
    case EditorPart::kMorpher: return window_.morpher_;
    case EditorPart::kGenetics: return window_.snd_mut_;
    case EditorPart::kWoodL: return window_.wood_l_;
    case EditorPart::kWoodR: return window_.wood_r_;
  }
  return nullptr;
}

bool EditorViewSwitch::Has(EditorPart part) const { return Part(part) != nullptr; }

bool EditorViewSwitch::IsVisible(EditorPart part) const {
  const QWidget* widget = Part(part);
  return widget != nullptr && !widget->isHidden();
}

int EditorViewSwitch::EditLeft() const {
  const QWidget* wood = Part(EditorPart::kWoodR);
  return wood != nullptr ? wood->width() : WoodPanel::kWidth;
}

int EditorViewSwitch::EditTop() const { return kStripHeight; }

int EditorViewSwitch::EditWidth() const {
  const QWidget* wood = Part(EditorPart::kWoodL);
  const int wood_width = wood != nullptr ? wood->width() : WoodPanel::kWidth;
  return window_.area_->width() - 2 * wood_width;
}

int EditorViewSwitch::EditHeight() const { return window_.area_->height() - EditTop(); }

void EditorViewSwitch::Park(EditorPart part, int top) {
  QWidget* widget = Part(part);
  if (widget == nullptr) return;
  widget->setVisible(false);
  widget->move(widget->x(), top);
}

void EditorViewSwitch::SetBounds(EditorPart part, int left, int top, int width, int height) {
  // The generator views fit their contents to the height they are given.
  if (part == EditorPart::kMorpher && window_.morpher_ != nullptr)
    return window_.morpher_->SetBounds(left, top, width, height);
  if (part == EditorPart::kGenetics && window_.snd_mut_ != nullptr)
    return window_.snd_mut_->SetBounds(left, top, width, height);
  // Qt moves or sizes nothing when the bounds are the current ones.
  if (QWidget* widget = Part(part)) widget->setGeometry(left, top, width, height);
}

void EditorViewSwitch::PlaceArea(EditorPart part, int inset) {
  if (!Has(part)) return;
  SetBounds(part, EditLeft() + inset, EditTop() + inset, EditWidth() - 2 * inset, EditHeight() - 2 * inset);
}

void EditorViewSwitch::PlaceLayers() {
  SetBounds(EditorPart::kLayerA, EditLeft(), kStripHeight, EditWidth(), kLayerHeight);
  SetBounds(EditorPart::kLayerB, EditLeft(), kStripHeight + kLayerHeight, EditWidth(), kLayerHeight);
}

void EditorViewSwitch::PlaceStrip() { SetBounds(EditorPart::kTopStrip, EditLeft(), 0, EditWidth(), kStripHeight); }

void EditorViewSwitch::ShowGeneratorView(EditorPart part, int inset) {
  if (!Has(part)) return;
  carvelle::GeneratorPanelHooks* hooks = nullptr;
  if (part == EditorPart::kMorpher) {
    if (!window_.morpher_->loaded) window_.morpher_->OpenMe();
    hooks = &window_.morpher_->Hooks();
  } else {
    if (!window_.snd_mut_->loaded) window_.snd_mut_->OpenMe();
    hooks = &window_.snd_mut_->Hooks();
  }
  PlaceArea(part, inset);
  hooks->Shown(window_.session_.edit_buffer().sync_switches().pad_layers_linked);
  Part(part)->setVisible(true);
}

void EditorViewSwitch::HideGeneratorView(EditorPart part) {
  if (!Has(part)) return;
  (part == EditorPart::kMorpher ? window_.morpher_->Hooks() : window_.snd_mut_->Hooks()).Hidden();
  Park(part, kParkedTop);
}

void EditorViewSwitch::OrganizeEdit(EditorView view) {
  if (view == display_view_) return;
  display_view_ = view;
  // The top strip lights the view's section button (and the page's only in
  // the voice view) before a reminder can wait on the way.
  window_.dspl_->ShowView(view);
  if (view != EditorView::kGenetics) HideGeneratorView(EditorPart::kGenetics);
  if (view != EditorView::kVoice) HideVoice();
  if (view != EditorView::kBanks) HideBank();
  if (view != EditorView::kGlobals) HideGlobal();
  if (view != EditorView::kMorpher) HideGeneratorView(EditorPart::kMorpher);
  switch (view) {
    case EditorView::kGenetics: ShowGeneratorView(EditorPart::kGenetics, kGeneticsInset); break;
    case EditorView::kVoice: ShowVoice(); break;
    case EditorView::kBanks: ShowBank(); break;
    case EditorView::kGlobals: ShowGlobal(); break;
    case EditorView::kMorpher: ShowGeneratorView(EditorPart::kMorpher, 0); break;
    case EditorView::kNone: break;  // the area stays empty
  }
  FitAreaToView();
}

void EditorViewSwitch::FitAreaToView() {
  // A page of both layers, less the foot line while it shows. The genetics
  // panel needs more than that: a window too small for it scrolls the area.
  QSize smallest = window_.PageAreaSize();
  smallest.setHeight(std::max(smallest.height() - window_.foot_line_room_, 0));
  if (display_view_ == EditorView::kGenetics && Has(EditorPart::kGenetics)) {
    smallest = smallest.expandedTo(window_.snd_mut_->SmallestSize() +
                                   QSize(2 * kGeneticsInset + 2 * WoodPanel::kWidth, 2 * kGeneticsInset + EditTop()));
  }
  window_.area_scroll_->SetSmallestPageSize(smallest);
}

void EditorViewSwitch::HideVoice() {
  Park(EditorPart::kLayerA, kParkedTop);
  Park(EditorPart::kLayerB, kParkedTop);
}

void EditorViewSwitch::HideBank() { Park(EditorPart::kBanks, kParkedTop); }

void EditorViewSwitch::HideGlobal() {
  if (!Has(EditorPart::kGlobals)) return;
  const bool was_visible = IsVisible(EditorPart::kGlobals);
  // Only a value changed in the view needs the instrument's global mode to
  // take effect: leaving it untouched (offline, nothing can be) reminds of
  // nothing.
  const bool edited = window_.glbc_->TakeEdited();
  Park(EditorPart::kGlobals, kParkedTopGlobals);
  if (!global_notice_hidden_ && was_visible && edited && GlobalModeReminder::Ask(&window_))
    global_notice_hidden_ = true;
}

void EditorViewSwitch::ShowVoice() {
  PlaceStrip();
  PlaceLayers();
  for (LayerContainer* layer : {window_.edp_a_, window_.edp_b_}) {
    layer->ArrangeMe(0);
    layer->setVisible(true);
  }
}

void EditorViewSwitch::ShowBank() {
  if (!Has(EditorPart::kBanks)) return;
  PlaceArea(EditorPart::kBanks, 0);
  window_.prbk_->setVisible(true);
}

void EditorViewSwitch::ShowGlobal() {
  if (!Has(EditorPart::kGlobals)) return;
  PlaceArea(EditorPart::kGlobals, 0);
  window_.glbc_->InitializeGlobals();
  window_.glbc_->setVisible(true);
  carvelle::MidiState& midi = window_.session_.midi();
  InstrumentSysex::DumpRequest(midi, kGlobalsRequest, midi.selection.current_bank,
                               midi.selection.current_program);
}

void EditorViewSwitch::ResizeAll() {
  if (IsVisible(EditorPart::kIntro)) window_.intro_->HideMe();
  PlaceStrip();
  for (EditorPart part : {EditorPart::kGlobals, EditorPart::kBanks}) {
    if (IsVisible(part)) PlaceArea(part, 0);
  }
  if (IsVisible(EditorPart::kGenetics)) PlaceArea(EditorPart::kGenetics, kGeneticsInset);
  if (IsVisible(EditorPart::kMorpher)) PlaceArea(EditorPart::kMorpher, 0);
  if (IsVisible(EditorPart::kLayerA)) {
    PlaceLayers();
    window_.RefreshGroups();
  }
  // The side panels last: the area above used their widths from before.
  window_.wood_l_->ScaleMe();
  window_.wood_r_->ScaleMe();
}
