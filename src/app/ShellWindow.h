#pragma once

#include <QMainWindow>
#include <QTimer>

#include <functional>

class IntroCon;
class MenuBarApp;
class ShellVoiceEditor;

// The program's main window until the editor window takes its place: the
// application menu bar with the Carvelle menu (preferences, about, quit),
// placement from the preferences, and quitting through the one quit
// question. Created by start-up, alive until quit.
class ShellWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit ShellWindow(QWidget* parent = nullptr);

  MenuBarApp* MenuBar() const { return menu_bar_; }
  IntroCon* IntroPanel() const { return intro_; }
  // The voice editor with both layers' group panels.
  ShellVoiceEditor* VoiceEditor() const { return voice_editor_; }

  // What the window asks of the instrument (its edit buffer): once when the
  // intro ends, then each time the window becomes active again.
  void SetEditBufferRequest(std::function<void()> request) { request_ = std::move(request); }

  // Timer actions. TimerIntr (200 ms after the window opened, once) shows
  // the intro; Timer1 (started by the intro's end) asks for the edit buffer.
  void TimerIntr_Action();
  void Timer1_Action();

  // Menu commands of the Carvelle menu.
  void FilePreferences_Action();
  void AppleAbout_Action();
  void GlobalSetup_Action();

  // Places the window from the saved size (see Preferences_Module).
  void Place();

  // Asks to quit; quits the application when the user agrees.
  void RequestQuit();

  protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  MenuBarApp* menu_bar_;
  IntroCon* intro_;
  ShellVoiceEditor* voice_editor_;
  std::function<void()> request_;
  QTimer timer_intr_;
  bool intro_shown_ = false;
  bool intro_started_ = false;
  bool first_request_done_ = false;
};
