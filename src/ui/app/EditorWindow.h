#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "model/Command.h"
#include "ui/app/EditorViewSwitch.h"
#include "ui/templates/TemplateWindows.h"
#include "ui/widgets/PageScrollArea.h"

class BankPreview;
class QLabel;
class GroupPanel;
class LayerContainer;
class GlobalSettingsPanel;
class BankListsPanel;
class CreditRoll;
class MainMenuBar;
class MorpherPanel;
class OffspringLists;
class SnapshotsWindow;
class TopFrame;
class WoodPanel;
namespace carvelle {
class ParameterControls;
class KeptWindows;
class Session;
}  // namespace carvelle

// The program's main window: the top frame, the two layer containers of
// the voice editor between two wooden side panels, the intro and about
// panel and the menu bar MainMenuBar. Created once by start-up after MIDI,
// alive until quit; closing it quits the program. Its view switch
// (EditorViewSwitch) lays the editor area out. It registers every seam
// the core offers a main window: the command dispatch, the intro's links
// and the sequencer cursor; the announcements it and the windows it opens
// follow are connected as it is built (WindowConnections). It works on
// `session` and shows the parameter controls of `controls`, which must
// both outlive it, and hands them to the windows it opens.
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  EditorWindow(carvelle::Session& session, carvelle::ParameterControls& controls,
               carvelle::KeptWindows& windows, QWidget* parent = nullptr);
  ~EditorWindow() override;

  // Controls, by their names.
  LayerContainer* EdPA() const { return edp_a_; }
  LayerContainer* EdPB() const { return edp_b_; }
  TopFrame* TopFrameView() const { return dspl_; }
  WoodPanel* WoodL() const { return wood_l_; }
  WoodPanel* WoodR() const { return wood_r_; }
  CreditRoll* IntroPanel() const { return intro_; }
  MainMenuBar* Menu() const { return menu_; }
  QWidget* EditArea() const { return area_; }
  QTimer& EditBufferRequestTimer() { return edit_buffer_request_timer_; }
  QTimer& IntroTimer() { return intro_timer_; }
  // The Snapshots window, nullptr before its first opening.
  SnapshotsWindow* Snapshots() const;
  // The template windows, one of each kind opened from the menus.
  TemplateWindowSet& Templates() { return templates_; }
  // The bank view (view 1 of the editor area).
  BankListsPanel* BankLists() const { return prbk_; }
  // The global view (view 6).
  GlobalSettingsPanel* GlbC() const { return glbc_; }
  // Shows the global view: the "Global Settings" menu items of this
  // window and of the bank manager, and the GLOBALS button, come here.
  void ShowGlobalSettings();
  // The morpher view (3) and the genetics view (4) of the editor area, made
  // hidden when first asked for (switching to the view asks).
  MorpherPanel* Morpher();
  OffspringLists* SndMut();
  // What the bank view's start-up load refused, for the start-up report.
  QStringList BankLoadProblems() const;

  // While set, the next activation does not ask for the edit buffer.
  bool block_first_redraw = true;

  // Timer actions; the timers only call these.
  void RequestEditBuffer();
  void IntroTimerAction();

  // Shows page 0..8 of the voice view in both layers.
  void GroupsChanged(int page);
  // In the voice view: arranges and repaints both layers.
  void RefreshGroups();
  // Switches the editor area to a view (EditorViewSwitch::OrganizeEdit)
  // when the window holds it; a view whose panel does not exist yet is
  // not switched to, so the editor area never turns empty.
  void ShowView(carvelle::EditorView view);
  // The editor area's view switch and layout.
  EditorViewSwitch& Views() { return views_; }

  void SetBoundsAt(int left, int top, int width, int height);
  void SetSize(int width, int height);
  // Places the window on the main screen's free area: at a first start
  // centred at the size that shows a whole page of both layers, as far as
  // the screen allows; else where it was left at the last quit, at the size
  // it had (EditorPreferences::RestoredPlace), maximised or full screen
  // when it was left so. Where the window system places windows itself,
  // sets only the size and the state.
  void Place();
  // Shows the voice page and the editor view of the last quit: the voice
  // view on its first page when none was kept. The stored banks must be in.
  void ShowKeptView();
  // The inner size that shows the widest page of both layers whole.
  QSize FullPageSize() const;
  // The editor area's smallest size: the widest page of both layers under
  // the top strip. A smaller window scrolls the area.
  QSize PageAreaSize() const;
  // The scroll area that holds the editor area.
  QScrollArea* EditAreaScroll() const { return area_scroll_; }

  // Shows `text` in a line at the window's foot, under the editor area
  // (which gives up that height meanwhile, so the line covers nothing of
  // it), until it is clicked or FootLineTimer fires. The line folds where
  // the window is narrower than its text.
  void ShowFootLine(const QString& text);
  // The line; nullptr before the first ShowFootLine.
  QLabel* FootLine() const { return foot_line_; }
  QTimer& FootLineTimer() { return foot_line_timer_; }
  // FootLineTimer's action: the line goes.
  void FootLineTimerAction();

  // The start-up intro has been shown and has gone (IntroGone was sent).
  bool IntroHasGone() const { return intro_gone_; }

  // Carries out a command of a canvas button, a list, a menu item or a
  // shortcut key.
  void RunCommand(carvelle::Command command);
  // Carries out a command as the command seam delivers it: the main
  // window's own, or a program command.
  void RunCommandMessage(const carvelle::CommandMessage& message);

  // Redraws both layers from the parameter table and the edit buffer; a
  // replaced program reaches it (ParameterSignals::ProgramReplaced).
  void VoiceDisplay();
  // The voice editor's panel of `kind` 1..24 in `layer` 0 (A) or 1 (B);
  // nullptr for any other kind.
  GroupPanel* VoicePanel(int layer, int kind) const;
  // The Edit menu's Undo and Redo captions.
  void SetMenuUndo(const QString& caption);
  void SetMenuRedo(const QString& caption);
  // The sync boxes of the pads that exist show `on`: the X-Y Pad window's,
  // then the genetics panel's, then the morpher's.
  void ShowPadSync(bool on);

  // A plain modal message box with an OK button, over the window in use.
  void ShowMessage(const QString& text);
  // The edit-buffer jobs got no edit buffer in time
  // (EditBufferRequests::AnswerTimerAction, before it clears them): each
  // kind of job waiting says "Check connection." once, and a waiting write
  // opens the Write Program dialog on the editor's own edit buffer.
  void ReportMissingEditBuffer();
  // The edit-buffer jobs, served with the edit buffer the instrument sent;
  // SaveToFile offers it in the single-program save dialog.
  void AddToLibrary();
  void AddToPhantom();
  void OpenWriteDialog();
  void CopyToClipboard();
  void SaveToFile(const QByteArray& dump, const QString& name);
  // The sample list the instrument sent; a list that replaced the table is
  // announced in the open sample browser.
  void SaveSamples(const QByteArray& message);

  // Menu commands that carry decisions of their own.
  void DisplayFullScreenAction();
  // The bank view's program commands act on the current bank slot while it
  // shows, on the edit buffer otherwise.
  void EditPasteProgramAction();
  void EditRenameProgramAction();
  void PasteLayerAction(int layer);
  // Edit > Copy Program: the selected bank program while the bank view is
  // shown, otherwise the instrument's edit buffer once it has answered (the
  // editor's own at once while the instrument is not connected).
  void EditCopyProgramAction();

 signals:
  // The menus' and the shortcut keys' requests that the program's wiring
  // carries out (nothing happens while none is connected).
  void UndoRequested();
  void RedoRequested();
  // "Show Sequencer A" (layer 0) or "Show Sequencer B" (layer 1).
  void SequencerWindowRequested(int layer);
  // "Sequencer On/Off".
  void SequencerSwitchRequested();
  // "Arp A On/Off" (layer 0) or "Arp B On/Off" (layer 1).
  void ArpSwitchRequested(int layer);
  // A plain message for the user (ShowMessage), the Write Program dialog
  // to open: the program's wiring shows them (ApplicationShell), tests
  // record them.
  void MessageToShow(const QString& text);
  void WriteDialogRequested();
  // The start-up intro has been shown and has gone; sent once.
  void IntroGone();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EventOpen();
  void EventActivate();
  void AddMenuHandlers();
  void AddTransmitBankHandlers();
  // Receive Bank, the bank loader's file loads and the OS update.
  void AddReceiveAndLoaderHandlers();
  // The "Developer" menu, present only when CARVELLE_DEVELOPER is set.
  void AddDeveloperMenu();
  void RegisterSeams();
  void ForgetSeams();
  // Full screen on or off; the menu bar shows only outside full screen.
  void SetFullScreen(bool on);
  // Copies the window's normal bounds, its state, view and page into the
  // saved preferences.
  void StoreBounds() const;
  // Whether a wheel turn at `at` (the scroll area's viewport coordinates)
  // goes to a parameter control of the voice or the global view.
  bool WheelOverControl(QPoint at) const;

  carvelle::Session& session_;
  carvelle::ParameterControls& controls_;
  // The windows kept one per class, which it and the windows it opens keep.
  carvelle::KeptWindows& windows_;
  QWidget* area_;
  PageScrollArea* area_scroll_ = nullptr;  // holds area_; atop the central widget
  // The foot line's height while it shows (0 when hidden): the area may be
  // that much shorter than a page meanwhile.
  int foot_line_room_ = 0;
  MainMenuBar* menu_;
  LayerContainer* edp_b_;
  LayerContainer* edp_a_;
  TopFrame* dspl_;
  WoodPanel* wood_l_;
  WoodPanel* wood_r_;
  CreditRoll* intro_;
  QTimer edit_buffer_request_timer_;
  QTimer intro_timer_;
  QLabel* foot_line_ = nullptr;  // under the scroll area in the central widget
  QTimer foot_line_timer_;
  BankListsPanel* prbk_ = nullptr;
  GlobalSettingsPanel* glbc_ = nullptr;
  MorpherPanel* morpher_ = nullptr;
  OffspringLists* snd_mut_ = nullptr;
  // The windows of which this window opens one at a time.
  QPointer<SnapshotsWindow> snapshots_;
  QPointer<BankPreview> bank_preview_;
  TemplateWindowSet templates_;
  // Places the containers above; part of this window.
  friend class EditorViewSwitch;
  EditorViewSwitch views_{*this};
  // Sends IntroGone once the intro has been shown and is hidden.
  void RunAfterIntro();

  bool intro_started_ = false;
  QRect normal_bounds_;  // the bounds before full screen
  bool intro_gone_ = false;
  bool shown_once_ = false;
};
