/*
 * Passes open and save requests to the installed dialogs, or answers with an empty path, the same
 * as a cancel, when there are none.
 */
#include "services/FileChooser.h"

namespace FileChooser {

QString Chooser::ChooseOpenFile(const DialogRequest& request) {
  return dialogs_ ? dialogs_->ChooseOpenFile(request) : QString();
}

QString Chooser::ChooseSaveFile(const DialogRequest& request) {
  return dialogs_ ? dialogs_->ChooseSaveFile(request) : QString();
}

}  // namespace FileChooser
