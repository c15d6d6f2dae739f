#include "services/LibraryImport.h"

#include <optional>

#include "format/FileTypes.h"
#include "format/LibraryFormat.h"
#include "format/ProgramFormat.h"
#include "format/SevenBitPacking.h"
#include "model/Question.h"
#include "services/BankNaming.h"
#include "services/FileCommands.h"
#include "services/LibrarySignals.h"
#include "services/LibraryStore.h"
#include "services/ProgramMessages.h"
#include "services/SysexImport.h"

namespace LibraryImport {

namespace {

using carvelle::kCategoryByte;

QString ProgramsTitle() { return QString("Load %1 Programs").arg(BankNaming::kSynthName); }

void ShowCategories(carvelle::LibrarySignals& library) { emit library.CategoriesChanged(); }

void ShowCategoriesAndBank(carvelle::LibrarySignals& library) {
  ShowCategories(library);
  emit library.BankChanged();
}

// The bytes of every record the library holds.
qsizetype RecordBytes() {
  qsizetype bytes = 0;
  for (int category = 0; category < ProgramLibrary::kCategories; ++category) {
    bytes +=
        qsizetype{LibraryStore::State().library.CategorySize(category)} * ProgramLibrary::kItemSize;
  }
  return bytes;
}

bool LooksLikeLibraryFile(const QByteArray& data) {
  return data.startsWith(carvelle::LibraryFormat::kStartMarker);
}

}  // namespace

carvelle::Status ImportData(carvelle::LibrarySignals& library, const QByteArray& data,
                            QString* note) {
  if (LooksLikeLibraryFile(data)) {
    const carvelle::Status loaded = LibraryStore::State().library.FileLoad(data, note);
    if (loaded.ok()) ShowCategoriesAndBank(library);
    return loaded;
  }
  const int length = static_cast<int>(data.size());
  if (length == carvelle::kProgramSize || length == carvelle::kEditDumpSize ||
      length == carvelle::kProgramDumpSize) {
    // A file of one program's length is read as that program only.
    return LoadProgramSingleToLib(library, data, note);
  }
  if (!data.contains(static_cast<char>(carvelle::kSysexStart))) {
    return carvelle::Status::Error(
        QString("%1 bytes that are no library file, no single program and no SysEx").arg(length));
  }
  return LoadLibraryPrgSysexFile(library, data, note);
}

carvelle::Status LoadProgramSingleToLib(carvelle::LibrarySignals& library, const QByteArray& data,
                                        QString* note) {
  QByteArray record;
  if (data.size() == carvelle::kProgramSize) {
    record = data;
  } else if (data.size() == carvelle::kEditDumpSize || data.size() == carvelle::kProgramDumpSize) {
    record = SevenBitPacking::UnPackData(data);
    // The dump check refuses what the unpacking refused, and says why.
    if (record.size() != carvelle::kProgramSize) return carvelle::Status::Error(carvelle::CheckDump(data).reason());
  } else {
    return carvelle::Status::Error(
        QString("program: %1 bytes, not the length of one program").arg(data.size()));
  }
  ProgramLibrary& lib = LibraryStore::State().library;
  int category = static_cast<uint8_t>(record[kCategoryByte]);
  QString refiled;
  if (category >= ProgramLibrary::kCategories) {
    refiled = QString("program: category number %1 is above 30; it was put in \"%2\"")
                  .arg(category)
                  .arg(lib.category_names[0]);
    category = 0;
  }
  (void)lib.AddItem(record, category);
  lib.current_category = category;
  ShowCategories(library);
  if (note) *note = refiled;
  return carvelle::Status::Ok();
}

carvelle::Status LoadLibraryPrgSysexFile(carvelle::LibrarySignals& library, const QByteArray& data,
                                         QString* note) {
  SysexImport sysex;
  const qsizetype before = RecordBytes();
  const carvelle::Status loaded = sysex.LoadToPrgLibrary(data, note);
  if (RecordBytes() != before) ShowCategories(library);  // not after a cancelled question
  return loaded;
}

carvelle::Status NewLibrary(FileChooser::Chooser& chooser, carvelle::LibrarySignals& library) {
  ProgramLibrary& lib = LibraryStore::State().library;
  if (lib.HasData()) {
    const carvelle::Answer answer =
        carvelle::Ask({"Would you like to save changes to the library?", carvelle::Choices::kCancelOkNo});
    if (answer == carvelle::Answer::kCancel) return carvelle::Status::Ok();
    // The library is emptied only once it was written: a cancelled or
    // failed save keeps every program.
    if (answer == carvelle::Answer::kOk) {
      bool written = false;
      const carvelle::Status saved = lib.FileSaveLibraryAs(chooser, QString(), &written);
      if (!written) return saved;
    }
  }
  DeleteAll(library);
  return carvelle::Status::Ok();
}

carvelle::Status LoadLibraryPrgAs(FileChooser::Chooser& chooser, carvelle::LibrarySignals& library,
                                  const QString&, QString* note) {
  QByteArray data;
  const carvelle::Status read = FileCommands::FileLoadAs(
      chooser, ProgramsTitle(), FileTypes::P6Library().Filter(), QString(), &data);
  if (!read.ok()) return read;
  if (data.isEmpty()) {  // cancelled
    if (note) note->clear();
    return read;
  }
  // Load reads SysEx before a single program: one program dump is then
  // added after the sort question.
  if (!LooksLikeLibraryFile(data) && data.size() != carvelle::kProgramSize &&
      data.contains(static_cast<char>(carvelle::kSysexStart))) {
    const carvelle::Status sysex = LoadLibraryPrgSysexFile(library, data, note);
    if (sysex.ok()) return sysex;  // added, or the question was cancelled
  }
  return ImportData(library, data, note);
}

carvelle::Status LoadLibraryPrgImportAs(FileChooser::Chooser& chooser,
                                        carvelle::LibrarySignals& library, const QString&,
                                        QString* note) {
  using namespace FileTypes;
  QByteArray data;
  const carvelle::Status read = FileCommands::FileLoadAs(
      chooser, ProgramsTitle(),
      Filter({&P6Library(), &ProgramBank(), &P6SingleProgram(), &RawSysex()}), QString(), &data);
  if (!read.ok()) return read;
  if (data.isEmpty()) {  // cancelled
    if (note) note->clear();
    return read;
  }
  return ImportData(library, data, note);
}

void DeleteAll(carvelle::LibrarySignals& library) {
  ProgramLibrary& lib = LibraryStore::State().library;
  lib.current_category = 0;
  lib.ClearAll();
  ShowCategories(library);
}

carvelle::Status DropFileToLib(carvelle::LibrarySignals& library, const QString& path, int,
                               const QString&, int, QString* note) {
  if (path.isEmpty()) {
    if (note) note->clear();
    return carvelle::Status::Ok();
  }
  const QByteArray data = ProgramMessages::OpenFile(path);
  if (data.isEmpty()) {
    return carvelle::Status::Error(QString("%1: the file is empty or cannot be read").arg(path));
  }
  return ImportData(library, data, note);
}

}  // namespace LibraryImport
