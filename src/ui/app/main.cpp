#include "io/DataFolderLock.h"
#include "io/FolderFiles.h"
#include "pictures/PictureBook.h"
#include "resources/DefaultResources.h"
#include "services/Session.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/CarvelleApplication.h"
#include "ui/app/DataFolderClaim.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/TerminationRequests.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/param/ParameterControls.h"

int main(int argc, char* argv[]) {
  // Before the toolkit starts a thread: SIGTERM comes to the event loop.
  TerminationRequests::HoldTermination();
  CarvelleApplication app(argc, argv);
  // One editor per data folder, claimed before anything reads or writes
  // there and held until the program ends.
  const QString data_folder = FolderFiles::PreferFolder();
  carvelle::DataFolderLock lock(data_folder);
  if (!carvelle::DataFolderClaim::Claim(lock, data_folder)) return 1;
  // The pictures everything paints from, drawn once for the run.
  carvelle::PictureBook pictures;
  // The parameter controls outlive the session and every window that
  // points into them; both go before the application does.
  carvelle::ParameterControls controls(pictures);
  // What the program keeps for the run, gone before the application is.
  carvelle::Session session(carvelle::DefaultResources::BuiltIn());
  // The windows kept one per class: gone after the shell, before the
  // session their windows work on.
  carvelle::KeptWindows windows(pictures);
  ApplicationShell shell(session, controls, windows);
  const QStringList problems = shell.Start();
  // The report waits for the splash, so that it never lies under it.
  shell.ReportStartProblems(problems);
  // A SIGTERM quits as File > Quit does and saves what changed; the system
  // asking is the answer to "Are you sure you want to exit?".
  const TerminationRequests termination([&session, &shell] {
    session.quit_steps().exit_requested = true;
    shell.MainWindow()->close();
  });
  return app.exec();
}
