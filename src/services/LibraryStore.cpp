#include "services/LibraryStore.h"

#include "format/SessionState.h"
#include "model/CategoryNames.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"

namespace LibraryStore {

Librarian& State() { return carvelle::SessionState::Of<Librarian>(); }

namespace {

void EmptyLibrary() {
  State().library.ClearAll();
  for (int i = 0; i < ProgramLibrary::kCategories; ++i)
    State().library.category_names[static_cast<size_t>(i)] = DefaultCategory(i);
  State().library.current_category = 0;
  State().library.clipboard.clear();
  State().library.dragged.clear();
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

void EmptyAndName() {
  EmptyLibrary();
  carvelle::SetCategoryNameSource([](int number) {
    if (number < 0 || number >= ProgramLibrary::kCategories) return QString();
    return State().library.category_names[static_cast<size_t>(number)];
  });
}

}  // namespace

carvelle::Status CreateLibrary() {
  EmptyAndName();
  return State().library.LoadDataFile();
}

carvelle::Status BeginLibrary() {
  EmptyAndName();
  State().library.BeginLoad();
  return carvelle::Status::Ok();
}

carvelle::Status SaveLibrary() { return State().library.SaveDataFile(); }

void WireStartAndQuit(StartSteps::Steps& start_steps, QuitSequence::Steps& quit) {
  StartSteps::SetStartStep(start_steps, StartSteps::StartStep::kLibrary, BeginLibrary);
  QuitSequence::SetQuitStep(quit, QuitSequence::QuitStep::kSaveLibrary, SaveLibrary);
}

}  // namespace LibraryStore
