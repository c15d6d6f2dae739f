/*
 * Keeps a list of program snapshots, tells the registered view about additions, and reports
 * changes through the file links' callbacks. Adding runs the preload callback first, while the
 * other edits ignore an index that IsValid rejects.
 */
#include "model/QSnapShots.h"
#include "format/ModuleState.h"

namespace QSnapShots {

std::vector<PX_program> SnapPrg(2);
// This count, not the vector's size, says how many snapshots exist: at start the vector has two
// entries and the count is 0.
int SnapPrgCount = 0;

namespace {

FileLinks& Links() {
  static FileLinks links;
  return links;
}

SnapshotsView*& View() {
  static SnapshotsView* view = nullptr;
  return view;
}

void MarkChanged() {
  if (Links().changed) Links().changed();
}

}  // namespace

void SetFileLinks(FileLinks links) { Links() = std::move(links); }

const FileLinks& GetFileLinks() { return Links(); }

void PreLoad() {
  if (Links().preload) Links().preload();
}

void SetView(SnapshotsView* view) { View() = view; }

void AddSnapShot(const PX_program& program) {
  PreLoad();
  // Read after PreLoad, so snapshots that callback may add come before the new row.
  const int row = SnapPrgCount;
  SnapPrg.resize(static_cast<size_t>(row) + 1);
  SnapPrg[static_cast<size_t>(row)].CopyFrom(program);
  ++SnapPrgCount;
  if (View()) View()->SnapAdded(row);
  MarkChanged();
}

bool IsValid(int i) {
  return i >= 0 && i < SnapPrgCount && SnapPrg[static_cast<size_t>(i)].OK();
}

void Rename(int i, const QString& name) {
  if (!IsValid(i)) return;
  SnapPrg[static_cast<size_t>(i)].SetNameA(name);
  MarkChanged();
}

void SetCategory(int i, int category) {
  if (!IsValid(i) || category < 0 || category > 255) return;
  SnapPrg[static_cast<size_t>(i)].SetCat(category);
  MarkChanged();
}

void Clear() {
  // The old programs stay in the vector but IsValid now rejects them; the next AddSnapShot shrinks
  // it to one entry.
  SnapPrgCount = 0;
  MarkChanged();
}

QString Label(int i) {
  // Numbers start at 1 and are padded to three digits: index 4 gives "005".
  const QString number = QString::number(i + 1).rightJustified(3, QLatin1Char('0'));
  if (!IsValid(i)) return number;
  return number + QLatin1Char(' ') + SnapPrg[static_cast<size_t>(i)].trimName();
}

void Reset() {
  SnapPrg.assign(2, PX_program());
  SnapPrgCount = 0;
  Links() = FileLinks();
  View() = nullptr;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace QSnapShots
