/*
 * Routes data between files and the parts of the program that own it, by data kind. Windows
 * register their callbacks in one session-wide Receivers record; FLoad asks CanLoad for a
 * receiver, then lets Migration_Module fetch the bytes and hands them on. FSave goes the other way
 * and stops when there is no data. The file dialogs hang on the same record, and without them a
 * request answers with empty text.
 */
#include "services/Files_Module.h"

#include <map>

#include "format/SessionState.h"
#include "model/Question.h"
#include "services/FileLoading.h"
#include "services/Migration_Module.h"

namespace Files_Module {

LoadedUpdate& State() { return carvelle::SessionState::Of<LoadedUpdate>(); }

namespace {

// Who shows the file dialogs, and who takes each kind of loaded file.
struct Receivers {
  // Not owned; nothing here deletes it.
  FileDialogs* dialogs = nullptr;
  std::map<int, TemplateGridLink> grids;
  std::function<void(const QByteArray&)> library_import;
};
Receivers& S() { return carvelle::SessionState::Of<Receivers>(); }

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

void SetFileDialogs(FileDialogs* new_dialogs) { S().dialogs = new_dialogs; }

QString ChooseOpenFile(const DialogRequest& request) {
  return S().dialogs ? S().dialogs->ChooseOpenFile(request) : QString();
}

QString ChooseSaveFile(const DialogRequest& request) {
  return S().dialogs ? S().dialogs->ChooseSaveFile(request) : QString();
}

void SetTemplateGrid(int kind, TemplateGridLink link) {
  if (!IsTemplateKind(kind)) return;
  // One function is enough to stay registered, so a grid that can save but not load is kept, and
  // CanLoad then answers false for it.
  if (link.save || link.load) {
    S().grids[kind] = std::move(link);
  } else {
    S().grids.erase(kind);
  }
}

bool HasTemplateGrid(int kind) { return S().grids.count(kind) > 0; }

QByteArray TemplateGridData(int kind) {
  const auto grid = S().grids.find(kind);
  // HasTemplateGrid being true does not promise a save function, so it is tested here; calling an
  // empty std::function would throw.
  if (grid == S().grids.end() || !grid->second.save) return QByteArray();
  return grid->second.save();
}

void SetLibrarySysexImport(std::function<void(const QByteArray&)> import) {
  S().library_import = std::move(import);
}

void FSave(int kind, const QString&, int, const QString&) {
  const QByteArray data = Migration_Module::GetDataToSave(kind);
  if (data.isEmpty()) return;
  Migration_Module::SaveFileAs(kind, QString(), data);
}

bool CanLoad(int kind, int option) {
  if (kind == kAllBanksData) return FileLoading::BankLoaderWindow() != nullptr;
  if (kind == kUserBanksSysex) {
    if (option == kOptionToBankLoader) return FileLoading::BankLoaderWindow() != nullptr;
    if (option == kOptionToLibrary) return static_cast<bool>(S().library_import);
    return false;
  }
  // Kinds that are not template kinds never get into the map, so they end here as false.
  const auto grid = S().grids.find(kind);
  return grid != S().grids.end() && grid->second.load;
}

void FLoad(int kind, const QString&, int option, int) {
  // The receiver is known before the dialog opens: a file nobody takes is
  // not asked for.
  if (!CanLoad(kind, option)) return;
  const QByteArray data = Migration_Module::LoadFileAs(kind, QString());
  if (data.isEmpty()) return;
  // Only the two bank loader calls set this. The library import and the grids return nothing, so
  // no refusal of theirs is reported here.
  carvelle::Status loaded;
  if (kind == kAllBanksData) {
    loaded = FileLoading::LoadSynthAll(data);
  } else if (kind == kUserBanksSysex && option == kOptionToBankLoader) {
    loaded = FileLoading::LoadSysexFileToBanks(data);
  } else if (kind == kUserBanksSysex) {
    S().library_import(data);
  } else {
    S().grids[kind].load(data);
  }
  if (!loaded.ok()) carvelle::Tell(loaded.reason());
}

}  // namespace Files_Module
