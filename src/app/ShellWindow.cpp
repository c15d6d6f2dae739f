#include "app/ShellWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "app/MenuBarApp.h"
#include "files/Preferences_Module.h"
#include "model/App.h"

namespace {

// The window's size before the preferences place it.
constexpr int kDesignWidth = 1074;
constexpr int kDesignHeight = 740;

}  // namespace

ShellWindow::ShellWindow(QWidget* parent) : QMainWindow(parent), menu_bar_(new MenuBarApp(this)) {
  setObjectName("EditX");
  setWindowTitle("Carvelle");
  resize(kDesignWidth, kDesignHeight);

  // The application menu: on macOS Qt moves these items into it by role.
  auto* app_menu = new QMenu("Carvelle", menu_bar_);
  app_menu->setObjectName("AppMenu");
  QAction* preferences = app_menu->addAction("Preferences");
  preferences->setObjectName("FilePreferences");
  preferences->setShortcut(QKeySequence("Ctrl+'"));
  preferences->setMenuRole(QAction::PreferencesRole);
  QAction* about = app_menu->addAction("About Carvelle");
  about->setObjectName("AppleAbout");
  about->setMenuRole(QAction::AboutRole);
  app_menu->addSeparator();
  QAction* quit = app_menu->addAction("Quit");
  quit->setObjectName("FileQuit");
  quit->setShortcut(QKeySequence::Quit);
  quit->setMenuRole(QAction::QuitRole);
  menu_bar_->insertMenu(menu_bar_->actions().value(0), app_menu);
  setMenuBar(menu_bar_);

  connect(preferences, &QAction::triggered, this, &ShellWindow::PreferencesRequested);
  connect(about, &QAction::triggered, this, &ShellWindow::AboutRequested);
  connect(quit, &QAction::triggered, this, &ShellWindow::RequestQuit);

  auto* ground = new QLabel(this);
  ground->setAutoFillBackground(true);
  QPalette palette = ground->palette();
  palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
  ground->setPalette(palette);
  setCentralWidget(ground);
}

void ShellWindow::Place() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = geometry();
  Preferences_Module::set_EditXposition(&frame, screen->availableSize());
  setGeometry(frame);
}

void ShellWindow::RequestQuit() { close(); }

void ShellWindow::closeEvent(QCloseEvent* event) {
  if (App::Event_CancelClose()) {
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::quit();
}
