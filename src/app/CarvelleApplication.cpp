#include "app/CarvelleApplication.h"

CarvelleApplication::CarvelleApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // No organisation name: the settings and data folders are then
  // ~/.config/Carvelle and ~/.local/share/Carvelle, not a folder deeper.
  setApplicationName("Carvelle");
  setApplicationVersion("1.0");
}

bool CarvelleApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    return true;
  }
}
