#include "resources/DefaultResources.h"
#include "services/Session.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/CarvelleApplication.h"
#include "ui/app/EditorWindow.h"
#include "ui/widgets/KeptWindows.h"

int main(int argc, char* argv[]) {
  CarvelleApplication app(argc, argv);
  // What the program keeps for the run, gone before the application is.
  carvelle::Session session(carvelle::DefaultResources::BuiltIn());
  // The windows kept one per class: gone after the shell, before the
  // session their windows work on.
  carvelle::KeptWindows windows;
  ApplicationShell shell(session, windows);
  const QStringList problems = shell.Start();
  // The report waits for the splash, so that it never lies under it.
  shell.MainWindow()->WhenIntroGone([&shell, problems] {
    ApplicationShell::ReportProblems(shell.MainWindow(), problems);
  });
  return app.exec();
}
