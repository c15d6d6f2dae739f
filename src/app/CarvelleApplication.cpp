#include "app/CarvelleApplication.h"

CarvelleApplication::CarvelleApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Carvelle");
  setOrganizationName("Carvelle");
  setApplicationVersion("1.0");
}

bool CarvelleApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    return true;
  }
}
