#include <QTimer>

#include "app/ApplicationShell.h"
#include "app/CarvelleApplication.h"
#include "app/EditX.h"
#include "model/ModuleState.h"

int main(int argc, char* argv[]) {
  CarvelleApplication app(argc, argv);
  // The one way every module reaches its start-up state (the test runners
  // take it before each test).
  carvelle::ResetAllModules();
  ApplicationShell shell;
  const QStringList problems = shell.Start();
  QTimer::singleShot(0, shell.MainWindow(), [&shell, problems] {
    ApplicationShell::ReportProblems(shell.MainWindow(), problems);
  });
  return app.exec();
}
