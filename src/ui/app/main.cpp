#include "resources/DefaultResources.h"
#include "services/Session.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/CarvelleApplication.h"
#include "ui/app/EditorWindow.h"

int main(int argc, char* argv[]) {
  CarvelleApplication app(argc, argv);
  // What the program keeps for the run, gone before the application is.
  carvelle::Session session(carvelle::DefaultResources::BuiltIn());
  ApplicationShell shell(session);
  const QStringList problems = shell.Start();
  // The report waits for the splash, so that it never lies under it.
  ApplicationShell::ReportWhenIntroGone(shell.MainWindow(), problems);
  return app.exec();
}
