#include "io/HelpPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QStandardPaths>
#include <QTextDocument>

#include "io/SafeWrite.h"

namespace carvelle::HelpPage {

namespace {

// The page's text size: a browser's usual reading size.
constexpr int kPagePointSize = 12;

}  // namespace

QByteArray ShippedReadme() {
  QFile file(QString::fromLatin1(kReadmeResource));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QByteArray PageFrom(const QByteArray& markdown) {
  QTextDocument document;
  QFont font = document.defaultFont();
  font.setPointSize(kPagePointSize);
  document.setDefaultFont(font);
  document.setMarkdown(QString::fromUtf8(markdown));
  document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Carvelle"));
  return document.toHtml().toUtf8();
}

QString PageFolder() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }

Status WritePage(const QString& folder, QUrl* address) {
  const QByteArray readme = ShippedReadme();
  if (readme.isEmpty()) return Status::Error(QStringLiteral("The README is missing from the program."));
  const QString path = QDir(folder).filePath(QString::fromLatin1(kPageName));
  // The writer follows a link to its target: a link found there goes first,
  // so that the page never lands in a file elsewhere.
  if (QFileInfo(path).isSymLink()) QFile::remove(path);
  const Status written = SafeWrite::WriteFile(path, PageFrom(readme));
  if (!written.ok()) return written;
  *address = QUrl::fromLocalFile(path);
  return Status::Ok();
}

}  // namespace carvelle::HelpPage
