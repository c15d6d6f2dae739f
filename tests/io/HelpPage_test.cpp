/*
 * Checks the help text made from the README: that the built-in copy equals the file, how a heading
 * becomes an anchor, and how the filled document is arranged. The last test feeds ShippedReadme
 * through Fill into a QTextDocument, then compares its headings with the README's own and its
 * links with the anchors found in the text.
 */
#include "io/HelpPage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

namespace {

using carvelle::HelpPage::AnchorOf;

// An unreadable file gives a marker text instead of empty bytes, so it shows up as a mismatch in
// the comparison.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST(HelpPage, TheProgramShipsItsReadme) {
  const QByteArray shipped = carvelle::HelpPage::ShippedReadme();
  ASSERT_FALSE(shipped.isEmpty());
  EXPECT_EQ(shipped, Contents(QStringLiteral(CARVELLE_README_PATH)));
}

TEST(HelpPage, AnAnchorIsTheHeadingsWordsInLowerCaseJoinedByDashes) {
  const struct Case {
    const char* heading;
    const char* anchor;
  } cases[] = {
      {"What Carvelle is", "what-carvelle-is"},
      {"  Where it keeps   your files ", "where-it-keeps-your-files"},
      {"Step 2: MIDI (optional)", "step-2-midi-optional"},
      {"Über-Größe", "übergröße"},
  };
  // Punctuation is dropped, a hyphen inside a word included, and a run of blanks gives a single
  // dash. Digits and umlauts stay.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(AnchorOf(QString::fromUtf8(c.heading)), QString::fromUtf8(c.anchor));
  }
}

// The help opens at what a user reads first; the README's opening lines (a
// developer's: how to build, test and fuzz) come last under a heading of
// their own; nothing of the README is left out, and every link of the line
// of sections finds its heading.
TEST(HelpPage, TheHelpOpensAtWhatCarvelleIsAndEveryLinkFindsItsHeading) {
  const QByteArray readme = carvelle::HelpPage::ShippedReadme();
  QTextDocument help;
  carvelle::HelpPage::Fill(readme, &help);
  const QStringList headings = carvelle::HelpPage::Headings(help);
  ASSERT_FALSE(headings.isEmpty());
  EXPECT_EQ(headings.first(), "What Carvelle is");
  EXPECT_EQ(headings.last(), carvelle::HelpPage::kBuildingHeading);
  QStringList readme_headings;
  for (const QByteArray& line : readme.split('\n')) {
    if (line.startsWith("## ")) readme_headings << QString::fromUtf8(line.mid(3)).trimmed();
  }
  EXPECT_EQ(headings.mid(0, headings.size() - 1), readme_headings);
  const QString text = help.toPlainText();
  // The last occurrence is taken because the line of sections can carry the same words near the
  // top. A missing "make run" gives -1 and fails too.
  const qsizetype building = text.lastIndexOf(carvelle::HelpPage::kBuildingHeading);
  EXPECT_GT(text.indexOf("make run"), building);
  EXPECT_GT(text.indexOf("make fuzz"), building);

  QSet<QString> names;
  QStringList links;
  for (QTextBlock block = help.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      for (const QString& name : format.anchorNames()) names.insert(name);
      if (!format.anchorHref().isEmpty()) links << format.anchorHref();
    }
  }
  // One link per heading, the added building heading included; a further link anywhere in the text
  // would break this count.
  ASSERT_EQ(links.size(), headings.size());
  for (const QString& link : links) {
    SCOPED_TRACE(link.toStdString());
    ASSERT_TRUE(link.startsWith(u'#'));
    EXPECT_TRUE(names.contains(link.mid(1)));
  }
}

}  // namespace
