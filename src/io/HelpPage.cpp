/*
 * Turns README Markdown into a help document whose links lead to its own headings. HelpMarkdown()
 * reorders the text and writes the links, then Fill() loads the result and marks each heading that
 * has text. A link is made from the Markdown source and its target from the rendered text; both go
 * through AnchorOf(), which drops marks such as backticks, so the two agree.
 */
#include "io/HelpPage.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace carvelle::HelpPage {

namespace {

bool IsFence(const QString& line) { return line.startsWith(QStringLiteral("```")); }

}  // namespace

QByteArray ShippedReadme() {
  QFile file(QString::fromLatin1(kReadmeResource));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString AnchorOf(const QString& heading) {
  QString anchor;
  bool blank = false;
  for (const QChar c : heading.trimmed()) {
    if (c.isSpace()) {
      blank = true;
    } else if (c.isLetterOrNumber()) {
      // The '-' waits for the next kept character, so trailing blanks add none and "A - b" gives
      // "a-b", not "a--b".
      if (blank && !anchor.isEmpty()) anchor += u'-';
      blank = false;
      anchor += c.toLower();
    }
  }
  return anchor;
}

QString HelpMarkdown(const QByteArray& markdown) {
  const QStringList lines = QString::fromUtf8(markdown).split(u'\n');
  QStringList opening;   // before the first section, without the title
  QStringList sections;  // from the first section on
  QStringList headings;
  bool in_code = false;
  for (const QString& line : lines) {
    // Fences are followed so that a "## " line inside a code block does not start a section.
    if (IsFence(line)) in_code = !in_code;
    const bool section = !in_code && line.startsWith(QStringLiteral("## "));
    if (section) headings << line.mid(3).trimmed();
    if (section || !sections.isEmpty()) {
      sections << line;
    } else if (!(opening.isEmpty() && line.startsWith(QStringLiteral("# ")))) {
      // The title is skipped only while `opening` is empty; a later "# " line, such as a shell
      // comment in a code block, is kept.
      opening << line;
    }
  }
  // An opening of blank lines alone gets neither a heading nor a link.
  const bool has_opening = !opening.join(QString()).trimmed().isEmpty();
  if (has_opening) headings << QString::fromLatin1(kBuildingHeading);
  QStringList links;
  for (const QString& heading : headings) links << QStringLiteral("[%1](#%2)").arg(heading, AnchorOf(heading));
  QString help = links.join(QStringLiteral(" \u00B7 ")) + QStringLiteral("\n\n") + sections.join(u'\n');
  if (has_opening) {
    help += QStringLiteral("\n\n## %1\n\n").arg(QString::fromLatin1(kBuildingHeading)) + opening.join(u'\n');
  }
  return help;
}

void Fill(const QByteArray& markdown, QTextDocument* document) {
  document->setMarkdown(HelpMarkdown(markdown));
  document->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Carvelle Help"));
  // This must follow setMarkdown(), which replaces the document's contents and would discard the
  // anchors.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0 || block.text().isEmpty()) continue;
    QTextCursor cursor(block);
    // An anchor is a character format, so the heading's text is selected to carry it; merging
    // leaves its other formatting alone.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorNames({AnchorOf(block.text())});
    cursor.mergeCharFormat(anchor);
  }
}

QStringList Headings(const QTextDocument& document) {
  QStringList headings;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0) headings << block.text();
  }
  return headings;
}

}  // namespace carvelle::HelpPage
