#include "format/SessionState.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/CarvelleApplication.h"
#include "ui/app/EditorWindow.h"

int main(int argc, char* argv[]) {
  CarvelleApplication app(argc, argv);
  // What the modules keep for the run, gone before the application is.
  const carvelle::SessionState state;
  ApplicationShell shell;
  const QStringList problems = shell.Start();
  // The report waits for the splash, so that it never lies under it.
  shell.MainWindow()->WhenIntroGone([&shell, problems] {
    ApplicationShell::ReportProblems(shell.MainWindow(), problems);
  });
  return app.exec();
}
