/*
 * Carries out the load and save commands for single programs, banks and program libraries, and
 * takes in dropped files. A chosen file goes through LoadChosen, which reads it and tells read
 * errors, to a FileLoading reader, whose error reaches the user through Refused. For a save, the
 * data is ready before SaveChosen opens the dialog, so an incomplete bank is refused without
 * asking for a name. A false answer can mean a cancelled dialog as well as a failure, and a failed
 * read, write or format check has by then been told to the user.
 */
#include "services/FileCommands.h"

#include <QFileInfo>
#include <array>

#include "format/FileTypes.h"
#include "format/ProgramFormat.h"
#include "io/SafeWrite.h"
#include "model/BankListSignals.h"
#include "model/CountedNoun.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "services/BankLoaderSignals.h"
#include "services/DataKindFiles.h"
#include "services/FileChooser.h"
#include "services/FileLoading.h"
#include "services/PhantomFiles.h"
#include "services/ProgramMessages.h"

namespace FileCommands {

namespace {

// A snapshot file shorter than this holds no program.
constexpr int kShortestSnapshotFile = 200;
// A dropped file shorter than this is ignored.
constexpr int kShortestDrop = 10;

QString ProgramFilter() {
  return FileTypes::Filter({&FileTypes::SingleProgram(), &FileTypes::RawSysex()});
}

QString BankFilter() {
  return FileTypes::Filter({&FileTypes::ProgramBank(), &FileTypes::RawSysex()});
}

QString LibraryFilter() { return FileTypes::Filter({&FileTypes::ProgramLibraryFile()}); }

// Tells the user why the chosen or dropped file `file_name` was not loaded.
void Refused(carvelle::Questions& questions, const QString& file_name, const QString& why) {
  // Both texts go into one arg call, so a "%2" inside a file name is not taken for the place of
  // the reason.
  questions.Tell(QStringLiteral("%1 was not loaded.\n%2").arg(file_name, why));
}

// The chosen file's bytes and name; false when cancelled or unreadable
// (reported).
bool LoadChosen(FileChooser::Chooser& chooser, const QString& title, const QString& filter,
                QByteArray* data, QString* file_name) {
  // Read into locals first: the caller's data and file name change only when the answer is true.
  QByteArray bytes;
  QString chosen_path;
  const carvelle::Status read = FileLoadAs(chooser, title, filter, QString(), &bytes, &chosen_path);
  if (!read.ok()) {
    chooser.questions().Tell(read.reason());
    return false;
  }
  // FileLoadAs reports a cancel as Ok with an empty path, so the status alone does not show that a
  // file was read. A chosen file of 0 bytes still counts as loaded here and is left to the reader
  // to judge.
  if (chosen_path.isEmpty()) return false;  // cancelled
  *data = std::move(bytes);
  *file_name = QFileInfo(chosen_path).fileName();
  return true;
}

bool SaveChosen(FileChooser::Chooser& chooser, const QByteArray& data, const QString& title,
                const QString& filter, const QString& name) {
  QString chosen_path;
  const carvelle::Status saved = FileSaveAs(chooser, data, title, filter, name, &chosen_path);
  if (!saved.ok()) {
    chooser.questions().Tell(saved.reason());
    return false;
  }
  return !chosen_path.isEmpty();  // empty: cancelled
}

// Into the edit buffer, or with `slot_lists` into slot (bank, prog) of
// `banks`, written through `output` (FileLoading::LoadProgramSingleFile).
bool LoadProgram(FileChooser::Chooser& chooser, EditorMemory::ProgramBanks& banks,
                 carvelle::EditBuffer& edit, carvelle::MidiOutput& output,
                 carvelle::BankListSignals* slot_lists, int bank, int prog) {
  QByteArray data;
  QString file_name;
  if (!LoadChosen(chooser, QStringLiteral("Load Zizirar I Program"), ProgramFilter(), &data,
                  &file_name))
    return false;
  // A file of any length is read: the reader names what it is not.
  QString error;
  // Report answers whether the load went well and otherwise leaves the reason in `error` for the
  // message below.
  if (FileLoading::LoadProgramSingleFile(banks, edit, chooser.questions(), output, data, bank, prog,
                                         slot_lists)
          .Report(&error)) {
    return true;
  }
  Refused(chooser.questions(), file_name, error);
  return false;
}

// Replaces the programs of bank `bank` of `banks` with the accepted
// messages of a program bank file; slots whose message was skipped keep
// their program. The bank lists are told through `bank_lists`.
carvelle::Status DropBank(EditorMemory::ProgramBanks& banks, carvelle::BankListSignals& bank_lists,
                          const QByteArray& bytes, int bank) {
  // Checked before anything is read, because `bank` indexes `banks` below.
  if (bank < 0 || bank >= carvelle::kBankCount) {
    return carvelle::Status::Error(QStringLiteral("bank %1 does not exist").arg(bank));
  }
  // The whole file is read into this array before a slot is touched, so a refused file leaves the
  // bank as it was.
  std::array<QByteArray, 128> programs;
  if (const carvelle::Status read = FileLoading::ReadBankFile(bytes, &programs); !read.ok())
    return read;
  auto& stored = banks[static_cast<size_t>(bank)];
  for (size_t slot = 0; slot < programs.size(); ++slot) {
    if (!programs[slot].isEmpty()) stored[slot].SetData(programs[slot]);
  }
  // One signal after the loop, so the lists hear of the finished bank and not of one half
  // replaced.
  emit bank_lists.BankChanged(bank);
  return carvelle::Status::Ok();
}

FileChooser::DialogRequest Request(FileChooser::Chooser& chooser, const QString& title,
                                   const QString& filter, const QString& name) {
  FileChooser::DialogRequest request;
  request.title = title;
  request.filter = filter;
  request.start_path = chooser.DefaultPath();
  request.suggested_name = name;
  return request;
}

}  // namespace

carvelle::Status FileLoadAs(FileChooser::Chooser& chooser, const QString& title,
                            const QString& filter, const QString& name, QByteArray* data,
                            QString* chosen_path) {
  const QString path = chooser.ChooseOpenFile(Request(chooser, title, filter, name));
  // Set before the test for a cancel, since the empty path is how the caller learns of it.
  if (chosen_path) *chosen_path = path;
  if (path.isEmpty()) {
    // Cleared so that bytes from an earlier load cannot pass for the contents of a file.
    data->clear();
    return carvelle::Status::Ok();
  }
  // Remembered before the read, so the next dialog starts at this file even when reading it fails.
  chooser.DefaultPath() = path;
  return carvelle::SafeWrite::ReadFile(path, data);
}

carvelle::Status FileSaveAs(FileChooser::Chooser& chooser, const QByteArray& data,
                            const QString& title, const QString& filter, const QString& name,
                            QString* chosen_path) {
  // Only the suggested name goes through CheckFileName; the path that comes back from the dialog
  // is used as it is.
  const QString path =
      chooser.ChooseSaveFile(Request(chooser, title, filter, PhantomFiles::CheckFileName(name)));
  if (chosen_path) *chosen_path = path;
  if (path.isEmpty()) return carvelle::Status::Ok();
  chooser.DefaultPath() = path;
  return DataKindFiles::SaveFile(path, data);
}

bool SaveSingleProgramAs(FileChooser::Chooser& chooser, const QByteArray& data,
                         const QString& name) {
  return SaveChosen(chooser, data, QStringLiteral("Save Zizirar I Program"), ProgramFilter(), name);
}

// The unnamed last argument is not used: LoadChosen suggests no name in an open dialog.
bool LoadRamProgramAs(FileChooser::Chooser& chooser, EditorMemory::ProgramBanks& banks,
                      carvelle::EditBuffer& edit, carvelle::MidiOutput& output, const QString&) {
  return LoadProgram(chooser, banks, edit, output, nullptr, 0, 0);
}

bool LoadRomProgramAs(FileChooser::Chooser& chooser, EditorMemory::ProgramBanks& banks,
                      carvelle::EditBuffer& edit, carvelle::BankListSignals& bank_lists,
                      carvelle::MidiOutput& output, const QString&, int bank, int prog) {
  return LoadProgram(chooser, banks, edit, output, &bank_lists, bank, prog);
}

bool SaveSingleBankAs(FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks,
                      int bank, const QString& name) {
  // Empty text is the sign of an incomplete bank, and testing it here keeps the dialog from
  // opening for nothing.
  const QByteArray text = FileLoading::ProgramBankFileText(banks, bank);
  if (text.isEmpty()) {
    chooser.questions().Tell(QStringLiteral("Program Bank not complete!"));
    return false;
  }
  return SaveChosen(chooser, text, QStringLiteral("Save Zizirar I Program Bank"), BankFilter(),
                    name);
}

bool LoadSingleBankAs(FileChooser::Chooser& chooser, carvelle::BankLoaderSignals& loader, int bank,
                      const QString&) {
  QByteArray data;
  QString file_name;
  if (!LoadChosen(chooser, QStringLiteral("Load Zizirar I Program Bank"), BankFilter(), &data,
                  &file_name))
    return false;
  std::array<QByteArray, 128> programs;
  const carvelle::Status read = FileLoading::ReadBankFile(data, &programs);
  if (!read.ok()) {
    Refused(chooser.questions(), file_name, read.reason());
    return false;
  }
  // Skipped messages leave no gap: the loader then finds no whole bank.
  QByteArray joined;
  for (const QByteArray& program : programs) joined += program;
  // A file read without error that yields no program counts as done: the loader is not called and
  // nothing is told.
  if (joined.isEmpty()) return true;
  if (!loader.HasLoader()) {
    Refused(chooser.questions(), file_name, QStringLiteral("The bank loader is not available."));
    return false;
  }
  // The programs are handed to the loader, with `bank` as the bank asked for. Unlike DropBank,
  // nothing is stored in the banks here.
  loader.BanksLoaded(joined, file_name, bank);
  return true;
}

bool SaveSnapShots(FileChooser::Chooser& chooser, const FileLoading::StoredFiles& stored_files,
                   const QString& name) {
  const QByteArray text = stored_files.SnapShotsText();
  // Text shorter than kProgramSize cannot hold even one program.
  if (text.size() < carvelle::kProgramSize) {
    chooser.questions().Tell(QStringLiteral("Nothing to save."));
    return false;
  }
  return SaveChosen(chooser, text, QStringLiteral("Save Zizirar I Program Library"),
                    LibraryFilter(), name);
}

bool LoadSnapShots(FileChooser::Chooser& chooser, FileLoading::StoredFiles& stored_files,
                   const QString&) {
  QByteArray data;
  QString file_name;
  if (!LoadChosen(chooser, QStringLiteral("Load Zizirar I Programs"), LibraryFilter(), &data,
                  &file_name))
    return false;
  QString error;
  // The length is tested first, so LoadSnapFile never sees such a short file. The text set here
  // has no full stop, because the message below adds one after the reason.
  if (data.size() < kShortestSnapshotFile) {
    error = QStringLiteral("It holds %1, too few for one program")
                .arg(carvelle::CountedNoun(data.size(), "byte", "bytes"));
  } else if (stored_files.LoadSnapFile(data).Report(&error)) {
    return true;
  }
  Refused(chooser.questions(), file_name,
          QStringLiteral("It is not a Zizirar I program library file: programs as Save Programs "
                         "saves them were expected.\n(%1.)")
              .arg(error));
  return false;
}

bool LoadDroppedFile(EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
                     carvelle::Questions& questions, carvelle::BankLoaderSignals& loader,
                     carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                     const QString& path, int, const QString& kind, int bank) {
  if (path.isEmpty()) return false;
  const QString file_name = QFileInfo(path).fileName();
  QByteArray bytes;
  QString error;
  // The path does not become the chooser's default path, so a drop leaves the starting place of
  // the dialogs alone. The reason for a failed read is told as it stands, without the wording of
  // Refused.
  if (!carvelle::SafeWrite::ReadFile(path, &bytes).Report(&error)) {
    questions.Tell(error);
    return false;
  }
  // The length test comes before the kind, so a file under 10 bytes is refused with a message
  // whatever its kind. A longer file of an unknown kind answers false without one.
  bool ok = false;
  if (bytes.size() < kShortestDrop) {
    error = QStringLiteral("It is too short for a Zizirar I file of programs.\n(It holds %1.)")
                .arg(carvelle::CountedNoun(bytes.size(), "byte", "bytes"));
  } else if (kind == QLatin1String(kDropProgEdit)) {
    // Without slot lists the program goes to the edit buffer, and the two zeros choose no slot.
    ok = FileLoading::LoadProgramSingleFile(banks, edit, questions, output, bytes, 0, 0, nullptr)
             .Report(&error);
  } else if (kind == QLatin1String(kDropBankData)) {
    // The one kind that uses `bank`; the others ignore it.
    ok = DropBank(banks, bank_lists, bytes, bank).Report(&error);
  } else if (kind == QLatin1String(kDropAllData)) {
    ok = FileLoading::LoadSynthAll(loader, bytes, file_name).Report(&error);
  } else {
    return false;
  }
  // Each branch that gets here with `ok` still false has set `error`, so one message serves them
  // all.
  if (!ok) Refused(questions, file_name, error);
  return ok;
}

}  // namespace FileCommands
