/*
 * Ties the program's core to Qt by registering callbacks, so that the core can start, ask
 * questions and quit without knowing the window. The constructor installs the message box, the
 * pop-up menus and the start steps; Start then runs App::Event_Open and builds the window. The
 * quit steps and questions come after that, because they capture the window's pointer. Problems
 * found on the way don't stop the start: they are returned as text for ReportProblems.
 */
#include "app/ApplicationShell.h"

#include <QMessageBox>

#include "app/MesQ.h"
#include "app/ShellWindow.h"
#include "controls/QtMenuPresenter.h"
#include "files/Preferences_Module.h"
#include "model/Additions_Module.h"
#include "model/App.h"
#include "model/Declaration_Module.h"
#include "model/VerU_Module.h"
#include "resources/ResourceFiles.h"

namespace {

using StartStep = App::StartStep;
using QuitStep = Additions_Module::QuitStep;

// A step tells success by its result and puts the reason in *error when it fails. INITIALIZE gives
// no result here, so the edit buffer is asked with OK() afterwards.
void WireStartSteps() {
  App::SetStartStep(StartStep::kParameterTable, [](QString*) {
    VerU_Module::Load_P6_Parameters();
    return true;
  });
  App::SetStartStep(StartStep::kEditBuffer, [](QString* error) {
    Declaration_Module::EVL_EDIT.INITIALIZE();
    if (Declaration_Module::EVL_EDIT.OK()) return true;
    *error = "the basic program could not be loaded";
    return false;
  });
  App::SetStartStep(StartStep::kKnobFilm, [](QString* error) {
    return Additions_Module::BuildKnobFilm(basicres(), error);
  });
}

void WireQuitSteps(ShellWindow* window) {
  // The bounds are read when the step runs, not when it is wired, so the window must still exist
  // at that moment. geometry() leaves out the window frame.
  Additions_Module::SetQuitStep(QuitStep::kWindowBounds, [window](QString*) {
    const QRect bounds = window->geometry();
    Preferences_Module::ED_WIN_L = bounds.left();
    Preferences_Module::ED_WIN_T = bounds.top();
    Preferences_Module::ED_WIN_W = bounds.width();
    Preferences_Module::ED_WIN_H = bounds.height();
    return true;
  });
}

void WireMenuLinks() {
  App::MenuLinks links;
  App::SetMenuLinks(std::move(links));
}

void WireQuestions(QWidget* parent) {
  Additions_Module::QuitLinks links;
  links.confirm = [parent] {
    return QMessageBox::question(parent, "Carvelle", "Are you sure you want to exit?",
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
  };
  links.quit_despite = [parent](const QStringList& failures) {
    QMessageBox box(QMessageBox::Warning, "Carvelle",
                    "Some of your data could not be saved:\n\n" + failures.join("\n") +
                        "\n\nQuit anyway? The files as they were before stay as they are.",
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Enter answers No here but Yes in the exit question, since this Yes gives up unsaved data.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  };
  Additions_Module::SetQuitLinks(std::move(links));
}

}  // namespace

ApplicationShell::ApplicationShell() {
  MesQ::Install();
  carvelle::QtMenuPresenter::Install();  // the core's pop-up menus open as QMenus
  WireStartSteps();
  WireMenuLinks();
}

ApplicationShell::~ApplicationShell() = default;

QStringList ApplicationShell::Start() {
  QStringList problems = App::Event_Open();
  // A resource problem that Event_Open already returned is not listed twice: "a" followed by "a"
  // and "b" gives "a", "b".
  for (const QString& problem : carvelle::ResourceFiles::Problems()) {
    if (!problems.contains(problem)) problems.append(problem);
  }
  window_ = std::make_unique<ShellWindow>();
  WireQuitSteps(window_.get());
  WireQuestions(window_.get());
  window_->Place();
  window_->show();
  return problems;
}

void ApplicationShell::ReportProblems(QWidget* parent, const QStringList& problems) {
  if (problems.isEmpty()) return;
  QMessageBox::warning(parent, "Carvelle",
                       "Carvelle started, but some of its parts are missing:\n\n" +
                           problems.join("\n"));
}
