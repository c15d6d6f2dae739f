#pragma once

#include <cstdint>

#include "io/EditorView.h"

class EditorWindow;
class QWidget;

namespace carvelle {

// The containers of the main window that the view switch and the layout
// place.
enum class EditorPart : uint8_t {
  kTopStrip = 0,  // TopFrameView, the display strip over the editor area
  kLayerA,        // EdPA, the group panels of layer A
  kLayerB,        // EdPB
  kBanks,         // BankLists, the bank view
  kGlobals,       // GlbC, the global view
  kGenetics,      // SndMut, the genetics view
  kMorpher,       // Morpher
  kIntro,         // IntroPanel
  kWoodL,         // the side panels
  kWoodR,
};

}  // namespace carvelle

// The switch of the main window's editor area between its views, and the
// layout of the window's containers for the area's size. Part of the main
// window, which owns it; it works on the window's containers directly and
// skips the generator views while they have not been made. Not copyable.
//
// The switch keeps the view shown: EditorView::kNone before the first
// switch.
class EditorViewSwitch {
 public:
  // `window` must outlive the switch.
  explicit EditorViewSwitch(EditorWindow& window) : window_(window) {}
  EditorViewSwitch(const EditorViewSwitch&) = delete;
  EditorViewSwitch& operator=(const EditorViewSwitch&) = delete;

  // Shows view `view` in the editor area: nothing when it is already shown;
  // otherwise hides every other view (genetics, voice, banks, globals,
  // morpher, in this order) and shows this one; kNone leaves the area
  // empty. The voice view comes up with the page laid out last.
  // Leaving the global view after the user changed a value in it shows the
  // global-settings reminder, between hiding it and showing the next view.
  void OrganizeEdit(carvelle::EditorView view);
  // Gives the scroll area the smallest page the shown view needs.
  void FitAreaToView();
  // The view shown: kNone before the first switch and after ForgetShownView.
  carvelle::EditorView DisplayView() const { return display_view_; }
  // Counts no view as shown, so that the next OrganizeEdit shows its view
  // whatever was shown before.
  void ForgetShownView() { display_view_ = carvelle::EditorView::kNone; }
  // Leaving the global view asks no more for the global-settings reminder:
  // what ticking "Don't show this again " in it does. Stays so as long as
  // the window lives.
  void HideGlobalNotice() { global_notice_hidden_ = true; }
  bool GlobalNoticeHidden() const { return global_notice_hidden_; }
  // Lays the top strip, the visible views and the side panels out for the
  // editor area's current size; closes the intro panel first while it shows.
  void ResizeAll();
  // The container exists: the generator views not before they are first
  // asked for.
  bool Has(carvelle::EditorPart part) const;

  // The editor area in the window's central widget: from the right side
  // panel's width to the area's width less both side panels, below the
  // 26-pixel top strip.
  int EditLeft() const;
  int EditTop() const;
  int EditWidth() const;
  int EditHeight() const;

 private:
  QWidget* Part(carvelle::EditorPart part) const;
  bool IsVisible(carvelle::EditorPart part) const;
  // Hides a container and moves it to `top`, where a hidden view waits.
  void Park(carvelle::EditorPart part, int top);
  void PlaceArea(carvelle::EditorPart part, int inset);
  void SetBounds(carvelle::EditorPart part, int left, int top, int width, int height);
  void PlaceLayers();
  void PlaceStrip();
  // The genetics and morpher views differ only in their panel, its inset
  // and its settings file.
  void ShowGeneratorView(carvelle::EditorPart part, int inset);
  void HideGeneratorView(carvelle::EditorPart part);

  void ShowBank();
  void ShowVoice();
  void ShowGlobal();
  void HideVoice();
  void HideBank();
  void HideGlobal();

  EditorWindow& window_;
  carvelle::EditorView display_view_ = carvelle::EditorView::kNone;
  bool global_notice_hidden_ = false;
};
