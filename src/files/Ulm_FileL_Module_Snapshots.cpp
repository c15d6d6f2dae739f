// The snapshot side of Ulm_FileL_Module: the stored file "pxsnap.ini", its
// lazy load and quit-time write, and the import of exported snapshots.
#include <QFile>

#include "files/DataFileNames.h"
#include "files/NewRejModule.h"
#include "files/Ulm_FileL_Module.h"
#include "library/LibraryFormat.h"
#include "model/PX_program.h"

namespace Ulm_FileL_Module {

bool SnapShots_PreLoaded = false;
bool SnapShots_Modified = false;

namespace {

namespace format = carvelle::LibraryFormat;

// DO NOT CHANGE: the users' stored snapshots carry this name.
const QString kSnapshotFile = QString::fromLatin1(carvelle::DataFileNames::kSnapshots);

carvelle::SnapshotList snapshot_list;
// A damaged "pxsnap.ini" that could not be moved aside: never overwritten.
bool kept_snapshot_file = false;

QByteArray StartTag() { return QByteArray(format::kStartMarker); }
QByteArray EndTag() { return QByteArray(format::kEndMarker); }

// Adds `count` records of `payload` one by one through the list.
void AddRecords(const QByteArray& payload, int count) {
  if (!snapshot_list.AddSnapShot) return;
  PX_program work;
  for (int i = 0; i < count; ++i) {
    work.SetData(payload.mid(qsizetype{i} * carvelle::kProgramSize, carvelle::kProgramSize));
    snapshot_list.AddSnapShot(work);
  }
}

int ListCount() { return snapshot_list.SnapPrgCount ? snapshot_list.SnapPrgCount() : 0; }

}  // namespace

void SetSnapshotList(carvelle::SnapshotList list) { snapshot_list = std::move(list); }

QByteArray SnapShotsText() {
  const int count = ListCount();
  QByteArray text = StartTag();
  text.reserve(2 * format::kMarkerSize + qsizetype{count} * carvelle::kProgramSize);
  for (int i = 0; i < count; ++i) text += snapshot_list.SnapPrg(i).getData();
  text += EndTag();
  return text;
}

carvelle::Status PreLoad_SnapShots() {
  using carvelle::Status;
  if (SnapShots_PreLoaded) return Status::Ok();
  const QByteArray text = NewRejModule::Load_PREFER(kSnapshotFile);
  if (text.isEmpty()) return Status::Ok();  // none stored yet: looked for again at the next need

  QByteArray payload;
  int recoverable = 0;
  const carvelle::Status read = TaggedRecords(StartTag(), EndTag(), text, carvelle::kProgramSize,
                                              -1, kSnapshotFile, &payload, &recoverable);
  const bool ok = read.ok();
  const QString why = read.reason();
  // A list stored empty is read again at the next need, as a missing one.
  if (ok && payload.isEmpty()) return Status::Ok();

  // Set before the additions, so that they do not start another load.
  SnapShots_PreLoaded = true;
  if (ok) {
    AddRecords(payload, static_cast<int>(payload.size() / carvelle::kProgramSize));
    SnapShots_Modified = false;
    return Status::Ok();
  }

  const qsizetype body = text.indexOf(StartTag()) + format::kMarkerSize;
  AddRecords(text.mid(body), recoverable);
  // The next quit writes a fresh file in place of the damaged one.
  SnapShots_Modified = true;
  QString kept_as;
  if (NewRejModule::SetAside(kSnapshotFile, &kept_as)) {
    return Status::Error(QStringLiteral("%1. The file was kept as %2; %3 whole snapshots were "
                                        "recovered from it.")
                             .arg(why, kept_as)
                             .arg(recoverable));
  }
  kept_snapshot_file = true;
  return Status::Error(QStringLiteral("%1. %2 whole snapshots were recovered; the file could not "
                                      "be moved aside and will not be overwritten.")
                           .arg(why)
                           .arg(recoverable));
}

carvelle::Status PreSave_SnapShots() {
  if (kept_snapshot_file) {
    return carvelle::Status::Error(
        QStringLiteral("%1 could not be read and could not be moved aside, so it was left as it is.")
            .arg(kSnapshotFile));
  }
  return NewRejModule::Save_PREFER(kSnapshotFile, SnapShotsText());
}

carvelle::Status Load_Snap_File(const QByteArray& file_text) {
  QByteArray payload;
  const carvelle::Status read = TaggedRecords(StartTag(), EndTag(), file_text,
                                              carvelle::kProgramSize, -1,
                                              QStringLiteral("snapshot file"), &payload);
  if (!read.ok()) return read;
  if (payload.isEmpty()) return carvelle::Status::Error(QStringLiteral("snapshot file: no programs"));
  AddRecords(payload, static_cast<int>(payload.size() / carvelle::kProgramSize));
  return carvelle::Status::Ok();
}

void ResetSnapshots() {
  SnapShots_PreLoaded = false;
  SnapShots_Modified = false;
  snapshot_list = carvelle::SnapshotList();
  kept_snapshot_file = false;
}

}  // namespace Ulm_FileL_Module
