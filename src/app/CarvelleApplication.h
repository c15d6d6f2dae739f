#pragma once

#include <QApplication>

// The Qt application object of the program. An exception that escapes an
// event handler ends that handler only: it is swallowed here and the
// program goes on with the next event.
class CarvelleApplication : public QApplication {
  Q_OBJECT

 public:
  CarvelleApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
