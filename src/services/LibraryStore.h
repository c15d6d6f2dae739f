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

// The one program library of the editor: made at start-up, saved at quit,
// and the names of its categories.
namespace LibraryStore {

struct Librarian {
  // The one program library. Start-up fills it (CreateLibrary), quit saves
  // it (SaveLibrary); it is never replaced.
  ProgramLibrary library;
};

// This session's library.
Librarian& State();

// The default name of library category n: 0 "- Not Assigned -" to 29
// "Arpeggiator"; empty for any other number, 30 included.
QString DefaultCategory(int n);

// The program search's match: the index of the first of `names` that
// equals `text`, letter case ignored; only whole names match. -1 when none
// does, and always for the empty text.
int FindWholeName(const QStringList& names, const QString& text);

// Start-up: empties the library, gives the categories their default names,
// installs the library's names as the category names of the whole editor,
// and loads the automatic copy (ProgramLibrary::LoadDataFile). Fails with a
// message when the copy was refused or only partly usable.
carvelle::Status CreateLibrary();
// The start-up step: as CreateLibrary, but the automatic copy is only put
// under way (ProgramLibrary::BeginLoad): the shell has it read on a worker
// once the main window shows; its result is ProgramLibrary::TakeLoadResult
// once it is taken in.
carvelle::Status BeginLibrary();
// Quit: writes the automatic copy (ProgramLibrary::SaveDataFile).
carvelle::Status SaveLibrary();
// Fills the library's start-up step (into `start_steps`) and quit step.
void WireStartAndQuit(StartSteps::Steps& start_steps, QuitSequence::Steps& quit);

}  // namespace LibraryStore
