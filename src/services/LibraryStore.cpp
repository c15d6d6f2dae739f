/*
 * Clears and fills a program library at start-up, saves it at quit and finds names in a list.
 * CreateLibrary loads at once, while BeginLibrary, the one WireStartAndQuit registers, only begins
 * the load. Both empty the library first, so the default names are in place before the loading
 * starts.
 */
#include "services/LibraryStore.h"

#include "model/CategoryNames.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"

namespace LibraryStore {

namespace {

void EmptyLibrary(ProgramLibrary& library) {
  library.ClearAll();
  library.category_names = carvelle::CategoryNames();
  library.current_category = 0;
  library.clipboard.clear();
  library.dragged.clear();
}

}  // namespace

QString DefaultCategory(int n) { return carvelle::DefaultCategoryName(n); }

int FindWholeName(const QStringList& names, const QString& text) {
  if (text.isEmpty()) return -1;
  for (int row = 0; row < names.size(); ++row) {
    // The whole strings are compared: "pad" matches "Pad" but not "Pad 2".
    if (names[row].compare(text, Qt::CaseInsensitive) == 0) return row;
  }
  return -1;
}

carvelle::Status CreateLibrary(ProgramLibrary& library) {
  EmptyLibrary(library);
  return library.LoadDataFile();
}

carvelle::Status BeginLibrary(ProgramLibrary& library) {
  EmptyLibrary(library);
  library.BeginLoad();
  // Ok here says nothing about the load, whose result comes later.
  return carvelle::Status::Ok();
}

carvelle::Status SaveLibrary(ProgramLibrary& library) { return library.SaveDataFile(); }

void WireStartAndQuit(StartSteps::Steps& start_steps, QuitSequence::Steps& quit,
                      ProgramLibrary& library) {
  StartSteps::SetStartStep(start_steps, StartSteps::StartStep::kLibrary,
                           [&library] { return BeginLibrary(library); });
  QuitSequence::SetQuitStep(quit, QuitSequence::QuitStep::kSaveLibrary,
                            [&library] { return SaveLibrary(library); });
}

}  // namespace LibraryStore
