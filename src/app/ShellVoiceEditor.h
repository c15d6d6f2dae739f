#pragma once

#include <QWidget>

#include <array>

#include "model/ProgramViews.h"
#include "model/VerU_FunctionsModule.h"

class Group_Class;

// The voice editor as the stand-in main window hosts it: both layers' 24
// group panels in two layer containers, A above B, registered as the
// program's editor and as the host of the view switch. Only the voice view
// exists here; the view switch skips every other container.
//
// It lives inside `area` (the window's central widget), whose size is the
// window size the layout works with. Created once with the window; not
// copyable.
class ShellVoiceEditor : public QObject,
                         public carvelle::EditorView,
                         public carvelle::EditorViewsHost {
  Q_OBJECT

 public:
  static constexpr int kGroups = 24;
  // x of a panel that the current page does not show.
  static constexpr int kOffLeft = -3000;

  explicit ShellVoiceEditor(QWidget* area);
  ~ShellVoiceEditor() override;

  // Panel of kind 1..24 of layer 0 (A) or 1 (B); nullptr for other indexes.
  Group_Class* Panel(int layer, int kind) const;
  QWidget* Layer(int layer) const { return layers_[layer == 0 ? 0 : 1]; }

  // The window's first show: layout, the edit buffer shown, the voice view.
  void Open();
  // Shows editor page 0..8 (the Voice menu).
  void Groups_Changed(int page);
  // The layer container's arrangement for the page laid out last.
  void ArrangeLayer(int layer);
  // The window's RefreshGroups: while the voice view is shown, arranges and
  // repaints both layers.
  void RefreshGroupsNow();

  // EditorView.
  void Voice_Display() override;
  carvelle::GroupPanelView* ParGroupA(int layer, int group) override;

  // EditorViewsHost.
  bool Has(carvelle::EditorPart part) const override;
  int WindowWidth() const override;
  int WindowHeight() const override;
  int PartWidth(carvelle::EditorPart part) const override;
  bool IsVisible(carvelle::EditorPart part) const override;
  void SetVisible(carvelle::EditorPart part, bool visible) override;
  void SetTop(carvelle::EditorPart part, int top) override;
  void SetBounds(carvelle::EditorPart part, int left, int top, int width, int height) override;
  void ArrangeMe(carvelle::EditorPart layer) override;
  void RefreshGroups() override;
  void ScaleWood(carvelle::EditorPart) override {}
  void HideIntro() override {}
  void InitializeGlobals() override {}
  bool ShowGlobalWarning() override { return false; }
  void RequestGlobals() override {}
  carvelle::GeneratorViewHooks* Generator(carvelle::EditorPart) override { return nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* Container(carvelle::EditorPart part) const;

  QWidget* area_;
  std::array<QWidget*, 2> layers_{};
  std::array<std::array<Group_Class*, kGroups + 1>, 2> panels_{};
};
