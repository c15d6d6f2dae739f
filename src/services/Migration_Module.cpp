/*
 * Saves and loads whole files picked in a dialog, with a kind number choosing the file type
 * offered and, on a save, where the bytes come from. SaveFileAs settles the bytes first, then asks
 * for a path and writes through SaveFile; LoadFileAs asks for the path and hands back the bytes
 * read. Both show the user the reason of a failed read or write themselves, and their result does
 * not tell a cancel from a failure.
 */
#include "services/Migration_Module.h"

#include <QFileInfo>

#include "io/SafeWrite.h"
#include "model/Question.h"
#include "services/Declaration_Module_Shell.h"
#include "services/FileLoading.h"
#include "services/Files_Module.h"
#include "services/PhantomFiles.h"

namespace Migration_Module {

// Returns a reference into the ini values, so assigning to the result changes the stored default
// path itself.
QString& DefaultPath() { return Declaration_Module::OwnIniValues().default_path; }

carvelle::Status SaveFile(const QString& path, const QByteArray& data) {
  return carvelle::SafeWrite::WriteFile(path, data);
}

carvelle::Status SaveSettings(const QString& path, const QByteArray& data) {
  return SaveFile(path, data);
}

// Qt counts only URLs with the file scheme as local, so a bare path put into a QUrl without that
// scheme gives empty.
QString GetFolderPath(const QUrl& item) { return item.isLocalFile() ? item.toLocalFile() : QString(); }

bool CheckPath(const QUrl& item) { return !GetFolderPath(item).isEmpty(); }

// kUserBanksSysex has no case here and so takes the raw SysEx type, though GetDataToSave has its
// own source for it.
const FileTypes::FileType& GetFilterType(int kind) {
  switch (kind) {
    case 5: return FileTypes::P6MainSettings();
    case Files_Module::kAllBanksData: return FileTypes::P6AllData();
    case Files_Module::kPolySequencerTemplates: return FileTypes::P6SequencerTemplatesPoly();
    case Files_Module::kArpTemplates: return FileTypes::P6ArpTemplates();
    case Files_Module::kFilterTemplates: return FileTypes::P6FilterTemplates();
    case Files_Module::kLayerTemplates: return FileTypes::P6LayerTemplates();
    case 19: return FileTypes::P6SequencerTemplatesGated();
    case Files_Module::kFxTemplates: return FileTypes::P6FXTemplates();
    case Files_Module::kInstrumentTemplates: return FileTypes::RozovurXInstrumentTemplates();
    default: return FileTypes::RawSysex();
  }
}

QByteArray GetDataToSave(int kind) {
  if (kind == Files_Module::kAllBanksData) return FileLoading::SaveSynthAllBanks();
  if (kind == Files_Module::kUserBanksSysex) return FileLoading::SaveAllBanksasSysexFile();
  return Files_Module::TemplateGridData(kind);
}

bool SaveFileAs(int kind, const QString& name, const QByteArray& data) {
  // Empty data means "gather it by kind", so a caller cannot ask for an empty file.
  const QByteArray bytes = data.isEmpty() ? GetDataToSave(kind) : data;
  // Checked before the dialog opens, so the user is not asked for a name when there is nothing to
  // write.
  if (bytes.isEmpty()) return false;
  const FileTypes::FileType& type = GetFilterType(kind);
  Files_Module::DialogRequest request;
  request.title = QStringLiteral("Save   ") + type.Name();
  request.filter = type.Filter();
  request.suggested_name = PhantomFiles::checkFileName(name);
  const QString path = Files_Module::ChooseSaveFile(request);
  if (path.isEmpty()) return false;
  if (const carvelle::Status saved = SaveFile(path, bytes); !saved.ok()) {
    carvelle::Tell(saved.reason());
    return false;
  }
  return true;
}

QByteArray LoadFileAs(int kind, const QString& name) {
  const FileTypes::FileType& type = GetFilterType(kind);
  Files_Module::DialogRequest request;
  request.title = QStringLiteral("Load ") + type.Name();
  request.filter = type.Filter();
  request.suggested_name = name;
  const QString path = Files_Module::ChooseOpenFile(request);
  if (path.isEmpty()) return QByteArray();
  // Set only once a file is chosen, so a cancel keeps the earlier name; the folder is dropped,
  // "/a/b/x.syx" giving "x.syx".
  FileLoading::State().FILEMANFileName = QFileInfo(path).fileName();
  QByteArray data;
  if (const carvelle::Status read = carvelle::SafeWrite::ReadFile(path, &data); !read.ok()) {
    carvelle::Tell(read.reason());
    // Returns a fresh empty array instead of data, so bytes from a read that failed part way
    // cannot reach the caller.
    return QByteArray();
  }
  return data;
}

}  // namespace Migration_Module
