#pragma once

#include <QApplication>
#include <QPalette>

// The Qt application object of the program. An exception that escapes an
// event handler ends that handler only: it is swallowed here and the
// program goes on with the next event.
class CarvelleApplication : public QApplication {
  Q_OBJECT

 public:
  CarvelleApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The one look of every window: the Fusion style and a dark palette that
  // matches the drawn instrument panels, so dialogs and standard controls
  // belong to the same program. Start-up calls it once; the GUI test runner
  // calls it too, so its pictures show what the program shows.
  static void ApplyLook(QApplication& app);

  // Every text colour of the palette reads against its ground with a
  // contrast of at least 4.5:1 (disabled texts excepted).
  static QPalette DarkPalette();

 private:
  // The first menu bar made asks the session bus whether a global menu
  // shows the menus outside the windows. Without a session bus the bus
  // library forks a helper to start one, and afterwards every page the
  // process had then takes a copy-on-write fault the first time it is
  // written: asked here, before start-up builds up its memory, the fork
  // leaves few such pages (a start-up without it took some 2,000 of them).
  static void AskForGlobalMenu();
};
