/*
 * Moves whole files between the file dialogs and the parts of the program that own the data,
 * steered by a kind number. Saving collects the bytes with GetDataToSave and passes them to
 * SaveFileAs; loading checks for a receiver with CanLoad, reads with LoadFileAs and hands the
 * bytes on. GetFilterType gives both directions their dialog title and filter. Failures are told
 * to the user through the chooser's questions.
 */
#include "services/DataKindFiles.h"

#include <QFileInfo>

#include "io/SafeWrite.h"
#include "model/Question.h"
#include "services/BankLoaderSignals.h"
#include "services/FileChooser.h"
#include "services/FileLoading.h"
#include "services/LibraryImport.h"
#include "services/PhantomFiles.h"

namespace DataKindFiles {

void SaveKind(FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks, int kind,
              const QString&, int, const QString&) {
  const QByteArray data = GetDataToSave(banks, kind);
  // Kinds without a source give no bytes, so they end here before a dialog opens.
  if (data.isEmpty()) return;
  SaveFileAs(chooser, kind, QString(), data);
}

// Must accept just the combinations LoadKind handles, because its last branch takes whatever is
// left as a library load. Kind 15 with the default option 0 has no receiver and gives false.
bool CanLoad(const carvelle::BankLoaderSignals& loader, int kind, int option) {
  if (kind == kAllBanksData) return loader.HasLoader();
  if (kind == kUserBanksSysex) {
    if (option == kOptionToBankLoader) return loader.HasLoader();
    return option == kOptionToLibrary;
  }
  return false;
}

void LoadKind(FileChooser::Chooser& chooser, carvelle::BankLoaderSignals& loader, int kind,
              const QString&, int option, int, ProgramLibrary* library,
              carvelle::LibrarySignals* library_signals) {
  // The receiver is known before the dialog opens: a file nobody takes is
  // not asked for; nor is a file for the library when no library was named.
  if (!CanLoad(loader, kind, option)) return;
  const bool to_library = kind == kUserBanksSysex && option == kOptionToLibrary;
  if (to_library && (library == nullptr || library_signals == nullptr)) return;
  QString file_name;
  const QByteArray data = LoadFileAs(chooser, kind, QString(), &file_name);
  // Covers a cancelled dialog, an empty file and a failed read; LoadFileAs has already reported
  // the last.
  if (data.isEmpty()) return;
  carvelle::Status loaded;
  if (kind == kAllBanksData) {
    loaded = FileLoading::LoadSynthAll(loader, data, file_name);
  } else if (kind == kUserBanksSysex && option == kOptionToBankLoader) {
    loaded = FileLoading::LoadSysexFileToBanks(loader, data, file_name);
  } else {  // kUserBanksSysex with kOptionToLibrary: the librarian's SysEx load
    QString note;
    const carvelle::Status imported = LibraryImport::LoadLibraryPrgSysexFile(
        chooser.questions(), *library, *library_signals, data, &note);
    // The library import reports through its own message, built from the status and the note, and
    // leaves `loaded` untouched. An empty message shows nothing.
    const QString& message = LibraryImport::MessageOf(imported, note);
    if (!message.isEmpty()) chooser.questions().Tell(message);
  }
  if (!loaded.ok()) chooser.questions().Tell(loaded.reason());
}

carvelle::Status SaveFile(const QString& path, const QByteArray& data) {
  return carvelle::SafeWrite::WriteFile(path, data);
}

carvelle::Status SaveSettings(const QString& path, const QByteArray& data) {
  return SaveFile(path, data);
}

// Kind 15 has no case of its own and takes the raw SysEx default, which suits the SysEx bytes it
// saves and loads.
const FileTypes::FileType& GetFilterType(int kind) {
  switch (kind) {
    case 5:
      return FileTypes::MainSettings();
    case kAllBanksData:
      return FileTypes::AllBanksData();
    case kPolySequencerTemplates:
      return FileTypes::PolySequencerTemplates();
    case kArpTemplates:
      return FileTypes::ArpTemplates();
    case kFilterTemplates:
      return FileTypes::FilterTemplates();
    case kLayerTemplates:
      return FileTypes::LayerTemplates();
    case 19:
      return FileTypes::GatedSequencerTemplates();
    case kFxTemplates:
      return FileTypes::FxTemplates();
    case kInstrumentTemplates: return FileTypes::RozovurXInstrumentTemplates();
    default: return FileTypes::RawSysex();
  }
}

QByteArray GetDataToSave(const EditorMemory::ProgramBanks& banks, int kind) {
  if (kind == kAllBanksData) return FileLoading::AllBanksFileText(banks);
  if (kind == kUserBanksSysex) return FileLoading::SaveAllBanksasSysexFile(banks);
  return QByteArray();
}

bool SaveFileAs(FileChooser::Chooser& chooser, int kind, const QString& name,
                const QByteArray& data) {
  // Checked before the dialog, so the user isn't asked to name or replace a file for nothing.
  if (data.isEmpty()) return false;
  const FileTypes::FileType& type = GetFilterType(kind);
  FileChooser::DialogRequest request;
  request.title = QStringLiteral("Save   ") + type.Name();
  request.filter = type.Filter();
  request.suggested_name = PhantomFiles::CheckFileName(name);
  const QString path = chooser.ChooseSaveFile(request);
  if (path.isEmpty()) return false;
  // The false returned here looks the same to the caller as a cancelled dialog, but the user has
  // already been told the reason.
  if (const carvelle::Status saved = SaveFile(path, data); !saved.ok()) {
    chooser.questions().Tell(saved.reason());
    return false;
  }
  return true;
}

// The result alone doesn't tell a cancelled dialog from an empty or unreadable file.
QByteArray LoadFileAs(FileChooser::Chooser& chooser, int kind, const QString& name,
                      QString* file_name) {
  const FileTypes::FileType& type = GetFilterType(kind);
  FileChooser::DialogRequest request;
  request.title = QStringLiteral("Load ") + type.Name();
  request.filter = type.Filter();
  request.suggested_name = name;
  const QString path = chooser.ChooseOpenFile(request);
  if (path.isEmpty()) return QByteArray();
  // Set before the read, so the caller gets the name even when reading then fails.
  if (file_name) *file_name = QFileInfo(path).fileName();
  QByteArray data;
  if (const carvelle::Status read = carvelle::SafeWrite::ReadFile(path, &data); !read.ok()) {
    chooser.questions().Tell(read.reason());
    return QByteArray();
  }
  return data;
}

}  // namespace DataKindFiles
