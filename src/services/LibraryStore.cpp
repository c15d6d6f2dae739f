#include "services/LibraryStore.h"

#include "model/CategoryNames.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"

namespace LibraryStore {

namespace {

void EmptyLibrary(ProgramLibrary& library) {
  library.ClearAll();
  for (int i = 0; i < ProgramLibrary::kCategories; ++i)
    library.category_names[static_cast<size_t>(i)] = DefaultCategory(i);
  library.current_category = 0;
  library.clipboard.clear();
  library.dragged.clear();
}

}  // namespace

QString DefaultCategory(int n) { return carvelle::DefaultCategoryName(n); }

int FindWholeName(const QStringList& names, const QString& text) {
  if (text.isEmpty()) return -1;
  for (int row = 0; row < names.size(); ++row) {
    if (names[row].compare(text, Qt::CaseInsensitive) == 0) return row;
  }
  return -1;
}

namespace {

void EmptyAndName(ProgramLibrary& library) {
  EmptyLibrary(library);
  carvelle::SetCategoryNameSource([&library](int number) {
    if (number < 0 || number >= ProgramLibrary::kCategories) return QString();
    return library.category_names[static_cast<size_t>(number)];
  });
}

}  // namespace

carvelle::Status CreateLibrary(ProgramLibrary& library) {
  EmptyAndName(library);
  return library.LoadDataFile();
}

carvelle::Status BeginLibrary(ProgramLibrary& library) {
  EmptyAndName(library);
  library.BeginLoad();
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
