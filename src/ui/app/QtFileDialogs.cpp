#include "ui/app/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>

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

// The patterns of a filter entry: "*.phtx_b" and "*.syx" of "Zizirar I Banks
// (*.phtx_b *.syx)".
QStringList Patterns(const QString& filter_entry) {
  const QRegularExpression pattern(QStringLiteral("\\(([^)]*)\\)"));
  const QRegularExpressionMatch match = pattern.match(filter_entry);
  return match.hasMatch() ? match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                          : QStringList();
}

// The toolkit's own dialog (where no native one is used) lists files in
// columns: the size, type and date columns take the width their texts
// need and the name column the rest, so that no size or date is cut.
void FitColumns(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (details == nullptr) return;
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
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
    // A start file of another kind is not selected: the dialog would list
    // it under a filter that does not take it.
    if (QDir::match(Patterns(dialog.selectedNameFilter()), start.fileName()))
      dialog.selectFile(start.fileName());
  }
  if (!request.suggested_name.isEmpty()) dialog.selectFile(request.suggested_name);
  dialog.setDefaultSuffix(FirstExtension(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) {
                     dialog.setDefaultSuffix(FirstExtension(filter));
                   });
  FitColumns(dialog);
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
