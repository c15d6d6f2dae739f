#include "services/FileChooser.h"

#include "format/SessionState.h"

namespace FileChooser {

namespace {

// Who shows the file dialogs.
struct Installed {
  FileDialogs* dialogs = nullptr;
};
Installed& S() { return carvelle::SessionState::Of<Installed>(); }

}  // namespace

void SetFileDialogs(FileDialogs* new_dialogs) { S().dialogs = new_dialogs; }

QString ChooseOpenFile(const DialogRequest& request) {
  return S().dialogs ? S().dialogs->ChooseOpenFile(request) : QString();
}

QString ChooseSaveFile(const DialogRequest& request) {
  return S().dialogs ? S().dialogs->ChooseSaveFile(request) : QString();
}

}  // namespace FileChooser
