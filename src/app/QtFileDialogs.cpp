/*
 * Answers the file requests of Files_Module with Qt's file dialogs. The two Choose methods differ
 * in their mode; Prepare fills in title, filter, folder and name, and Run shows the dialog. The
 * result is an absolute path, or an empty string when the user cancels.
 */
#include "app/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace carvelle {

namespace {

// The first extension of a filter entry such as "Zizirar I Banks (*.phtx_b
// *.syx)": "phtx_b".
QString FirstExtension(const QString& filter_entry) {
  // Captures up to the first space or closing bracket. An entry such as "All (*)" has no match and
  // gives an empty suffix.
  static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
  const QRegularExpressionMatch match = pattern.match(filter_entry);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString Run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
}

}  // namespace

void QtFileDialogs::Prepare(QFileDialog& dialog, const Files_Module::DialogRequest& request) {
  dialog.setWindowTitle(request.title);
  dialog.setNameFilter(request.filter);
  if (!request.start_path.isEmpty()) {
    const QFileInfo start(request.start_path);
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
  }
  // Comes after the start path so that the suggestion wins: "/music/a.syx" with "b.syx" opens
  // /music with b.syx filled in.
  if (!request.suggested_name.isEmpty()) dialog.selectFile(request.suggested_name);
  // Read after setNameFilter, which decides the selected entry. Under "Banks (*.phtx_b *.syx)" a
  // typed "lead" becomes "lead.phtx_b", and the connection below keeps the suffix in step when the
  // user picks another filter.
  dialog.setDefaultSuffix(FirstExtension(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) {
                     dialog.setDefaultSuffix(FirstExtension(filter));
                   });
}

QString QtFileDialogs::ChooseOpenFile(const Files_Module::DialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  Prepare(dialog, request);
  return Run(dialog);
}

QString QtFileDialogs::ChooseSaveFile(const Files_Module::DialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  Prepare(dialog, request);
  return Run(dialog);
}

void QtFileDialogs::Install() {
  // Static, so the address handed over stays valid after Install returns.
  static QtFileDialogs dialogs;
  Files_Module::SetFileDialogs(&dialogs);
}

}  // namespace carvelle
