#pragma once

#include "services/Files_Module.h"

class QFileDialog;

namespace carvelle {

// The program's file dialogs: the toolkit's modal open and save dialogs
// behind Files_Module's seam. A dialog starts in the folder of the request's
// start file with that file selected; a save dialog adds the extension of
// the chosen filter's first type when the user typed none. The running
// program installs one at start-up (Install) for the whole run.
class QtFileDialogs : public Files_Module::FileDialogs {
 public:
  QtFileDialogs() = default;
  QtFileDialogs(const QtFileDialogs&) = delete;
  QtFileDialogs& operator=(const QtFileDialogs&) = delete;

  QString ChooseOpenFile(const Files_Module::DialogRequest& request) override;
  QString ChooseSaveFile(const Files_Module::DialogRequest& request) override;

  // Sets up `dialog` from `request` without showing it.
  static void Prepare(QFileDialog& dialog, const Files_Module::DialogRequest& request);

  // Registers the one instance of the program.
  static void Install();
};

}  // namespace carvelle
