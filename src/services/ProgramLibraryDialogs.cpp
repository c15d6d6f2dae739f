// Save As and Load As of library files chosen by the user.
#include "services/ProgramLibrary.h"

#include "format/FileTypes.h"
#include "services/BankNaming.h"
#include "services/FileCommands.h"

namespace {

// An image below this holds no program: no records and short names.
constexpr int kSmallestWorthSaving = 1000;

}  // namespace

carvelle::Status ProgramLibrary::FileSaveLibraryAs(FileChooser::Chooser& chooser,
                                                   const QString& suggested_name, bool* written) {
  // Cleared first, so that an empty library, a failed write and a cancel all leave it false.
  if (written) *written = false;
  // The image is built before the dialog opens, so the file gets the library as it stood at the
  // command.
  const QByteArray image = FileCollect();
  // One record alone takes 4096 bytes, so an image with a program in it is never refused here.
  if (image.size() < kSmallestWorthSaving) return carvelle::Status::Error(QStringLiteral("Nothing to save."));
  const QString title = QString("Save %1 Program Library").arg(BankNaming::kSynthName);
  QString chosen_path;
  const carvelle::Status saved =
      FileCommands::FileSaveAs(chooser, image, title, FileTypes::ProgramLibraryFile().Filter(),
                               suggested_name, &chosen_path);
  if (saved.ok() && written) *written = !chosen_path.isEmpty();  // empty: cancelled
  return saved;
}

carvelle::Status ProgramLibrary::FileLoadLibraryAs(FileChooser::Chooser& chooser, QString* note) {
  const QString title = QString("Load %1 Program Library").arg(BankNaming::kSynthName);
  QByteArray data;
  const carvelle::Status read = FileCommands::FileLoadAs(
      chooser, title, FileTypes::ProgramLibraryFile().Filter(), QString(), &data);
  if (!read.ok()) return read;
  // A cancel arrives as a success without bytes. It has to be caught here, since FileLoad would
  // report an empty image as an error.
  if (data.isEmpty()) {  // cancelled
    if (note) note->clear();
    return read;
  }
  return FileLoad(data, note);
}
