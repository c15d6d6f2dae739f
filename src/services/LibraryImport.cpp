/*
 * Routes file data into the program library by its start marker, then its length, then the
 * presence of a SysEx start byte. The dialog functions and file drops fetch the bytes and hand
 * them to ImportData, except that Load tries SysEx ahead of the single-program dump lengths.
 * Failures travel up as a Status, remarks on a success through note, and the signals tell the list
 * to refresh. NewLibrary goes the other way and empties the library once the save question is
 * settled.
 */
#include "services/LibraryImport.h"

#include <optional>

#include "format/FileTypes.h"
#include "format/LibraryFormat.h"
#include "format/ProgramFormat.h"
#include "format/SevenBitPacking.h"
#include "model/Question.h"
#include "services/BankNaming.h"
#include "services/FileChooser.h"
#include "services/FileCommands.h"
#include "services/LibrarySignals.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"
#include "services/SysexImport.h"

namespace LibraryImport {

namespace {

using carvelle::kCategoryByte;

QString ProgramsTitle() { return QString("Load %1 Programs").arg(BankNaming::kSynthName); }

void ShowCategories(carvelle::LibrarySignals& library_signals) {
  emit library_signals.CategoriesChanged();
}

void ShowCategoriesAndBank(carvelle::LibrarySignals& library_signals) {
  ShowCategories(library_signals);
  emit library_signals.BankChanged();
}

// The bytes of every record `library` holds.
qsizetype RecordBytes(const ProgramLibrary& library) {
  qsizetype bytes = 0;
  for (int category = 0; category < ProgramLibrary::kCategories; ++category) {
    // The count is widened first, so the product is computed as qsizetype and not as int.
    bytes += qsizetype{library.CategorySize(category)} * ProgramLibrary::kItemSize;
  }
  return bytes;
}

bool LooksLikeLibraryFile(const QByteArray& data) {
  return data.startsWith(carvelle::LibraryFormat::kStartMarker);
}

}  // namespace

carvelle::Status ImportData(carvelle::Questions& questions, ProgramLibrary& library,
                            carvelle::LibrarySignals& library_signals, const QByteArray& data,
                            QString* note) {
  // The marker decides before the length does, so a library file that happens to be as long as one
  // program is still loaded as a library.
  if (LooksLikeLibraryFile(data)) {
    const carvelle::Status loaded = library.FileLoad(data, note);
    if (loaded.ok()) ShowCategoriesAndBank(library_signals);
    return loaded;
  }
  const int length = static_cast<int>(data.size());
  if (length == carvelle::kProgramSize || length == carvelle::kEditDumpSize ||
      length == carvelle::kProgramDumpSize) {
    // A file of one program's length is read as that program only.
    return LoadProgramSingleToLib(library, library_signals, data, note);
  }
  // A start byte anywhere is enough to go on; other bytes may stand before it.
  if (!data.contains(static_cast<char>(carvelle::kSysexStart))) {
    return carvelle::Status::Error(
        QString("%1 bytes that are no library file, no single program and no SysEx").arg(length));
  }
  return LoadLibraryPrgSysexFile(questions, library, library_signals, data, note);
}

carvelle::Status LoadProgramSingleToLib(ProgramLibrary& library,
                                        carvelle::LibrarySignals& library_signals,
                                        const QByteArray& data, QString* note) {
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
  // Read as unsigned, a byte of 200 stays 200 and is caught by the check below; as a signed char
  // it would be -56 and pass as a category.
  int category = static_cast<uint8_t>(record[kCategoryByte]);
  QString refiled;
  if (category >= ProgramLibrary::kCategories) {
    // The text is built before category is reset, because it quotes the number found in the
    // record.
    refiled = QString("program: category number %1 is above 30; it was put in \"%2\"")
                  .arg(category)
                  .arg(library.category_names[0]);
    category = 0;
  }
  (void)library.AddItem(record, category);
  // Set ahead of the signal, since the list shows the current category when it hears it.
  library.current_category = category;
  ShowCategories(library_signals);
  if (note) *note = refiled;
  return carvelle::Status::Ok();
}

carvelle::Status LoadLibraryPrgSysexFile(carvelle::Questions& questions, ProgramLibrary& library,
                                         carvelle::LibrarySignals& library_signals,
                                         const QByteArray& data, QString* note) {
  SysexImport sysex;
  const qsizetype before = RecordBytes(library);
  const carvelle::Status loaded = sysex.LoadToPrgLibrary(questions, library, data, note);
  // The byte total decides, not the status, because Ok can also mean that nothing was added.
  if (RecordBytes(library) != before)
    ShowCategories(library_signals);  // not after a cancelled question
  return loaded;
}

carvelle::Status NewLibrary(FileChooser::Chooser& chooser, ProgramLibrary& library,
                            carvelle::LibrarySignals& library_signals) {
  if (library.HasData()) {
    const carvelle::Answer answer = chooser.questions().Ask(
        {"Would you like to save changes to the library?", carvelle::Choices::kCancelOkNo});
    if (answer == carvelle::Answer::kCancel) return carvelle::Status::Ok();
    // The library is emptied only once it was written: a cancelled or
    // failed save keeps every program.
    if (answer == carvelle::Answer::kOk) {
      bool written = false;
      const carvelle::Status saved = library.FileSaveLibraryAs(chooser, QString(), &written);
      // The flag is needed beside the status: a cancelled save dialog is no error, yet no file
      // exists. Returning saved passes on either that success or the reason of a failure.
      if (!written) return saved;
    }
  }
  // An empty library comes here without a question; its current category still goes back to 0 and
  // the list is refreshed.
  DeleteAll(library, library_signals);
  return carvelle::Status::Ok();
}

carvelle::Status LoadLibraryPrgAs(FileChooser::Chooser& chooser, ProgramLibrary& library,
                                  carvelle::LibrarySignals& library_signals, const QString&,
                                  QString* note) {
  QByteArray data;
  const carvelle::Status read = FileCommands::FileLoadAs(
      chooser, ProgramsTitle(), FileTypes::ProgramLibraryFile().Filter(), QString(), &data);
  if (!read.ok()) return read;
  // A cancelled dialog gives Ok with no data, so only a good status followed by empty data means
  // cancelled.
  if (data.isEmpty()) {  // cancelled
    if (note) note->clear();
    return read;
  }
  // Load reads SysEx before a single program: one program dump is then
  // added after the sort question.
  if (!LooksLikeLibraryFile(data) && data.size() != carvelle::kProgramSize &&
      data.contains(static_cast<char>(carvelle::kSysexStart))) {
    // Data of exactly one raw record's length is kept out of this branch, because a record may
    // hold the start byte as an ordinary value.
    const carvelle::Status sysex =
        LoadLibraryPrgSysexFile(chooser.questions(), library, library_signals, data, note);
    // A failure is not returned yet: ImportData then goes by length, so 4688 bytes are tried as
    // one edit-buffer dump.
    if (sysex.ok()) return sysex;  // added, or the question was cancelled
  }
  return ImportData(chooser.questions(), library, library_signals, data, note);
}

carvelle::Status LoadLibraryPrgImportAs(FileChooser::Chooser& chooser, ProgramLibrary& library,
                                        carvelle::LibrarySignals& library_signals, const QString&,
                                        QString* note) {
  using namespace FileTypes;
  QByteArray data;
  const carvelle::Status read = FileCommands::FileLoadAs(
      chooser, ProgramsTitle(),
      Filter({&ProgramLibraryFile(), &ProgramBank(), &SingleProgram(), &RawSysex()}), QString(),
      &data);
  if (!read.ok()) return read;
  if (data.isEmpty()) {  // cancelled
    if (note) note->clear();
    return read;
  }
  // Unlike in Load, the length is checked before SysEx here, so a file of one 4690-byte program
  // dump is added without the sort question.
  return ImportData(chooser.questions(), library, library_signals, data, note);
}

void DeleteAll(ProgramLibrary& library, carvelle::LibrarySignals& library_signals) {
  library.current_category = 0;
  library.ClearAll();
  ShowCategories(library_signals);
}

carvelle::Status DropFileToLib(carvelle::Questions& questions, ProgramLibrary& library,
                               carvelle::LibrarySignals& library_signals, const QString& path, int,
                               const QString&, int, QString* note) {
  if (path.isEmpty()) {
    if (note) note->clear();
    return carvelle::Status::Ok();
  }
  const QByteArray data = ProgramMessages::OpenFile(path);
  // No dialog is involved, so empty data cannot mean cancelled as it does in Load and Import, and
  // is reported as an error.
  if (data.isEmpty()) {
    return carvelle::Status::Error(QString("%1: the file is empty or cannot be read").arg(path));
  }
  return ImportData(questions, library, library_signals, data, note);
}

}  // namespace LibraryImport
