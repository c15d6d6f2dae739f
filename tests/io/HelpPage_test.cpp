#include "io/HelpPage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST(HelpPage, TheProgramShipsItsReadme) {
  const QByteArray shipped = carvelle::HelpPage::ShippedReadme();
  ASSERT_FALSE(shipped.isEmpty());
  EXPECT_EQ(shipped, Contents(QStringLiteral(CARVELLE_README_PATH)));
}

// Whatever lies where the page goes (an old page, a page changed by hand, a
// link to another file), the page written, and so the help opened, is the
// shipped README; the file a link pointed to is left alone.
TEST(HelpPage, ThePageIsTheShippedReadmeWhateverLayThere) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/cache";
  const QString page = folder + "/" + carvelle::HelpPage::kPageName;
  const QString other = dir.path() + "/other.html";
  const QByteArray expected = carvelle::HelpPage::PageFrom(carvelle::HelpPage::ShippedReadme());
  ASSERT_TRUE(expected.contains("<title>Carvelle</title>"));
  ASSERT_TRUE(expected.contains("What Carvelle is"));
  struct Case {
    const char* name;
    void (*lay)(const QString& page, const QString& other);
  };
  const Case cases[] = {
      {"no folder yet", [](const QString&, const QString&) {}},
      {"a page changed by hand",
       [](const QString& page, const QString&) {
         QDir().mkpath(QFileInfo(page).path());
         QFile file(page);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("<html>somewhere else</html>");
       }},
      {"a link to another file",
       [](const QString& page, const QString& other) {
         QFile::remove(page);
         QFile file(other);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("untouched");
         file.close();
         ASSERT_TRUE(QFile::link(other, page));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.lay(page, other);
    QUrl address;
    const carvelle::Status written = carvelle::HelpPage::WritePage(folder, &address);
    ASSERT_TRUE(written.ok()) << written.reason().toStdString();
    EXPECT_EQ(address, QUrl::fromLocalFile(page));
    EXPECT_FALSE(QFileInfo(page).isSymLink());
    EXPECT_EQ(Contents(page), expected);
  }
  EXPECT_EQ(Contents(other), "untouched");
}

TEST(HelpPage, APageThatCannotBeWrittenSaysSoAndOpensNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(carvelle::HelpPage::kPageName));  // a folder where the page goes
  QUrl address(QStringLiteral("file:///before"));
  const carvelle::Status written = carvelle::HelpPage::WritePage(dir.path(), &address);
  EXPECT_FALSE(written.ok());
  EXPECT_TRUE(written.reason().contains(carvelle::HelpPage::kPageName)) << written.reason().toStdString();
  EXPECT_EQ(address, QUrl(QStringLiteral("file:///before")));
}

}  // namespace
