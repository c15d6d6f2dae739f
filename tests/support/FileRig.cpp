/*
 * Puts scripted dialogs, a recording bank loader and an emptied snapshot list into the current
 * session, and clears the stored data files around each rig. Requests reach the dialogs through
 * the session's file chooser, and loaded banks reach the recorder through the announcer's signals.
 * The rig's members are referred to by the session, so the destructor detaches them before they
 * go.
 */
#include "support/FileRig.h"

#include <QDir>
#include <QFile>

#include "io/FolderFiles.h"
#include "model/ProgramBanks.h"
#include "model/SnapshotStore.h"
#include "services/BankLoaderSignals.h"
#include "services/FileChooser.h"
#include "services/FileCommands.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"
#include "support/TestSession.h"

namespace carvelle_test {

QString ScriptedFileDialogs::Next() {
  if (answers.empty()) return QString();
  QString answer = answers.front();
  answers.pop_front();
  return answer;
}

QString ScriptedFileDialogs::ChooseOpenFile(const FileChooser::DialogRequest& request) {
  opened.push_back(request);
  return Next();
}

QString ScriptedFileDialogs::ChooseSaveFile(const FileChooser::DialogRequest& request) {
  saved.push_back(request);
  return Next();
}

void SessionSnapshots::Add(const ProgramRecord& program) {
  FileLoading::StoredFiles& stored_files = CurrentSession().stored_files();
  if (!stored_files.snapshots_preloaded) (void)stored_files.PreLoadSnapShots();
  SnapshotStore::AddSnapshot(CurrentSession().snapshots(), program);
  stored_files.snapshots_modified = true;
}

// Only the count is reset; the old programs stay in the array, and programs() stops at the count.
void SessionSnapshots::Clear() { CurrentSession().snapshots().list.snapshot_count = 0; }

std::vector<ProgramRecord> SessionSnapshots::programs() const {
  const SnapshotStore::SnapshotList& list = CurrentSession().snapshots().list;
  return {list.snapshot_programs.begin(), list.snapshot_programs.begin() + list.snapshot_count};
}

void RecordingBankLoader::Connect() {
  carvelle::BankLoaderSignals& announcer = carvelle_test::CurrentSession().bank_loader();
  // With context_ as the receiver, Disconnect() can drop both connections without keeping their
  // handles. Each further Connect() adds another pair, and one announcement would then be counted
  // twice.
  QObject::connect(&announcer, &carvelle::BankLoaderSignals::BanksLoaded, &context_,
                   [this](const QByteArray& new_data, const QString& new_status, int new_bank) {
                     LoadBanksToBanks(new_data, new_status, new_bank);
                   });
  QObject::connect(&announcer, &carvelle::BankLoaderSignals::SysexLoaded, &context_,
                   [this](const QList<QByteArray>& dumps, const QString& new_status, int new_bank) {
                     LoadSysexToBanks(dumps, new_status, new_bank);
                   });
}

void RecordingBankLoader::Disconnect() {
  QObject::disconnect(&carvelle_test::CurrentSession().bank_loader(), nullptr, &context_, nullptr);
}

void RecordingBankLoader::LoadBanksToBanks(const QByteArray& new_data, const QString& new_status,
                                            int new_bank) {
  // Building from pointer and size forces a deep copy; plain assignment would share the lent
  // buffer and could dangle after the call.
  data = QByteArray(new_data.constData(), new_data.size());  // the caller's bytes may be lent
  status = new_status;
  bank = new_bank;
  ++calls;
}

void RecordingBankLoader::LoadSysexToBanks(const QList<QByteArray>& dumps,
                                           const QString& new_status, int new_bank) {
  // Each call replaces the dumps of the one before, while data keeps what the last bank load left.
  // The calls counter covers both kinds.
  sysex.clear();
  // The dumps may be views into the caller's bytes, valid during the call only.
  for (const QByteArray& dump : dumps) sysex.append(QByteArray(dump.constData(), dump.size()));
  status = new_status;
  bank = new_bank;
  ++calls;
}

void RemoveStoredDataFiles() {
  QDir folder(FolderFiles::PreferFolder());
  // The trailing star also catches longer names, such as pxsnap.ini.bak. Folders are listed too,
  // because a matching name may be a folder, which QFile::remove cannot delete.
  const QStringList patterns = {"zizirar_i_user.dat*", "zizirar_i_factory.dat*",
                                "rozovur__x_add_on.dat*", "pxsnap.ini*"};
  for (const QFileInfo& entry : folder.entryInfoList(patterns, QDir::Files | QDir::Dirs |
                                                                  QDir::NoDotAndDotDot)) {
    if (entry.isDir()) {
      QDir(entry.absoluteFilePath()).removeRecursively();
    } else {
      QFile::remove(entry.absoluteFilePath());
    }
  }
}

FileRig::FileRig() {
  RemoveStoredDataFiles();
  CurrentSession().file_chooser().SetFileDialogs(&dialogs);
  snapshots.Clear();
  loader.Connect();
  asker.standing = carvelle::Answer::kOk;
}

FileRig::~FileRig() {
  // The chooser holds a pointer to dialogs, a member destroyed after this body, so it is taken
  // back first. The files are removed last, which also catches those written while the session is
  // renewed.
  CurrentSession().file_chooser().SetFileDialogs(nullptr);
  RenewSession();  // drops the seams that point into this rig
  RemoveStoredDataFiles();
}

QString FileRig::Path(const QString& name) const { return folder_.path() + "/" + name; }

// Overwrites an existing file. The path comes back even when the file could not be opened, so a
// bad name shows up only when the path is used.
QString FileRig::WriteFile(const QString& name, const QByteArray& bytes) const {
  QFile file(Path(name));
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return Path(name);
}

// A missing file and an empty one give the same result.
QByteArray FileRig::ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Slot n gets seed + n: seed 100 runs from 100 to 227. Two banks share no seed if theirs start at
// least 128 apart, as with 0 and 128.
void FileRig::FillBank(int bank, uint32_t seed) {
  for (int slot = 0; slot < 128; ++slot) {
    carvelle_test::CurrentSession()
        .banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)]
        .SetData(PatternProgram(seed + static_cast<uint32_t>(slot)));
  }
}

}  // namespace carvelle_test
