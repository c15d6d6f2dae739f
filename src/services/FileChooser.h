#pragma once

#include <QString>

// The one seam through which every file dialog of the program opens. In the
// running program the dialogs are the toolkit's modal file dialogs; tests
// install dialogs that answer with a chosen path.
namespace FileChooser {

// What a file dialog shows. `start_path` names the file (not the folder)
// the dialog starts at; empty for the toolkit's default.
struct DialogRequest {
  QString title;
  QString filter;  // FileTypes::Filter form
  QString start_path;
  QString suggested_name;
};

// The dialogs. Each shows its dialog modally and returns the chosen file's
// native path, or empty text when the user cancelled.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual QString ChooseOpenFile(const DialogRequest& request) = 0;
  virtual QString ChooseSaveFile(const DialogRequest& request) = 0;
};
// Installs the dialogs (nullptr removes them: every dialog then answers as
// cancelled). The object must outlive its registration.
void SetFileDialogs(FileDialogs* dialogs);
QString ChooseOpenFile(const DialogRequest& request);
QString ChooseSaveFile(const DialogRequest& request);

}  // namespace FileChooser
