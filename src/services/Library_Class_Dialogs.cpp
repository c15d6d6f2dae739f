// Save As and Load As of library files chosen by the user.
#include "services/Library_Class.h"

#include "services/File_Manager.h"
#include "format/PX_FileTypes.h"
#include "services/NewLibrary_Module.h"

namespace {

// An image below this holds no program: no records and short names.
constexpr int kSmallestWorthSaving = 1000;

}  // namespace

carvelle::Status Library_Class::FileSaveLibraryAs(const QString& suggested_name, bool* written) {
  if (written) *written = false;
  const QByteArray image = FileCollect();
  if (image.size() < kSmallestWorthSaving) return carvelle::Status::Error(QStringLiteral("Nothing to save."));
  const QString title = QString("Save %1 Program Library").arg(NewLibrary_Module::SYNTH_NAME);
  const carvelle::Status saved =
      File_Manager::FileSaveAs(image, title, PX_FileTypes::P6Library().Filter(), suggested_name);
  if (saved.ok() && written) *written = !File_Manager::State().FILEMAN_FileName.isEmpty();  // empty: cancelled
  return saved;
}

carvelle::Status Library_Class::FileLoadLibraryAs(QString* note) {
  const QString title = QString("Load %1 Program Library").arg(NewLibrary_Module::SYNTH_NAME);
  QByteArray data;
  const carvelle::Status read =
      File_Manager::FileLoadAs(title, PX_FileTypes::P6Library().Filter(), QString(), &data);
  if (!read.ok()) return read;
  if (data.isEmpty()) {  // cancelled
    if (note) note->clear();
    return read;
  }
  return FileLoad(data, note);
}
