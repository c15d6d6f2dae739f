// The program clipboard and the drag list that every program list of the
// editor shares.
#include "services/Library_Class.h"

#include <QCursor>

#include <array>

#include "format/SessionState.h"
#include "services/Add_MIDI_Module.h"
#include "services/ProgramLists.h"
#include "services/Program_Module.h"

namespace carvelle {
namespace {

// The program lists that registered, by kind.
struct ProgramLists {
  // Null until a list registers under that kind. The pointers are not owned, so a list must stay
  // alive while it is registered.
  std::array<ProgramListLink*, kProgramListKinds> program_lists{};
};
ProgramLists& S() { return SessionState::Of<ProgramLists>(); }

}  // namespace

// A later call for the same kind replaces the earlier list, and null takes it out again, which the
// callers of ProgramList() below test for.
void SetProgramList(ProgramListKind kind, ProgramListLink* list) {
  S().program_lists[static_cast<size_t>(kind)] = list;
}

ProgramListLink* ProgramList(ProgramListKind kind) { return S().program_lists[static_cast<size_t>(kind)]; }

}  // namespace carvelle

namespace {

using carvelle::ProgramListKind;


// With `restart` the list is emptied before the copy is made, so `program` must not be one of its
// own entries.
void Append(std::vector<PX_program>* list, const PX_program& program, bool restart) {
  if (restart) list->clear();
  list->push_back(program);  // a copy: the entry owns its bytes
}

}  // namespace

void Library_Class::CopyAddPrograms(const std::vector<PX_program>& programs, bool restart) {
  if (restart) COPY.clear();
  COPY.insert(COPY.end(), programs.begin(), programs.end());
}

// Rows whose record SetData refuses are skipped: from rows 2, 5 and 7 with 5 refused, COPY gains
// two entries, in the order of `rows`.
void Library_Class::CopyAddProgramsFromLib(const std::vector<int>& rows, int category, bool restart) {
  if (restart) COPY.clear();
  for (const int row : rows) {
    PX_program program;
    if (program.SetData(getItem(row, category))) COPY.push_back(program);
  }
}

void Library_Class::CopyAddOneProgram(const PX_program& program, bool restart) {
  Append(&COPY, program, restart);
}

void Library_Class::CopyAddEditProgram() { Add_MIDI_Module::ReqDumpToCOPY(); }

// Sends the first entry alone, however many were copied; front() needs the empty test before it.
void Library_Class::CopyPasteToEdit() {
  if (COPY.empty()) return;
  COPY.front().SendEditProgram(COPY.front(), true);
}

// With names A, B and C and `range` set this gives "A ... C", and with just A and B "A and B";
// without `range` it gives "A" in both cases.
QString Library_Class::CopyRangeString(bool range) const {
  if (COPY.empty()) return QString();
  const QString first = COPY.front().trimName();
  if (!range || COPY.size() == 1) return first;
  if (COPY.size() == 2) return first + " and " + COPY[1].trimName();
  return first + " ... " + COPY.back().trimName();
}

// COPY is emptied even when no snapshot list is registered, so an older copy never outlives this
// call.
void Library_Class::CopyAddProgramsFromSnap() {
  COPY.clear();
  if (auto* snapshots = carvelle::ProgramList(ProgramListKind::kSnapshots)) {
    CopyAddPrograms(snapshots->SelectedPrograms(0), false);
  }
}

void Library_Class::CopyAddProgramsFromPstLoader(int bank) {
  COPY.clear();
  if (auto* loader = carvelle::ProgramList(ProgramListKind::kBankLoader)) {
    CopyAddPrograms(loader->SelectedPrograms(bank), false);
  }
}

void Library_Class::CopyPasteToSnaps() {
  auto* snapshots = carvelle::ProgramList(ProgramListKind::kSnapshots);
  if (!snapshots) return;
  for (const PX_program& program : COPY) snapshots->Append(program);
}

void Library_Class::DragAddPrograms(const std::vector<PX_program>& programs, bool restart) {
  if (restart) DRAG.clear();
  DRAG.insert(DRAG.end(), programs.begin(), programs.end());
}

void Library_Class::DragAddProgram(const PX_program& program, bool restart) {
  Append(&DRAG, program, restart);
}

// A negative category sends each program to its own category; any other is the target for all of
// them. When the library lacks that target nothing is added, and DRAG is emptied all the same.
void Library_Class::DragToLib(int category) {
  for (PX_program& program : DRAG) {
    int target = category;
    if (category < 0) {
      target = program.Cat();
      // A category byte is never an index: one the library lacks goes to 0.
      if (!ValidCategory(target)) target = 0;
    } else if (!ValidCategory(category)) {
      continue;
    }
    QByteArray record = program.getData();
    if (AddItem(record, target)) program.SetCat(target);
  }
  DRAG.clear();
}

// The drag ends here even when no such list is registered: DRAG is emptied either way.
void Library_Class::DragToTopOffsptring() {
  if (auto* top = carvelle::ProgramList(ProgramListKind::kTopOffspring)) {
    for (const PX_program& program : DRAG) top->Append(program);
  }
  DRAG.clear();
}

int Library_Class::PopCategory() const {
  QStringList names;
  constexpr int kOffered = kCategories - 1;  // category 30 is not offered
  for (int i = 0; i < kOffered; ++i) names << Cat_Label[static_cast<size_t>(i)];
  const QPoint at = QCursor::pos();
  return Program_Module::PopMenu(names, at.x(), at.y());
}
