#pragma once

#include <QMainWindow>
#include <QTimer>

class MenuBarApp;

// The program's main window until the editor window takes its place: the
// application menu bar with the Carvelle menu (preferences, about, quit),
// placement from the preferences, and quitting through the one quit
// question. Created by start-up, alive until quit.
class ShellWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit ShellWindow(QWidget* parent = nullptr);

  MenuBarApp* MenuBar() const { return menu_bar_; }

  // Places the window from the saved size (see Preferences_Module).
  void Place();

  // Asks to quit; quits the application when the user agrees.
  void RequestQuit();

 signals:
  void PreferencesRequested();
  void AboutRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MenuBarApp* menu_bar_;
};
