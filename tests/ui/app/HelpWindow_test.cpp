#include "ui/app/HelpWindow.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "io/HelpPage.h"
#include "support/ui/WindowsForTest.h"
#include "ui/widgets/KeptWindows.h"

namespace {

// Catches the addresses the desktop is asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened << url; }
};

// The top of `block` in the browser's viewport.
qreal TopInView(const QTextBrowser& browser, const QTextBlock& block) {
  return browser.document()->documentLayout()->blockBoundingRect(block).top() -
         browser.verticalScrollBar()->value();
}

QTextBlock HeadingBlock(const QTextDocument& document, const QString& heading) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0 && block.text() == heading) return block;
  }
  return {};
}

// Clicks the link whose address is `href`, where the user sees it.
void ClickLink(QTextBrowser& browser, const QString& href) {
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorHref() != href) continue;
      QTextCursor cursor(browser.document());
      cursor.setPosition(it.fragment().position() + 1);
      const QPoint at = browser.cursorRect(cursor).center();
      QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
      return;
    }
  }
  ADD_FAILURE() << "no link to " << href.toStdString();
}

// Every file under the folders the program keeps files in.
QStringList FilesUnder(const QStringList& folders) {
  QStringList files;
  for (const QString& folder : folders) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  files.sort();
  return files;
}

// The help opens in a window of the program, at what Carvelle is, whole on
// a 1366 x 768 screen, and writes no file: the cache folder stays empty. It
// is one window, hidden on close and shown again.
TEST(HelpWindow, OpensInTheProgramAtWhatCarvelleIsAndWritesNoFile) {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QStringList folders = {cache, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
  const QStringList before = FilesUnder(folders);
  HelpWindow& help = HelpWindow::Open(carvelle_test::CurrentWindows());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  EXPECT_EQ(FilesUnder(folders), before);
  EXPECT_TRUE(FilesUnder({cache}).isEmpty());

  QTextBrowser& browser = *help.Browser();
  const QStringList headings = carvelle::HelpPage::Headings(*browser.document());
  ASSERT_FALSE(headings.isEmpty());
  EXPECT_EQ(headings.first(), "What Carvelle is");
  EXPECT_EQ(browser.verticalScrollBar()->value(), 0);
  const QTextBlock first = HeadingBlock(*browser.document(), headings.first());
  EXPECT_GE(TopInView(browser, first), 0);
  EXPECT_LT(TopInView(browser, first), browser.viewport()->height() / 4);
  EXPECT_LE(help.frameGeometry().width(), 1366);
  EXPECT_LE(help.frameGeometry().height(), 768 - 40);  // a panel's room

  help.close();
  EXPECT_FALSE(help.isVisible());
  EXPECT_EQ(&HelpWindow::Open(carvelle_test::CurrentWindows()), &help);
  EXPECT_TRUE(help.isVisible());
  help.hide();
}

// A link to a section scrolls there; a link out of the program goes to the
// desktop (the web browser) and leaves the help where it was.
TEST(HelpWindow, AnInsideLinkScrollsAndAnOutsideLinkIsHandedOut) {
  const QByteArray markdown =
      "# Title\n\nOpening lines.\n\n## First\n\nSee [the site](https://example.org/page).\n\n" +
      QByteArray("Filler line.\n\n").repeated(120) + "## Far Down\n\nThe end.\n\n" +
      QByteArray("More.\n\n").repeated(60);
  HelpWindow help(markdown);
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  QTextBrowser& browser = *help.Browser();
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("https", &catcher, "Open");

  ClickLink(browser, "#far-down");
  const QTextBlock far_down = HeadingBlock(*browser.document(), "Far Down");
  EXPECT_GT(browser.verticalScrollBar()->value(), 0);
  EXPECT_NEAR(TopInView(browser, far_down), 0, browser.fontMetrics().height());
  EXPECT_TRUE(catcher.opened.isEmpty());

  browser.verticalScrollBar()->setValue(0);  // the line of sections
  ClickLink(browser, "#first");
  EXPECT_NEAR(TopInView(browser, HeadingBlock(*browser.document(), "First")), 0, 1);
  EXPECT_GT(browser.verticalScrollBar()->value(), 0);
  const int scrolled = browser.verticalScrollBar()->value();
  ClickLink(browser, "https://example.org/page");
  EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl("https://example.org/page")});
  EXPECT_EQ(browser.verticalScrollBar()->value(), scrolled);
  QDesktopServices::unsetUrlHandler("https");
}

}  // namespace

#include "HelpWindow_test.moc"
