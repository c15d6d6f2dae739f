#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "model/ProgramRecord.h"
#include "services/FileChooser.h"
#include "services/FileLoading.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"

namespace carvelle_test {

// File dialogs that answer from a script: each dialog takes the next
// answer (a path, or empty text for a cancel; a cancel when the script is
// empty) and is recorded.
class ScriptedFileDialogs : public FileChooser::FileDialogs {
 public:
  QString ChooseOpenFile(const FileChooser::DialogRequest& request) override;
  QString ChooseSaveFile(const FileChooser::DialogRequest& request) override;

  std::deque<QString> answers;
  std::vector<FileChooser::DialogRequest> opened;  // open dialogs, in order
  std::vector<FileChooser::DialogRequest> saved;   // save dialogs, in order

 private:
  QString Next();
};

// The session's snapshot list (Session::snapshots(), which the session
// hands to its stored files) as the main window changes it: an addition
// preloads the stored file first and marks the list changed.
class SessionSnapshots {
 public:
  void Add(const ProgramRecord& program);
  // Empties the list without marking it changed.
  void Clear();
  // The snapshots, in list order.
  std::vector<ProgramRecord> programs() const;
};

// A bank loader that records what the file readers hand over
// (carvelle::BankLoaderSignals) while it is connected.
class RecordingBankLoader {
 public:
  // Connects to the session's bank loader announcer (Session::bank_loader);
  // Disconnect ends that.
  void Connect();
  void Disconnect();

  QByteArray data;
  QList<QByteArray> sysex;  // the dumps handed over, copied
  QString status;
  int bank = -2;
  int calls = 0;

 private:
  void LoadBanksToBanks(const QByteArray& data, const QString& status, int bank);
  void LoadSysexToBanks(const QList<QByteArray>& dumps, const QString& status, int bank);

  QObject context_;  // ends the connections with the recorder
};

// The data-file modules from a clean state: no stored bank or snapshot
// files in the data folder, the scripted dialogs and a snapshot list stub
// an empty snapshot list, the recording bank loader connected, questions recorded (answering OK),
// an empty stored-bank array. Everything is reset again on destruction.
class FileRig {
 public:
  FileRig();
  ~FileRig();
  FileRig(const FileRig&) = delete;
  FileRig& operator=(const FileRig&) = delete;

  // A path in a temporary folder of the rig's own.
  QString Path(const QString& name) const;
  // Writes `bytes` there and returns the path.
  QString WriteFile(const QString& name, const QByteArray& bytes) const;
  // The whole file, or empty.
  static QByteArray ReadFile(const QString& path);
  // Fills bank `bank` with distinct programs (PatternProgram seeds from
  // `seed`).
  static void FillBank(int bank, uint32_t seed);

  ScriptedFileDialogs dialogs;
  SessionSnapshots snapshots;
  RecordingBankLoader loader;
  ScriptedAsker asker{CurrentSession().questions()};  // answers OK where a question offers it

 private:
  QTemporaryDir folder_;
};

// Removes the stored bank and snapshot files (and any kept aside) from the
// data folder.
void RemoveStoredDataFiles();

}  // namespace carvelle_test
