// Save As and Load As of library files chosen by the user.
#include "library/Library_Class.h"

#include "files/File_Manager.h"
#include "files/PX_FileTypes.h"
#include "library/NewLibrary_Module.h"

namespace {

// An image below this holds no program: no records and short names.
constexpr int kSmallestWorthSaving = 1000;

}  // namespace

bool Library_Class::file_Save_Library_As(const QString& suggested_name, QString* message) {
  if (message) message->clear();
  const QByteArray image = file_Collect();
  if (image.size() < kSmallestWorthSaving) {
    if (message) *message = QStringLiteral("Nothing to save.");
    return false;
  }
  const QString title = QString("Save %1 Program Library").arg(NewLibrary_Module::SYNTH_NAME);
  const carvelle::Status saved =
      File_Manager::File_Save_As(image, title, PX_FileTypes::P6_Library().Filter(), suggested_name);
  if (!saved.Report(message)) return false;
  return !File_Manager::FILEMAN_FileName.isEmpty();  // empty: cancelled
}

bool Library_Class::file_Load_Library_As(QString* message) {
  if (message) message->clear();
  const QString title = QString("Load %1 Program Library").arg(NewLibrary_Module::SYNTH_NAME);
  QByteArray data;
  if (!File_Manager::File_Load_As(title, PX_FileTypes::P6_Library().Filter(), QString(), &data)
           .Report(message) ||
      data.isEmpty()) {
    return false;  // unreadable (reason given) or cancelled
  }
  return file_Load(data, message);
}
