#include <QTimer>

#include "app/ApplicationShell.h"
#include "app/CarvelleApplication.h"
#include "app/EditX.h"

int main(int argc, char* argv[]) {
  CarvelleApplication app(argc, argv);
  ApplicationShell shell;
  const QStringList problems = shell.Start();
  QTimer::singleShot(0, shell.MainWindow(), [&shell, problems] {
    ApplicationShell::ReportProblems(shell.MainWindow(), problems);
  });
  return app.exec();
}
