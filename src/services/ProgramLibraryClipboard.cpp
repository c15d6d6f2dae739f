// The program clipboard and the drag list that every program list of the
// editor shares.
#include <QCursor>

#include "model/Question.h"
#include "services/CurrentProgram.h"
#include "services/EditBufferRequests.h"
#include "services/ProgramLibrary.h"

namespace {

// With `restart`, `program` must not be an entry of `list`, because clear() would destroy it
// before push_back copies it.
void Append(std::vector<ProgramRecord>* list, const ProgramRecord& program, bool restart) {
  if (restart) list->clear();
  list->push_back(program);  // a copy: the entry owns its bytes
}

}  // namespace

// `programs` must be a list other than the clipboard: a restart would empty it before it is read,
// and a vector cannot insert a range of its own elements.
void ProgramLibrary::CopyAddPrograms(const std::vector<ProgramRecord>& programs, bool restart) {
  if (restart) clipboard.clear();
  clipboard.insert(clipboard.end(), programs.begin(), programs.end());
}

void ProgramLibrary::CopyAddProgramsFromLib(const std::vector<int>& rows, int category,
                                            bool restart) {
  if (restart) clipboard.clear();
  for (const int row : rows) {
    ProgramRecord program;
    // Item gives an empty block for a row that does not exist; SetData refuses it, so the row is
    // skipped and the later rows are still copied.
    if (program.SetData(Item(row, category))) clipboard.push_back(program);
  }
}

void ProgramLibrary::CopyAddOneProgram(const ProgramRecord& program, bool restart) {
  Append(&clipboard, program, restart);
}

void ProgramLibrary::CopyAddEditProgram(carvelle::EditBufferRequests& requests) {
  requests.ReqDumpToCOPY();
}

void ProgramLibrary::CopyPasteToEdit(ProgramRecord& edit) {
  if (clipboard.empty()) return;
  edit.SendEditProgram(clipboard.front(), true);
}

QString ProgramLibrary::CopyRangeString(bool range) const {
  if (clipboard.empty()) return QString();
  const QString first = clipboard.front().TrimName();
  if (!range || clipboard.size() == 1) return first;
  // Only the ends are named from three programs on: A, B and C give "A ... C".
  if (clipboard.size() == 2) return first + " and " + clipboard[1].TrimName();
  return first + " ... " + clipboard.back().TrimName();
}

void ProgramLibrary::DragAddPrograms(const std::vector<ProgramRecord>& programs, bool restart) {
  if (restart) dragged.clear();
  dragged.insert(dragged.end(), programs.begin(), programs.end());
}

void ProgramLibrary::DragAddProgram(const ProgramRecord& program, bool restart) {
  Append(&dragged, program, restart);
}

void ProgramLibrary::DragToLib(int category) {
  for (ProgramRecord& program : dragged) {
    int target = category;
    // With category -1 a program whose byte 413 is 12 goes to category 12, and one with 200 goes
    // to 0.
    if (category < 0) {
      target = program.Cat();
      // A category byte is never an index: one the library lacks goes to 0.
      if (!ValidCategory(target)) target = 0;
    } else if (!ValidCategory(category)) {
      // A category above 30 adds nothing, yet the drag list is still emptied below.
      continue;
    }
    // AddItem takes a non-const reference and writes byte 413 through it, so it needs a named
    // block here.
    QByteArray record = program.Data();
    if (AddItem(record, target)) program.SetCat(target);
  }
  dragged.clear();
}

int ProgramLibrary::PopCategory(const carvelle::Questions& questions) const {
  QStringList names;
  constexpr int kOffered = kCategories - 1;  // category 30 is not offered
  // The names go in from category 0 without gaps, so a position in the menu is also the category
  // number. They are read without waiting for the start-up load and are the defaults until it is
  // taken in.
  for (int i = 0; i < kOffered; ++i) names << category_names[static_cast<size_t>(i)];
  const QPoint at = QCursor::pos();
  return CurrentProgram::PopMenu(questions, names, at.x(), at.y());
}
