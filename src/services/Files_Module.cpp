#include "services/Files_Module.h"

#include <map>

#include "format/ModuleState.h"
#include "model/Question.h"
#include "services/Migration_Module.h"
#include "services/Ulm_FileL_Module.h"

namespace Files_Module {

QByteArray FILEMANData;

namespace {

FileDialogs* dialogs = nullptr;
std::map<int, TemplateGridLink> grids;
std::function<void(const QByteArray&)> library_import;

bool IsTemplateKind(int kind) {
  switch (kind) {
    case kPolySequencerTemplates:
    case kArpTemplates:
    case kFilterTemplates:
    case kLayerTemplates:
    case kFxTemplates:
    case kInstrumentTemplates:
      return true;
    default:
      return false;
  }
}

}  // namespace

void SetFileDialogs(FileDialogs* new_dialogs) { dialogs = new_dialogs; }

QString ChooseOpenFile(const DialogRequest& request) {
  return dialogs ? dialogs->ChooseOpenFile(request) : QString();
}

QString ChooseSaveFile(const DialogRequest& request) {
  return dialogs ? dialogs->ChooseSaveFile(request) : QString();
}

void SetTemplateGrid(int kind, TemplateGridLink link) {
  if (!IsTemplateKind(kind)) return;
  if (link.save || link.load) {
    grids[kind] = std::move(link);
  } else {
    grids.erase(kind);
  }
}

bool HasTemplateGrid(int kind) { return grids.count(kind) > 0; }

QByteArray TemplateGridData(int kind) {
  const auto grid = grids.find(kind);
  if (grid == grids.end() || !grid->second.save) return QByteArray();
  return grid->second.save();
}

void SetLibrarySysexImport(std::function<void(const QByteArray&)> import) {
  library_import = std::move(import);
}

void F_SAVE(int kind, const QString&, int, const QString&) {
  const QByteArray data = Migration_Module::Get_DataToSave(kind);
  if (data.isEmpty()) return;
  Migration_Module::Save_File_As(kind, QString(), data);
}

bool CanLoad(int kind, int option) {
  if (kind == kAllBanksData) return Ulm_FileL_Module::BankLoaderWindow() != nullptr;
  if (kind == kUserBanksSysex) {
    if (option == kOptionToBankLoader) return Ulm_FileL_Module::BankLoaderWindow() != nullptr;
    if (option == kOptionToLibrary) return static_cast<bool>(library_import);
    return false;
  }
  const auto grid = grids.find(kind);
  return grid != grids.end() && grid->second.load;
}

void F_LOAD(int kind, const QString&, int option, int) {
  // The receiver is known before the dialog opens: a file nobody takes is
  // not asked for.
  if (!CanLoad(kind, option)) return;
  const QByteArray data = Migration_Module::Load_File_As(kind, QString());
  if (data.isEmpty()) return;
  carvelle::Status loaded;
  if (kind == kAllBanksData) {
    loaded = Ulm_FileL_Module::Load_Synth_All(data);
  } else if (kind == kUserBanksSysex && option == kOptionToBankLoader) {
    loaded = Ulm_FileL_Module::LoadSysexFileToBanks(data);
  } else if (kind == kUserBanksSysex) {
    library_import(data);
  } else {
    grids[kind].load(data);
  }
  if (!loaded.ok()) carvelle::Tell(loaded.reason());
}

void Reset() {
  FILEMANData.clear();
  dialogs = nullptr;
  grids.clear();
  library_import = nullptr;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Files_Module
