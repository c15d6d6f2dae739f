#include "ui/app/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "services/FileChooser.h"

namespace carvelle {

namespace {

// The first extension of a filter entry such as "Zizirar I Banks (*.phtx_b
// *.syx)": "phtx_b".
QString FirstExtension(const QString& filter_entry) {
  const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
  const QRegularExpressionMatch match = pattern.match(filter_entry);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString Run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
}

}  // namespace

void QtFileDialogs::Prepare(QFileDialog& dialog, const FileChooser::DialogRequest& request) {
  dialog.setWindowTitle(request.title);
  dialog.setNameFilter(request.filter);
  if (!request.start_path.isEmpty()) {
    const QFileInfo start(request.start_path);
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
  }
  if (!request.suggested_name.isEmpty()) dialog.selectFile(request.suggested_name);
  dialog.setDefaultSuffix(FirstExtension(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) {
                     dialog.setDefaultSuffix(FirstExtension(filter));
                   });
}

namespace {

// The path chosen in a dialog of that mode, or an empty string.
QString Choose(const FileChooser::DialogRequest& request, QFileDialog::AcceptMode accept,
               QFileDialog::FileMode mode) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(accept);
  dialog.setFileMode(mode);
  QtFileDialogs::Prepare(dialog, request);
  return Run(dialog);
}

}  // namespace

QString QtFileDialogs::ChooseOpenFile(const FileChooser::DialogRequest& request) {
  return Choose(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString QtFileDialogs::ChooseSaveFile(const FileChooser::DialogRequest& request) {
  return Choose(request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

}  // namespace carvelle
