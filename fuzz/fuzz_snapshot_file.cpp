// Snapshot files: the stored "pxsnap.ini" and the snapshot import.
// Invariants: a refused import adds nothing; an accepted one adds whole
// programs whose bytes stand between the tags of the input, in order; the
// stored file's load adds whole programs and never throws the list into a
// state its own save cannot write; a list of any program bytes written
// at quit reads back the same at the next start.
#include <QFile>
#include <vector>

#include "FreshState.h"
#include "FuzzSupport.h"
#include "SessionForTest.h"
#include "io/FolderFiles.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "model/SnapshotStore.h"
#include "services/FileLoading.h"
#include "support/ProgramBytes.h"

namespace {

// The session's stored bank and snapshot files.
FileLoading::StoredFiles& OnDisk() { return carvelle_test::CurrentSession().stored_files(); }

// The session's snapshot list.
SnapshotStore::SnapshotList& List() { return carvelle_test::CurrentSession().snapshots().list; }

// Fresh stored files, handed the session's snapshot list, which starts empty.
void Restart() {
  carvelle_test::RenewInPlace(OnDisk());
  OnDisk().UseSnapshots(carvelle_test::CurrentSession().snapshots());
  List().snapshot_count = 0;
}

std::vector<ProgramRecord> Programs() {
  return {List().snapshot_programs.begin(),
          List().snapshot_programs.begin() + List().snapshot_count};
}

}  // namespace

namespace carvelle_fuzz {

void Setup() {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
}

std::vector<QByteArray> Seeds() {
  const QByteArray start = "PX______Libr>";
  const QByteArray end = "<PX______Libr";
  const QByteArray a = carvelle_test::PatternProgram(1);
  const QByteArray b = carvelle_test::PatternProgram(2);
  return {start + a + b + end, start + a + end + "CATEGORY01Piano", start + a + b.left(99)};
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray text = carvelle_fuzz::Bytes(data, size);

  // The import, after the stored file was looked for.
  Restart();
  OnDisk().snapshots_preloaded = true;
  if (OnDisk().LoadSnapFile(text)) {
    Check(List().snapshot_count > 0, "an accepted import added nothing");
    QByteArray records;
    for (const ProgramRecord& p : Programs()) records += p.Data();
    Check(text.contains("PX______Libr>" + records + "<PX______Libr"),
          "the snapshots are not the input's records");
  } else {
    Check(List().snapshot_count == 0, "a refused import added snapshots");
  }

  // The same bytes as the stored file.
  Restart();
  carvelle_fuzz::WriteRaw(FolderFiles::PreferFolder() + "pxsnap.ini", text);
  (void)OnDisk().PreLoadSnapShots();
  for (const ProgramRecord& p : Programs()) Check(p.OK(), "a snapshot without a whole program");
  Check(
      OnDisk().SnapShotsText().size() == 26 + 4096 * static_cast<qsizetype>(List().snapshot_count),
      "the list does not save as whole records");
  // A damaged file was moved aside; the next input starts without it.
  QFile::remove(FolderFiles::PreferFolder() + "pxsnap.ini.damaged");

  // Round trip: any program bytes (the input cut into whole programs, at
  // most three) are written at quit and read back at the next start as the
  // same list.
  Restart();
  OnDisk().snapshots_preloaded = true;
  std::vector<QByteArray> kept;
  for (qsizetype at = 0; at + 4096 <= text.size() && kept.size() < 3; at += 4096) {
    ProgramRecord program;
    program.SetData(text.mid(at, 4096));
    kept.push_back(program.Data());
    SnapshotStore::AddSnapshot(carvelle_test::CurrentSession().snapshots(), program);
  }
  const QByteArray written = OnDisk().SnapShotsText();
  Restart();
  carvelle_fuzz::WriteRaw(FolderFiles::PreferFolder() + "pxsnap.ini", written);
  Check(OnDisk().PreLoadSnapShots().ok(), "a written list does not read back");
  const std::vector<ProgramRecord> read = Programs();
  Check(read.size() == kept.size(), "a written list reads back with another length");
  for (size_t i = 0; i < kept.size(); ++i) Check(read[i].Data() == kept[i], "a snapshot changed");
  return 0;
}
