#pragma once

#include "services/FileChooser.h"

class QFileDialog;

namespace carvelle {

// The program's file dialogs: the toolkit's modal open and save dialogs
// behind FileChooser's seam. A dialog starts in the folder of the request's
// start file, with that file selected when the first filter takes it; a save
// dialog adds the extension of the chosen filter's first type when the user
// typed none. The running program's ApplicationShell keeps one for its
// whole life.
class QtFileDialogs : public FileChooser::FileDialogs {
 public:
  QtFileDialogs() = default;
  QtFileDialogs(const QtFileDialogs&) = delete;
  QtFileDialogs& operator=(const QtFileDialogs&) = delete;

  QString ChooseOpenFile(const FileChooser::DialogRequest& request) override;
  QString ChooseSaveFile(const FileChooser::DialogRequest& request) override;

  // Sets up `dialog` from `request` without showing it.
  static void Prepare(QFileDialog& dialog, const FileChooser::DialogRequest& request);
};

}  // namespace carvelle
