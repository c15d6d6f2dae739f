/*
 * Builds the main window with its menu, a dark central area carrying the voice editor, and the
 * intro panel. The first show opens the editor and starts a single-shot timer, whose timeout shows
 * the intro. The intro's callback then queues the first edit-buffer request, and only after that
 * do window activations send further requests. Quitting from the menu and closing the window both
 * pass through the same close handler.
 */
#include "app/ShellWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "app/Global_Setup.h"
#include "app/IntroCon.h"
#include "app/MenuBarApp.h"
#include "app/PrefWin.h"
#include "app/ShellVoiceEditor.h"
#include "files/Preferences_Module.h"
#include "model/App.h"

namespace {

// The window's size before the preferences place it.
constexpr int kDesignWidth = 1074;
constexpr int kDesignHeight = 740;
// The intro starts this long after the window opened.
constexpr int kIntroDelay = 200;

}  // namespace

ShellWindow::ShellWindow(QWidget* parent)
    : QMainWindow(parent), menu_bar_(new MenuBarApp(this)), intro_(nullptr), voice_editor_(nullptr) {
  setObjectName("EditX");
  setWindowTitle("Carvelle");
  // The window is still hidden, so Qt holds the resize event back until the show. The handler uses
  // intro_, which is null at this point.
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
  QAction* global_setup = app_menu->addAction("Instrument Global Settings Help");
  global_setup->setObjectName("GlobalSetup");
  app_menu->addSeparator();
  QAction* quit = app_menu->addAction("Quit");
  quit->setObjectName("FileQuit");
  quit->setShortcut(QKeySequence::Quit);
  quit->setMenuRole(QAction::QuitRole);
  // On an empty bar value(0) gives null, and insertMenu then appends the menu instead of putting
  // it first.
  menu_bar_->insertMenu(menu_bar_->actions().value(0), app_menu);
  setMenuBar(menu_bar_);

  connect(preferences, &QAction::triggered, this, &ShellWindow::FilePreferences_Action);
  connect(about, &QAction::triggered, this, &ShellWindow::AppleAbout_Action);
  connect(global_setup, &QAction::triggered, this, &ShellWindow::GlobalSetup_Action);
  connect(quit, &QAction::triggered, this, &ShellWindow::RequestQuit);

  auto* ground = new QLabel(this);
  // A plain child widget paints its palette's Window colour only with this set.
  ground->setAutoFillBackground(true);
  QPalette palette = ground->palette();
  palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
  ground->setPalette(palette);
  setCentralWidget(ground);
  voice_editor_ = new ShellVoiceEditor(ground);

  intro_ = new IntroCon(this);
  IntroCon::Links links;
  links.show_main_window = [this] {
    show();
    raise();
  };
  // The zero delay runs the request from the event loop, after the intro's own callback has
  // returned.
  links.start_first_request = [this] { QTimer::singleShot(0, this, &ShellWindow::Timer1_Action); };
  intro_->SetLinks(links);

  timer_intr_.setSingleShot(true);
  timer_intr_.setInterval(kIntroDelay);
  connect(&timer_intr_, &QTimer::timeout, this, &ShellWindow::TimerIntr_Action);
}

void ShellWindow::TimerIntr_Action() {
  if (intro_started_) return;  // the intro runs once per run
  intro_started_ = true;
  timer_intr_.stop();
  intro_->ShowIntro(width(), height());
}

void ShellWindow::Timer1_Action() {
  first_request_done_ = true;
  if (request_) request_();
}

bool ShellWindow::event(QEvent* event) {
  // The window is normally activated while the intro is still pending; the flag keeps that
  // activation from asking too early. The event still goes on to the base class.
  if (event->type() == QEvent::WindowActivate && first_request_done_ && request_) request_();
  return QMainWindow::event(event);
}

void ShellWindow::FilePreferences_Action() { PrefWin::Open(); }

void ShellWindow::AppleAbout_Action() { intro_->ShowAbout(width(), height()); }

void ShellWindow::GlobalSetup_Action() { Global_Setup::Open(); }

void ShellWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Show events also come when the window is shown again, so this guard keeps the editor from
  // being opened twice as well.
  if (intro_shown_) return;
  intro_shown_ = true;  // the intro runs once per run
  voice_editor_->Open();
  timer_intr_.start();
}

void ShellWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A new layout closes the panel; the intro's timers run on.
  if (intro_->isVisible()) intro_->HideMe();
}

void ShellWindow::Place() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // The preferences adjust this copy in place, so the window moves once, with the finished
  // rectangle.
  QRect frame = geometry();
  Preferences_Module::set_EditXposition(&frame, screen->availableSize());
  setGeometry(frame);
}

void ShellWindow::RequestQuit() { close(); }

void ShellWindow::closeEvent(QCloseEvent* event) {
  // A true result means the user stays: the ignored event leaves the window open.
  if (App::Event_CancelClose()) {
    event->ignore();
    return;
  }
  event->accept();
  // Accepting the event only closes this window, so the application is asked to end explicitly.
  QCoreApplication::quit();
}
