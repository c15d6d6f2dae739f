#pragma once

#include <QString>
#include <QStringList>

#include "format/Status.h"
#include "services/ProgramLibrary.h"

namespace StartSteps {
struct Steps;
}  // namespace StartSteps
namespace QuitSequence {
struct Steps;
}  // namespace QuitSequence

// The start-up and quit of the editor's program library, and the names of
// its categories. The library itself is the session's
// (carvelle::Session::library()): start-up fills it (CreateLibrary), quit
// saves it (SaveLibrary); it is never replaced.
namespace LibraryStore {

// The default name of library category n: 0 "- Not Assigned -" to 29
// "Arpeggiator"; empty for any other number, 30 included.
QString DefaultCategory(int n);

// The program search's match: the index of the first of `names` that
// equals `text`, letter case ignored; only whole names match. -1 when none
// does, and always for the empty text.
int FindWholeName(const QStringList& names, const QString& text);

// Start-up: empties `library`, gives the categories their default names
// and loads the automatic copy (ProgramLibrary::LoadDataFile), whose names
// the windows then show through ProgramLibrary::category_names. Fails with a
// message when the copy was refused or only partly usable.
carvelle::Status CreateLibrary(ProgramLibrary& library);
// The start-up step: as CreateLibrary, but the automatic copy is only put
// under way (ProgramLibrary::BeginLoad): the shell has it read on a worker
// once the main window shows; its result is ProgramLibrary::TakeLoadResult
// once it is taken in.
carvelle::Status BeginLibrary(ProgramLibrary& library);
// Quit: writes the automatic copy (ProgramLibrary::SaveDataFile).
carvelle::Status SaveLibrary(ProgramLibrary& library);
// Fills the start-up step (into `start_steps`) and quit step (into `quit`)
// of `library`, which must outlive both steps.
void WireStartAndQuit(StartSteps::Steps& start_steps, QuitSequence::Steps& quit,
                      ProgramLibrary& library);

}  // namespace LibraryStore
