#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/CopiedGroup.h"

namespace carvelle {

// The containers of the main window that the view switch and the layout
// place. DO NOT REORDER without checking the hosts' tables.
enum class EditorPart : uint8_t {
  kTopStrip = 0,  // DSPL, the display strip over the editor area
  kLayerA,        // EdPA, the group panels of layer A
  kLayerB,        // EdPB
  kBanks,         // PRBK, the bank view
  kGlobals,       // GlbC, the global view
  kGenetics,      // SndMut, the genetics view
  kMorpher,       // Morpher
  kIntro,         // IntroPanel
  kWoodL,         // the side panels
  kWoodR,
};

// The main window as the view switch and the layout see it. Registered by
// the window that hosts the editor; each container that does not exist yet
// answers Has() false and is skipped.
class EditorViewsHost {
 public:
  virtual ~EditorViewsHost() = default;
  virtual bool Has(EditorPart part) const = 0;
  virtual int WindowWidth() const = 0;
  virtual int WindowHeight() const = 0;
  // Width of a side panel (the wood), EditorMemory::wood_width while
  // the panel is absent.
  virtual int PartWidth(EditorPart part) const = 0;
  virtual bool IsVisible(EditorPart part) const = 0;
  virtual void SetVisible(EditorPart part, bool visible) = 0;
  virtual void SetTop(EditorPart part, int top) = 0;
  // Moves and sizes a container; only edges that differ change.
  virtual void SetBounds(EditorPart part, int left, int top, int width, int height) = 0;
  // LayerContainer::ArrangeMe of a layer container.
  virtual void ArrangeMe(EditorPart layer) = 0;
  // EditorWindow::RefreshGroups.
  virtual void RefreshGroups() = 0;
  // WoodPanel::ScaleMe of a side panel.
  virtual void ScaleWood(EditorPart side) = 0;
  // CreditRoll::HideMe.
  virtual void HideIntro() = 0;
  // GlobalSettingsPanel::InitializeGlobals.
  virtual void InitializeGlobals() = 0;
  // Shows the global-settings reminder modally; true when the user ticked
  // "Don't show this again ".
  virtual bool ShowGlobalWarning() = 0;
  // Asks the instrument for its global parameters.
  virtual void RequestGlobals() = 0;
  // The genetics (kGenetics) or morpher (kMorpher) panel is about to be
  // placed to show: its one-time preparation (OpenMe) when it has not run.
  virtual void PrepareGenerator(EditorPart part) = 0;
  // The generator panel has been placed to show: its settings file is read
  // the first time in a run, and its pad's layer-sync box set to `pad_sync`.
  virtual void GeneratorShown(EditorPart part, bool pad_sync) = 0;
  // The generator panel is about to be hidden: its settings file is
  // written once it has been read.
  virtual void GeneratorHidden(EditorPart part) = 0;
};

}  // namespace carvelle

// The switch of the editor area between its views, the layout of the main
// window for its size, and the group clipboard.
//
// View codes: 1 banks, 2 voice (both layers' group panels), 3 morpher,
// 4 genetics, 6 globals; 0 before the first switch. There is no view 5.
namespace EditorLayout {

struct EditorArea {
  // The group clipboard: one slot per group number 0..30 (groups 1 and 2
  // share slot 1), empty until that group is copied; not saved.
  std::array<std::optional<CopiedGroup>, 31> group_clipboard;

  // The view shown; only OrganizeEdit writes it.
  int display_view = 0;
  // The user ticked "Don't show this again " in the global-settings
  // reminder; stays set until the program quits.
  bool global_notice_hidden = false;

  // The host SetHost gave, or nullptr.
  carvelle::EditorViewsHost* host = nullptr;
};

// This session's editor area: every slot empty, view 0, the reminder flag
// clear, no host at start.
EditorArea& State();

// The window that hosts the views, or nullptr (then nothing is laid out).
// `host` must stay valid until it is unset.
void SetHost(carvelle::EditorViewsHost* host);
carvelle::EditorViewsHost* Host();

// Shows view `view` in the editor area: nothing when it is already shown;
// otherwise hides every other view (genetics, voice, banks, globals,
// morpher, in this order) and shows this one. `page` is not read: the voice
// view comes up with the page laid out last.
void OrganizeEdit(int view, int page);
// Lays the top strip, the visible views and the side panels out for the
// window's current size.
void ResizeAll();

void showBank();
void showVoice();
void showMorpher();
void showGenerator();
void showGlobal();
void hideBank();
void hideVoice();
void hideMorpher();
void hideGenerator();
void hideGlobal();

// The editor area: from the right side panel's width to the window's width
// less both side panels, below the 26-pixel top strip.
int EditLeft();
int EditTop();
int EditWidth();
int EditHeight();

}  // namespace EditorLayout
